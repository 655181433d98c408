// The image editor's pictures out and in: the "Files |" menu (through Form15's buttons), the
// clipboard and the wallpaper.
#include "controls/PictureFiles.h"
#include "controls/QtPlatform.h"
#include "core/Platform.h"
#include "core/ProgramFolder.h"
#include "imageeditor/ui/Form15.h"
#include "imageeditor/ui/texture.h"

namespace vx {

namespace {

// The file entries set the dialog's start folder to the program folder, then press the button,
// whose command sets its own.
Handler pressFileButton(CommandButton* Form15::*button) {
    return [button] {
        Form15& files = form<Form15>();
        files.CommonDialog1.InitDir = ProgramFolder().toStdString();
        (files.*button)->press();
    };
}

}  // namespace

void texture::connectPictureMenus() {
    setMenuCommand("openme1st", pressFileButton(&Form15::Command33));
    setMenuCommand("saveme1st", pressFileButton(&Form15::Command19));
    setMenuCommand("openme2nd", pressFileButton(&Form15::Command2));
    setMenuCommand("saveme2nd", pressFileButton(&Form15::Command1));
    setMenuCommand("savecliper", [this] { CopyToClipboard(Picture1); });
    setMenuCommand("savetoclipboard2nd", [this] { CopyToClipboard(Picture5); });
    setMenuCommand("getclkip", [this] { PasteFromClipboard(Picture1); });
    setMenuCommand("getclip2nd", [this] { PasteFromClipboard(Picture5); });
    setMenuCommand("wallpaperme", [this] { SetWallpaper(); });
}

void texture::CopyToClipboard(PictureBox* picture) {
    ClipboardService& clip = *platform().clipboard;
    clip.clear();
    clip.setImage(picture->image());
}

void texture::PasteFromClipboard(PictureBox* picture) {
    // Without a picture on the clipboard, or with one refused, the picture stays as it is.
    const QImage pasted = ReadClipboardPicture();
    if (pasted.isNull()) return;
    // It becomes the loaded picture; the view is not switched and WorkImage stays.
    picture->setImage(pasted);
}

void texture::SetWallpaper() {
    // The foreground's loaded picture, not what was drawn or filtered over it.
    SetPictureAsWallpaper(Picture1->canvas().loadedPicture(), ProgramPath("Plasma.bmp"));
}

}  // namespace vx
