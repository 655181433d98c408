/*
 * Builds the profile window and runs its save and open commands on the program's model store. Both
 * prepare the same dialog, stop if it returns false, and otherwise take the path from the hidden
 * Text1.
 */
#include "files/ui/frmsaveprof.h"

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/ProgramFolder.h"
#include "files/ProfileSection.h"
#include "files/ui/LoadedModel.h"
#include "model/Program.h"
#include "view/ui/Redraw.h"

namespace vx {

namespace {
constexpr const char* ProfileSetFilter = "All Files (*.txt)|*.txt";
// A function rather than a constant, so the program folder is looked up when a command runs and
// not during static initialisation.
std::string profilesFolder() { return ProgramPath("profiles").toStdString(); }
}  // namespace

frmsaveprof::frmsaveprof() : Form(Name, "Save/Open profile", false) {
    Command2 = new CommandButton(this, "Command2", "Open");
    Command1 = new CommandButton(this, "Command1", "Save");
    Command3 = new CommandButton(this, "Command3", "export prof info--- parametric");
    Command4 = new CommandButton(this, "Command4", "export prof info ");
    Text1 = new TextBox(this, "Text1");
    Text1->hide();
    RowLayout(this).row("", {Command2, Command1}).row("", {Command3, Command4});

    Command1->onClick = [this] { SaveProfiles(); };
    Command2->onClick = [this] { OpenProfiles(); };
}

void frmsaveprof::SaveProfiles() {
    CommonDialog1.prepare(profilesFolder(), "Save profiles (.txt file)", ProfileSetFilter, "*.txt");
    if (!CommonDialog1.ShowSaveInto(*Text1)) return;
    SaveProfileSetFile(program().store, Text1->Text(), *platform().messages);
    RedrawView();
}

void frmsaveprof::OpenProfiles() {
    CommonDialog1.prepare(profilesFolder(), "Open Profiles (.txt file)", ProfileSetFilter);
    if (!CommonDialog1.ShowOpenInto(*Text1)) return;
    // Unless the load is Done, neither the section count nor the view is updated.
    if (LoadProfileSetFile(program().store, Text1->Text(), *platform().messages) != FileOutcome::Done) return;
    // The count is brought up to date from the loaded profiles before the redraw.
    ShowLoadedSectionCount();
    RedrawView();
}

}  // namespace vx
