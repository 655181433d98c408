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
