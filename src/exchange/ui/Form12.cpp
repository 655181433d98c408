/*
 * Builds a small DXF window around one part-number slider, whose changes go to its own text box
 * and to HScroll4 of Form51.
 */
#include "exchange/ui/Form12.h"

#include <string>

#include "controls/Layout.h"
#include "view/ui/Form51.h"

namespace vx {

Form12::Form12() : Form(Name, "Import/Export  Dxf  (.dxf)", false) {
    HScroll6 = new HScrollBar(this, "HScroll6", 0, 3, 0);
    Text7 = new TextBox(this, "Text7", "0");
    RowLayout(this).row("Part #", {HScroll6, Text7});
    HScroll6->onChange = [this] {
        Text7->setText(std::to_string(HScroll6->Value()));
        form<Form51>().HScroll4->setValue(HScroll6->Value());
    };
}

}  // namespace vx
