/*
 * Moves pictures between files on disk and the program's picture boxes. Opening asks for a file,
 * decodes it and hands one opaque image to the view window; saving writes the view window's
 * picture box to a bitmap. Text10 is the state both share: the chosen name is stored there, and
 * the four editor procedures read or write the file it names, through ViewImagePath, without
 * asking.
 */
#include "view/ui/ViewPictureFilesWindow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/PictureBox.h"
#include "controls/PictureFiles.h"
#include "controls/QtPlatform.h"
#include "core/FileRules.h"
#include "core/Platform.h"
#include "core/ProgramFolder.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

ViewPictureFilesWindow::ViewPictureFilesWindow() : Form(Name, "Open/Save Image", true) {
    Frame8 = new Frame(this, "Frame8", "");
    Frame8->setToolTip("for opening/saving into obj view/edit for use as height effects (gray alt levels)");
    Command3 = new CommandButton(Frame8, "Command3", "Open");
    Command3->setToolTip(
        "opens into obj view/edit window a  for points/ z gray level effects and or background");
    Command4 = new CommandButton(Frame8, "Command4", "Save");
    Command4->setToolTip("saves view of obj/background in view/edit window to bmp (wireframe only)");
    auto* row = new QHBoxLayout(Frame8);
    row->addWidget(Command3);
    row->addWidget(Command4);

    // Placed below the frame's visible area: never seen.
    Text10 = new TextBox(this, "Text10");
    Dir1 = new DirListBox(this, "Dir1");
    File1 = new FileListBox(this, "File1");
    File1->setPattern("*.bmp;*.ico;*.jpg;*.gif");
    Text10->hide();
    Dir1->hide();
    File1->hide();

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(4, 2, 4, 2);
    col->addWidget(Frame8);
    setSizeTwips(5595, 1575);

    Command3->onClick = [this] { OpenViewImage(); };
    Command4->onClick = [this] { SaveViewImage(); };
    // The hidden lists form a chain: a new folder in Dir1 refills File1, and a click in File1
    // joins folder and file name into Text10, which makes that file the ViewImagePath.
    Dir1->onChange = [this] { File1->setPath(Dir1->Path()); };
    File1->onClick = [this] {
        File1->setPath(Dir1->Path());
        Text10->setText(File1->Path() + "/" + File1->FileName());
    };
}

// Gives ViewImagePath a value before a dialog has run, so the editor procedures have a file name
// to work with from the start.
void ViewPictureFilesWindow::load() { Text10->setText(ProgramPath("sample.bmp").toStdString()); }

void ViewPictureFilesWindow::OpenViewImage() {
    FileDialogRequest request;
    request.title = "Open";
    request.startFolder = ProgramPath("images").toStdString();
    request.filter = "All Files (*.bmp;*.ico;*gif;*.jpg)|*.bmp;*.ico;*gif;*.jpg";
    request.save = false;
    const std::string name = platform().files->choose(request);
    // An empty name means that no file was chosen; returning here leaves both the pictures and the
    // remembered name alone.
    if (name.empty()) return;
    // Stored before decoding, so ViewImagePath names the chosen file even when it turns out to be
    // unreadable.
    Text10->setText(name);

    // The file is decoded once, at its own size; both pictures change only when it could be read.
    const QImage picture = ReadPictureFile(name);
    if (picture.isNull()) return;
    // Both pictures show it at once, also over a shaded view; transparent parts are black.
    form<ViewWindow>().ShowLoadedPicture(PictureBox::Opaque(picture));
}

void ViewPictureFilesWindow::SaveViewImage() {
    FileDialogRequest request;
    request.title = "Save Bmp";
    request.startFolder = ProgramPath("images").toStdString();
    request.filter = "All Files (*.bmp)|*.bmp";
    request.defaultName = "*.bmp";
    request.save = true;
    const std::string name = platform().files->choose(request);
    if (name.empty()) return;
    Text10->setText(name);

    // The path for writing is built separately, so Text10 keeps the name exactly as the dialog
    // returned it.
    const std::string path = WithBmpExtension(name);
    WritePictureFile(*form<ViewWindow>().Picture1, path);
}

void ViewPictureFilesWindow::SaveEditorBackground() {
    WritePictureFile(*form<ImageEditorWindow>().Picture5, ViewImagePath());
}

void ViewPictureFilesWindow::SaveEditorForeground() {
    WritePictureFile(*form<ImageEditorWindow>().Picture1, ViewImagePath());
}

void ViewPictureFilesWindow::OpenIntoEditorBackground() {
    ImageEditorWindow& editor = form<ImageEditorWindow>();
    if (const QImage p = ReadPictureFile(ViewImagePath()); !p.isNull()) editor.Picture5->setImage(p);
    // Whether or not the picture could be read, the background picture is the one shown.
    editor.Picture1->hide();
    editor.Picture5->show();
}

void ViewPictureFilesWindow::OpenIntoEditorForeground() {
    ImageEditorWindow& editor = form<ImageEditorWindow>();
    if (const QImage p = ReadPictureFile(ViewImagePath()); !p.isNull()) editor.Picture1->setImage(p);
    editor.Picture5->hide();
    editor.Picture1->show();
    // The background box takes the foreground's size while hidden; OpenIntoEditorBackground leaves
    // both sizes alone.
    editor.Picture5->resize(editor.Picture1->size());
}

}  // namespace vx
