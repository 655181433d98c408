#include "controls/PictureFiles.h"

#include "controls/PictureBox.h"
#include "controls/QtPlatform.h"
#include "core/FileRules.h"
#include "core/Platform.h"

namespace vx {

QImage ReadPictureFile(const std::string& path) {
    QString reason;
    const QImage picture = PictureBox::ReadPicture(QString::fromStdString(path), &reason);
    if (picture.isNull()) platform().messages->show(ReadFailureMessage(path, reason.toStdString()));
    return picture;
}

QImage ReadClipboardPicture() {
    ClipboardService& clip = *platform().clipboard;
    if (!clip.hasImage()) return QImage();
    const auto refuse = [](const QString& reason) {
        platform().messages->show(ReadFailureMessage("the clipboard picture", reason.toStdString()));
        return QImage();
    };
    const auto tooLarge = [&refuse](const QSize& size) {
        return refuse(
            QStringLiteral("The picture is too large (%1 x %2 pixels)").arg(size.width()).arg(size.height()));
    };
    const QSize declared = clip.imageSize();
    if (declared.isValid() && !PictureBox::FitsReadLimits(declared.width(), declared.height()))
        return tooLarge(declared);
    const QImage picture = clip.image();
    if (picture.isNull()) return refuse(QStringLiteral("Cannot read the picture"));
    // A picture whose headers hid its size shows it only now.
    if (!PictureBox::FitsReadLimits(picture.width(), picture.height())) return tooLarge(picture.size());
    return picture;
}

bool WritePictureFile(const PictureBox& picture, const std::string& path) {
    QString reason;
    if (picture.SavePicture(QString::fromStdString(path), &reason)) return true;
    platform().messages->show(WriteFailureMessage(path, reason.toStdString()));
    return false;
}

bool SetPictureAsWallpaper(const QImage& picture, const QString& path) {
    bool set = !picture.isNull() && PictureBox::SaveBitmap(picture, path);
    if (set) set = platform().wallpaper->setWallpaper(path.toStdString());
    if (!set) {
        platform().messages->show("No tile has been created yet or the current tile (named: " + path.toStdString() +
                                      ") has been deleted.",
                                  "Wallpaper not set.", MessageIcon::Exclamation);
    }
    return set;
}

}  // namespace vx
