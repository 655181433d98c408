/*
 * Joins PictureBox's file code to the services of platform(): the lower layer returns a reason
 * string, which is worded and shown here, so callers need only test for a null picture or false.
 * Both wallpaper functions end in setTileAsWallpaper once the file is on disk, because the
 * wallpaper service takes a path, not pixels. Services are looked up on every call, so one
 * replaced through setPlatform is used from the next call.
 */
#include "controls/PictureFiles.h"

#include <QFileInfo>

#include "controls/PictureBox.h"
#include "controls/QtPlatform.h"
#include "core/FileRules.h"
#include "core/Platform.h"
#include "core/RegistryStore.h"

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
    const auto fits = [](const QSize& size) { return PictureBox::FitsReadLimits(size.width(), size.height()); };
    const ClipboardService::Picture read = clip.readImage(fits);
    // This test must precede the null test: a declared 9000 x 100 picture fails the 8192 side
    // limit, so readImage returns it undecoded and null, and would otherwise be reported as
    // unreadable.
    if (read.declared.isValid() && !fits(read.declared)) return tooLarge(read.declared);
    const QImage& picture = read.picture;
    if (picture.isNull()) return refuse(QStringLiteral("Cannot read the picture"));
    // A picture whose headers hid its size shows it only now.
    if (!fits(picture.size())) return tooLarge(picture.size());
    return picture;
}

bool WritePictureFile(const PictureBox& picture, const std::string& path) {
    QString reason;
    if (picture.SavePicture(QString::fromStdString(path), &reason)) return true;
    platform().messages->show(WriteFailureMessage(path, reason.toStdString()));
    return false;
}

namespace {

void showNoTile(const QString& path) {
    platform().messages->show("No tile has been created yet or the current tile (named: " +
                                  path.toStdString() + ") has been deleted.",
                              "Wallpaper not set.", MessageIcon::Exclamation);
}

// The tile is there: a setting that could not be recorded is the settings file's failure.
bool setTileAsWallpaper(const QString& path) {
    std::string reason;
    // False does not mean the desktop is unchanged: the Qt service still hands it the picture when
    // recording fails.
    if (platform().wallpaper->setWallpaper(path.toStdString(), &reason)) return true;
    platform().messages->show(WriteFailureMessage(UserRegistry().displayName(), reason));
    return false;
}

}  // namespace

bool SetPictureAsWallpaper(const QImage& picture, const QString& path) {
    // A null picture skips the save, so a file already at the path stays untouched.
    if (picture.isNull() || !PictureBox::SaveBitmap(picture, path)) {
        showNoTile(path);
        return false;
    }
    return setTileAsWallpaper(path);
}

bool SetFileAsWallpaper(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        showNoTile(path);
        return false;
    }
    return setTileAsWallpaper(path);
}

}  // namespace vx
