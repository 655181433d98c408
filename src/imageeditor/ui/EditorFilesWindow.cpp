/*
 * Moves picture files in and out of the image editor and the view window. Each button handler asks
 * the shared dialog for a name, stores it in the hidden Text10 and then works on a picture of
 * another window. Text10 is the shared state: the two view procedures ask for no name and use
 * whatever path it holds.
 */
#include "imageeditor/ui/EditorFilesWindow.h"

#include <QGridLayout>

#include "controls/PictureBox.h"
#include "controls/PictureFiles.h"
#include "controls/QtPlatform.h"
#include "core/FileRules.h"
#include "core/Platform.h"
#include "core/ProgramFolder.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

// The label stands before the bar and the patterns after it; File1 is given the same pattern list
// in the constructor.
constexpr const char* OpenFilter = "All Files (*.bmp;*.ico;*gif;*.jpg)|*.bmp;*.ico;*gif;*.jpg";
constexpr const char* SaveFilter = "All Files (*.bmp*)|*.bmp*";

}  // namespace

// Every control has this window as its parent, so Qt deletes them with it and the handlers'
// captured pointer stays valid while they exist.
EditorFilesWindow::EditorFilesWindow() : Form(Name, "Open/Save as Bmp  (.bmp)", false) {
    // A small fixed tool window: no minimise or maximise button, no taskbar entry.
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Command33 = new CommandButton(this, "Command33", "Open to foreground");
    Command2 = new CommandButton(this, "Command2", "Open to background");
    Command19 = new CommandButton(this, "Command19", "Save foreground");
    Command1 = new CommandButton(this, "Command1", "Save background");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(Command33, 0, 0);
    grid->addWidget(Command2, 0, 1);
    grid->addWidget(Command19, 1, 0);
    grid->addWidget(Command1, 1, 1);
    setFixedSize(300, 76);

    // Below the visible height: never seen.
    Text10 = new TextBox(this, "Text10");
    Dir1 = new DirListBox(this, "Dir1");
    File1 = new FileListBox(this, "File1");
    File1->setPattern("*.bmp;*.ico;*gif;*.jpg");
    // Placed at y 200 in a window 76 high, and hidden as well; they serve as storage and wiring
    // only.
    for (QWidget* w : std::initializer_list<QWidget*>{Text10, Dir1, File1}) {
        w->setGeometry(0, 200, 100, 20);
        w->hide();
    }

    Command33->onClick = [this] { OpenIntoPicture(true); };
    Command2->onClick = [this] { OpenIntoPicture(false); };
    Command19->onClick = [this] { SavePictureFile(true); };
    Command1->onClick = [this] { SavePictureFile(false); };
    // A folder change passes on to File1, whose click joins folder and file name into Text10.
    Dir1->onChange = [this] { File1->setPath(Dir1->Path()); };
    File1->onClick = [this] { Text10->setText(Dir1->Path() + "/" + File1->FileName()); };
}

void EditorFilesWindow::load() {
    // Gives the path procedures a file name before any dialog has been used.
    Text10->setText(ProgramPath("sample1.bmp").toStdString());
    CommonDialog1.InitDir = ProgramFolder().toStdString();
}

void EditorFilesWindow::OpenIntoPicture(bool foreground) {
    CommonDialog1.prepare(ProgramPath("images").toStdString(), "Open", OpenFilter);
    const std::string name = CommonDialog1.ShowOpen();
    // An empty name means nothing was chosen, so the pictures and Text10 stay as they are.
    if (name.empty()) return;
    const QImage picture = ReadPictureFile(name);
    if (picture.isNull()) return;
    // Stored only after a successful read, so a file that cannot be read does not replace the
    // remembered path.
    Text10->setText(name);
    ImageEditorWindow& editor = form<ImageEditorWindow>();
    PictureBox* shown = foreground ? editor.Picture1 : editor.Picture5;
    PictureBox* other = foreground ? editor.Picture5 : editor.Picture1;
    // The picture becomes the loaded picture at the top left; the picture keeps its size.
    shown->setImage(picture);
    // The other picture is hidden so that the one just loaded is what the user sees.
    other->hide();
    shown->show();
}

void EditorFilesWindow::SavePictureFile(bool foreground) {
    CommonDialog1.prepare(ProgramPath("images").toStdString(), foreground ? "Save Bmp" : "Save bmp",
                          SaveFilter, "*.bmp");
    const std::string name = CommonDialog1.ShowSave();
    // Any outcome but Done ends the save before Text10 or a file is touched.
    if (ApproveSaveName(name, *platform().messages) != FileOutcome::Done) return;
    Text10->setText(name);
    ImageEditorWindow& editor = form<ImageEditorWindow>();
    // The extension joins only here: for the name "a", Text10 holds "a" and the file written is
    // "a.bmp".
    WritePictureFile(*(foreground ? editor.Picture1 : editor.Picture5), WithBmpExtension(name));
}

void EditorFilesWindow::LoadViewImagesFromPath() {
    const QImage picture = ReadPictureFile(BitmapFilePath());
    // A failed read leaves the view window's pictures untouched.
    if (picture.isNull()) return;
    form<ViewWindow>().ShowLoadedPicture(PictureBox::Opaque(picture));
}

void EditorFilesWindow::SaveViewImageToPath() {
    const std::string path = BitmapFilePath();
    // The stored path passes the same approval as a name from the dialog, and is then written
    // without an added extension.
    if (ApproveSaveName(path, *platform().messages) != FileOutcome::Done) return;
    WritePictureFile(*form<ViewWindow>().Picture1, path);
}

}  // namespace vx
