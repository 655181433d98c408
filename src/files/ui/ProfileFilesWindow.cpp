/*
 * Saves, opens and exports profiles through one shared file dialog. Each command prepares the
 * dialog, lets it put the chosen name into the hidden Text1 and then works with the name in that
 * box; when the dialog reports false, the command ends before it reads or writes a file. The two
 * exports differ only in the report function they pass to exportReport.
 */
#include "files/ui/ProfileFilesWindow.h"

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/ProgramFolder.h"
#include "files/ProfileSection.h"
#include "files/Reports.h"
#include "files/ui/LoadedModel.h"
#include "model/Program.h"
#include "view/ui/Redraw.h"

namespace vx {

namespace {
constexpr const char* ProfileSetFilter = "All Files (*.txt)|*.txt";
std::string profilesFolder() { return ProgramPath("profiles").toStdString(); }

// A profile report into a file the user names; the name goes into the window's file-name box.
void exportReport(CommonDialog& dialog, TextBox& box, void (*write)(const ModelStore&, TextWriter&)) {
    dialog.prepare(ProgramPath("profinfo").toStdString(), "Export profile info (.txt file)", ProfileSetFilter,
                   "*.txt");
    if (!dialog.ShowSaveInto(box)) return;
    // The report function is captured by value and gets the store as it stands when the lines are
    // written.
    SaveLinesFile(box.Text(), *platform().messages,
                  [write](TextWriter& out) { write(program().store, out); });
}
}  // namespace

ProfileFilesWindow::ProfileFilesWindow() : Form(Name, "Save/Open profile", false) {
    Command2 = new CommandButton(this, "Command2", "Open");
    Command1 = new CommandButton(this, "Command1", "Save");
    Command3 = new CommandButton(this, "Command3", "export prof info--- parametric");
    Command4 = new CommandButton(this, "Command4", "export prof info ");
    Text1 = new TextBox(this, "Text1");
    // The box is never shown or placed in a row; it only carries the file name from the dialog to
    // the command.
    Text1->hide();
    RowLayout(this).row("", {Command2, Command1}).row("", {Command3, Command4});

    Command1->onClick = [this] { SaveProfiles(); };
    Command2->onClick = [this] { OpenProfiles(); };
    Command3->onClick = [this] { ExportParametricProfileInfo(); };
    Command4->onClick = [this] { ExportProfileInfo(); };
}

void ProfileFilesWindow::SaveProfiles() {
    CommonDialog1.prepare(profilesFolder(), "Save profiles (.txt file)", ProfileSetFilter, "*.txt");
    if (!CommonDialog1.ShowSaveInto(*Text1)) return;
    SaveProfileSetFile(program().store, Text1->Text(), *platform().messages);
    // The view is redrawn whether or not the save succeeded.
    RedrawView();
}

void ProfileFilesWindow::OpenProfiles() {
    CommonDialog1.prepare(profilesFolder(), "Open Profiles (.txt file)", ProfileSetFilter);
    if (!CommonDialog1.ShowOpenInto(*Text1)) return;
    // Any outcome but Done ends the command here, so the section count and the view are updated
    // only after a completed load.
    if (LoadProfileSetFile(program().store, Text1->Text(), *platform().messages) != FileOutcome::Done) return;
    ShowLoadedSectionCount();
    RedrawView();
}

void ProfileFilesWindow::ExportProfileInfo() { exportReport(CommonDialog1, *Text1, WriteProfileInfoReport); }

void ProfileFilesWindow::ExportParametricProfileInfo() {
    exportReport(CommonDialog1, *Text1, WriteParametricProfileReport);
}

}  // namespace vx
