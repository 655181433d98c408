#include "files/ui/shapes2.h"

#include <string>

#include "controls/Layout.h"
#include "view/ui/Form51.h"

namespace vx {

shapes2::shapes2() : Form(Name, "TXT Parts", true) {
    Text11 = new TextBox(this, "Text11", "");
    HScroll2 = new HScrollBar(this, "HScroll2", 0, 3, 0);
    Text13 = new TextBox(this, "Text13", "0");
    Text13->setToolTip("Part number to import into");
    RowLayout(this).full(Text11).row("Part #", {HScroll2, Text13});

    HScroll2->onChange = [this] {
        Text13->setText(std::to_string(HScroll2->Value()));
        form<Form51>().HScroll4->setValue(HScroll2->Value());
    };
}

}  // namespace vx
