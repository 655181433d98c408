// The project window's hidden frame "Export Obj  info": face-distance listings and profile-grid
// coordinate files through the window's two name boxes. No visible control reaches these commands.

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "edit/ui/PreciseEditWindow.h"
#include "files/ProjectInfoFiles.h"
#include "files/ui/ProjectFilesWindow.h"
#include "model/Program.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

// Builds the frame with its own row layout and connects seven of its nine buttons; Command7 and
// Command10 get no handler. CalcFaceInfo depends on the handler given to Command1, because it
// works by pressing that button.
void ProjectFilesWindow::buildInfoFrame() {
    Frame1 = new Frame(this, "Frame1", "Export Obj  info");
    Command1 = new CommandButton(Frame1, "Command1", "Export");
    Command2 = new CommandButton(Frame1, "Command2", "calc ");
    Command3 = new CommandButton(Frame1, "Command3", "Import info (sep faces)");
    Command4 = new CommandButton(Frame1, "Command4", "open obj  info");
    Command5 = new CommandButton(Frame1, "Command5", "save xyz info only");
    Command6 = new CommandButton(Frame1, "Command6", "open xyz info only");
    Command8 = new CommandButton(Frame1, "Command8", "save xyz only per face routing");
    Command7 = new CommandButton(Frame1, "Command7", "open xyz into all stored profiles");
    Command10 = new CommandButton(Frame1, "Command10", "Command10");
    Check1 = new CheckBox(Frame1, "Check1", "Export obj info", 1);
    Check2 = new CheckBox(Frame1, "Check2", "Export deconstr info", 1);
    RowLayout(Frame1)
        .row("", {Command1, Command2})
        .row("", {Command3, Command4})
        .row("", {Command5, Command6})
        .row("", {Command8, Command7})
        .row("", {Command10})
        .row("", {Check1, Check2});
    // Hiding the frame hides the controls inside it too, so none of them needs a hide of its own.
    Frame1->hide();

    Command1->onClick = [this] { ExportFaceDistances(); };
    Command2->onClick = [this] { CalcFaceInfo(); };
    Command3->onClick = [this] { ImportSeparateFaces(); };
    Command4->onClick = [this] { OpenObjInfo(); };
    Command5->onClick = [this] { SaveProfileXyz(); };
    Command6->onClick = [this] { OpenProfileXyz(); };
    Command8->onClick = [this] { SaveProfileQuadCorners(); };
}

// Takes the face range from the view options window and the listing choice from Check1 at the
// moment of the call, so this window keeps no copy of the range that could go stale.
void ProjectFilesWindow::ExportFaceDistances() {
    const ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    const IndexSpan faces{vo.FaceRangeStart(), vo.FaceRangeEnd()};
    const bool listFaces = Check1->checked();
    const ModelStore& store = program().store;
    // The lambda refers to locals of this method, so it may only run before the method returns.
    SaveLinesFile(Text2->Text(), *platform().messages,
                  [&](TextWriter& out) { WriteFaceDistanceListing(store, listFaces, faces, out); });
}

// The listing again, through this window's "Export" button.
void ProjectFilesWindow::CalcFaceInfo() { Command1->press(); }

// The path must already be in Text2, as no dialog is shown; load() puts "objinfo1.txt" there to
// begin with.
void ProjectFilesWindow::ImportSeparateFaces() {
    LoadSeparateFaceGroups(program().store, Text2->Text(), *platform().messages);
}

void ProjectFilesWindow::OpenObjInfo() {
    // Only a load that ends in Done redraws the view.
    if (LoadObjInfo(program().store, Text2->Text(), *platform().messages) == FileOutcome::Done) RedrawView();
}

// The profile coordinate commands take their path from Text1, the box that the project and texture
// dialogs also fill, while the face commands above use Text2.
void ProjectFilesWindow::SaveProfileXyz() {
    const ModelStore& store = program().store;
    SaveLinesFile(Text1->Text(), *platform().messages, [&](TextWriter& out) { WriteProfileXyz(store, out); });
}

void ProjectFilesWindow::OpenProfileXyz() {
    // The outcome is not tested, so the redraw follows every attempt, unlike in OpenObjInfo.
    LoadProfileXyz(program().store, Text1->Text(), *platform().messages);
    RedrawView();
}

void ProjectFilesWindow::SaveProfileQuadCorners() {
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The two spans, each a first and a last index from the precise edit window, limit the writer
    // to one block of layers and points.
    const IndexSpan layers{pe.LayerRangeStart(), pe.LayerRangeEnd()};
    const IndexSpan points{pe.PointRangeStart(), pe.PointRangeEnd()};
    const ModelStore& store = program().store;
    SaveLinesFile(Text1->Text(), *platform().messages,
                  [&](TextWriter& out) { WriteProfileQuadCorners(store, layers, points, out); });
}

}  // namespace vx
