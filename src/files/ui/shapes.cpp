#include "files/ui/shapes.h"

#include <string>

#include "controls/Layout.h"
#include "core/Numbers.h"
#include "files/ui/PartMerges.h"
#include "view/ui/Form51.h"

namespace vx {

shapes::shapes() : Form(Name, ".obj parts", true) {
    HScroll1 = new HScrollBar(this, "HScroll1", -4000, 4000, 1000);
    Text12 = new TextBox(this, "Text12", "100");
    HScroll2 = new HScrollBar(this, "HScroll2", 0, 3, 0);
    Text13 = new TextBox(this, "Text13", "0");
    Text13->setToolTip("Part number to import into");
    Check2 = new CheckBox(this, "Check2", "Erase all", 1);
    Command9 = new CommandButton(this, "Command9", "Combine All  into Part #");
    Command6 = new CommandButton(this, "Command6", "Center");
    for (QWidget* w : std::initializer_list<QWidget*>{Check2, Command9, Command6}) w->hide();
    RowLayout(this).row("Scale Amnt", {HScroll1, Text12}).row("Part #", {HScroll2, Text13});

    HScroll1->onChange = [this] { SetImportScale(); };
    HScroll2->onChange = [this] { SetImportPart(); };
    Command9->onClick = [this] { CombineAllParts(Check2->checked()); };
    Command6->onClick = [] { CenterCurrentLoadedPart(); };
}

void shapes::SetImportScale() { Text12->setText(NumberText(HScroll1->Value() / 10.0)); }

void shapes::SetImportPart() {
    Text13->setText(std::to_string(HScroll2->Value()));
    form<Form51>().HScroll4->setValue(HScroll2->Value());
}

}  // namespace vx
