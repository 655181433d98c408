/*
 * Builds the project window and carries out its file commands on the program's one model store.
 * Each command gives the shared dialog its folder, title, filter and preset name, gets a path from
 * it and hands that path to a reader or writer along with the platform's messages. The project and
 * texture commands go on only when the dialog call returns true, and then take the path from
 * Text1; the two report commands pass the dialog's result directly to SaveLinesFile. After a
 * project load the windows are brought into line with the store before the view is redrawn.
 */
#include "files/ui/ProjectFilesWindow.h"

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "files/ProjectFile.h"
#include "files/Reports.h"
#include "files/TextureUvFile.h"
#include "files/ui/LoadedModel.h"
#include "model/Program.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

// The dialog of a command starts in a folder of the program's own.
void prepare(CommonDialog& dialog, const char* folder, const char* title, const char* filter,
             const char* presetName) {
    dialog.prepare(ProgramPath(folder).toStdString(), title, filter, presetName);
}

// In each filter the text before the bar is the label the user sees, and the text after it is the
// pattern that selects the files.
constexpr const char* ProjectFilter = "All Files (*.prj)|*.prj";
constexpr const char* TextureFilter = "All Files (*.tex)|*.tex";
constexpr const char* ReportFilter = "All Files (*.txt)|*.txt";

}  // namespace

ProjectFilesWindow::ProjectFilesWindow() : Form(Name, "Save /Open Project ", false) {
    Command15 = new CommandButton(this, "Command15", "Open Project");
    Command14 = new CommandButton(this, "Command14", "Save Project");
    Command11 = new CommandButton(this, "Command11", "Open Texture UV maps");
    Command9 = new CommandButton(this, "Command9", "Save Texture UV maps");
    Command13 = new CommandButton(this, "Command13", "export part info (chosen part#)");
    Command12 = new CommandButton(this, "Command12", "export obj info (all Part#s)");
    Text1 = new TextBox(this, "Text1");
    Text2 = new TextBox(this, "Text2");
    Dir1 = new DirListBox(this, "Dir1");
    File1 = new FileListBox(this, "File1");
    Dir2 = new DirListBox(this, "Dir2");
    File2 = new FileListBox(this, "File2");
    File1->setPattern("*.txt");
    File2->setPattern("*.txt");
    // These six stay hidden but must exist, because the commands keep their paths in Text1 and
    // Text2.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Dir1, File1, Dir2, File2}) w->hide();
    RowLayout(this)
        .row("", {Command15, Command14})
        .row("", {Command11, Command9})
        .row("", {Command13, Command12});

    Command14->onClick = [this] { SaveProject(); };
    Command15->onClick = [this] { OpenProject(); };
    Command9->onClick = [this] { SaveTextureUvs(); };
    Command11->onClick = [this] { OpenTextureUvs(); };
    Command12->onClick = [this] { ExportObjInfoAllParts(); };
    Command13->onClick = [this] { ExportObjInfoPart(); };
    // Choosing a folder repoints its file list, and a click on a file joins folder and name with a
    // slash: "a/b" and "c.txt" give "a/b/c.txt". Dir1 and File1 feed Text1, Dir2 and File2 feed
    // Text2.
    Dir1->onChange = [this] { File1->setPath(Dir1->Path()); };
    Dir2->onChange = [this] { File2->setPath(Dir2->Path()); };
    File1->onClick = [this] { Text1->setText(Dir1->Path() + "/" + File1->FileName()); };
    File2->onClick = [this] { Text2->setText(Dir2->Path() + "/" + File2->FileName()); };
    buildInfoFrame();
}

// Gives both boxes a starting path in the program folder, which the info frame's commands use as
// it stands, since they open no dialog.
void ProjectFilesWindow::load() {
    Text1->setText(ProgramPath("project1.txt").toStdString());
    Text2->setText(ProgramPath("objinfo1.txt").toStdString());
}

void ProjectFilesWindow::SaveProject() {
    prepare(CommonDialog1, "projects", "Save project (.prj file)", ProjectFilter, "*.prj");
    // A false return ends the command before the store or a file is touched; on true the next line
    // reads the path back from Text1.
    if (!CommonDialog1.ShowSaveInto(*Text1)) return;
    SaveProjectFile(program().store, Text1->Text(), *platform().messages);
    RedrawView();
}

void ProjectFilesWindow::OpenProject() {
    prepare(CommonDialog1, "projects", "Open Project (.prj file)", ProjectFilter, nullptr);
    if (!CommonDialog1.ShowOpenInto(*Text1)) return;
    // An outcome other than Done skips the steps below, so the windows and the view are not
    // updated after a failed load.
    if (LoadProjectFile(program().store, Text1->Text(), *platform().messages) != FileOutcome::Done) return;
    // A project load passes Zero for both choices, where QuickGetModel passes One and RaisedToOne.
    FollowLoadedParts(CascadeValue::Zero, EmptyPointMax::Zero);
    ShowLoadedSectionCount();
    RedrawView();
}

void ProjectFilesWindow::SaveTextureUvs() {
    prepare(CommonDialog1, "textures", "Save texture file (.tex file)", TextureFilter, "*.tex");
    if (!CommonDialog1.ShowSaveInto(*Text1)) return;
    SaveTextureUvFile(program().store, Text1->Text(), *platform().messages);
}

void ProjectFilesWindow::OpenTextureUvs() {
    prepare(CommonDialog1, "textures", "Open texture file (.tex file)", TextureFilter, nullptr);
    if (!CommonDialog1.ShowOpenInto(*Text1)) return;
    LoadTextureUvFile(program().store, Text1->Text(), *platform().messages);
}

void ProjectFilesWindow::ExportObjInfoAllParts() {
    prepare(CommonDialog1, "objinfo", "Export Obj info --All Part#'s(.txt file)", ReportFilter, "*.txt");
    SaveLinesFile(CommonDialog1.ShowSave(), *platform().messages,
                  [](TextWriter& out) { WriteObjInfoAllParts(program().store, out); });
}

void ProjectFilesWindow::ExportObjInfoPart() {
    prepare(CommonDialog1, "objinfo", "Export Obj info --Single Part#-- (.txt file)", ReportFilter, "*.txt");
    // The part is read before the dialog opens and captured by value, so the report covers the
    // part that was current when the command began.
    const int part = form<ViewOptionsWindow>().CurrentPart();
    SaveLinesFile(CommonDialog1.ShowSave(), *platform().messages,
                  [part](TextWriter& out) { WriteObjInfoPart(program().store, part, out); });
}

void ProjectFilesWindow::ShowValueA(const ScrollBar& source, TextBox& target) {
    target.setText(IntText(source.Value()));
}

// Forwards to ShowValueA, so a change to the number format there reaches both.
void ProjectFilesWindow::ShowValueB(const ScrollBar& source, TextBox& target) { ShowValueA(source, target); }

}  // namespace vx
