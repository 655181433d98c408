/*
 * Builds a form of six file command buttons, setting only their captions and places; no click is
 * connected here.
 */
#include "files/ui/Form31.h"

#include "controls/Layout.h"

namespace vx {

Form31::Form31() : Form(Name, "Save /Open Project ", false) {
    Command15 = new CommandButton(this, "Command15", "Open Project");
    Command14 = new CommandButton(this, "Command14", "Save Project");
    Command11 = new CommandButton(this, "Command11", "Open Texture UV maps");
    Command9 = new CommandButton(this, "Command9", "Save Texture UV maps");
    Command13 = new CommandButton(this, "Command13", "export part info (chosen part#)");
    Command12 = new CommandButton(this, "Command12", "export obj info (all Part#s)");
    // Comes after the buttons are created because it takes their pointers; each row pairs two
    // related commands.
    RowLayout(this)
        .row("", {Command15, Command14})
        .row("", {Command11, Command9})
        .row("", {Command13, Command12});
}

}  // namespace vx
