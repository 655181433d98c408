#include "files/ui/frmsaveprof.h"

#include "controls/Layout.h"

namespace vx {

frmsaveprof::frmsaveprof() : Form(Name, "Save/Open profile", false) {
    Command2 = new CommandButton(this, "Command2", "Open");
    Command1 = new CommandButton(this, "Command1", "Save");
    Command3 = new CommandButton(this, "Command3", "export prof info--- parametric");
    Command4 = new CommandButton(this, "Command4", "export prof info ");
    RowLayout(this).row("", {Command2, Command1}).row("", {Command3, Command4});
}

}  // namespace vx
