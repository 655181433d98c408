// The image editor's pictures out and in: the "Files |" menu (through EditorFilesWindow's buttons), the
// clipboard and the wallpaper.
#include "controls/PictureFiles.h"
#include "controls/QtPlatform.h"
#include "core/Platform.h"
#include "core/ProgramFolder.h"
#include "imageeditor/ui/EditorFilesWindow.h"
#include "imageeditor/ui/ImageEditorWindow.h"

namespace vx {

namespace {

// The file entries set the dialog's start folder to the program folder, then press the button,
// whose command sets its own.
Handler pressFileButton(CommandButton* EditorFilesWindow::*button) {
    return [button] {
        EditorFilesWindow& files = form<EditorFilesWindow>();
        files.CommonDialog1.InitDir = ProgramFolder().toStdString();
        (files.*button)->press();
    };
}

}  // namespace

void ImageEditorWindow::connectPictureMenus() {
    setMenuCommand("openme1st", pressFileButton(&EditorFilesWindow::Command33));
    setMenuCommand("saveme1st", pressFileButton(&EditorFilesWindow::Command19));
    setMenuCommand("openme2nd", pressFileButton(&EditorFilesWindow::Command2));
    setMenuCommand("saveme2nd", pressFileButton(&EditorFilesWindow::Command1));
    setMenuCommand("savecliper", [this] { CopyToClipboard(Picture1); });
    setMenuCommand("savetoclipboard2nd", [this] { CopyToClipboard(Picture5); });
    setMenuCommand("getclkip", [this] { PasteFromClipboard(Picture1); });
    setMenuCommand("getclip2nd", [this] { PasteFromClipboard(Picture5); });
    setMenuCommand("wallpaperme", [this] { SetWallpaper(); });
}

void ImageEditorWindow::CopyToClipboard(PictureBox* picture) {
    ClipboardService& clip = *platform().clipboard;
    clip.clear();
    clip.setImage(picture->image());
}

void ImageEditorWindow::PasteFromClipboard(PictureBox* picture) {
    // Without a picture on the clipboard, or with one refused, the picture stays as it is.
    const QImage pasted = ReadClipboardPicture();
    if (pasted.isNull()) return;
    // It becomes the loaded picture; the view is not switched and WorkImage stays.
    picture->setImage(pasted);
}

void ImageEditorWindow::SetWallpaper() {
    // The foreground's loaded picture, not what was drawn or filtered over it.
    SetPictureAsWallpaper(Picture1->canvas().loadedPicture(), ProgramPath("Plasma.bmp"));
}

}  // namespace vx
