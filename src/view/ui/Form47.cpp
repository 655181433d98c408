/*
 * Lays out a small window whose Open and Save buttons stand side by side in one row.
 */
#include "view/ui/Form47.h"

#include "app/ui/Layout.h"

namespace vx {

Form47::Form47() : Form(Name, "Open/Save Image", true) {
    Command3 = new CommandButton(this, "Command3", "Open");
    Command4 = new CommandButton(this, "Command4", "Save");
    RowLayout(this).row("", {Command3, Command4});
}

}  // namespace vx
