#pragma once
// Picture files the user chose, read and written with the program's file rules: a failure shows the
// read or write message once through the program's message service and changes nothing.
#include <QImage>
#include <QString>
#include <string>

namespace vx {

class PictureBox;

// The picture in the file (checked as PictureBox::ReadPicture checks it), or a null picture after
// the read message was shown.
QImage ReadPictureFile(const std::string& path);
// The picture on the clipboard, checked as picture files are: its declared size before it is
// decoded, and its size once decoded. A null picture when the clipboard holds none (nothing is
// shown), or after the read message was shown for a picture past the limits or one that cannot be
// decoded.
QImage ReadClipboardPicture();
// Writes the picture's image as a BMP file, replacing the file only when the whole write succeeded;
// false after the write message was shown.
bool WritePictureFile(const PictureBox& picture, const std::string& path);
// Writes the picture as a BMP file at `path` (replacing the file only when the whole write
// succeeded) and makes that file the desktop wallpaper. When the file cannot be written (an empty
// picture included), shows the warning "Wallpaper not set." that names the file; when the setting
// cannot be recorded, the write message of the settings file. False in both cases.
bool SetPictureAsWallpaper(const QImage& picture, const QString& path);
// Makes the tile already written at `path` the desktop wallpaper, with the same warning when the
// file is not there and the same message when the setting cannot be recorded.
bool SetFileAsWallpaper(const QString& path);

}  // namespace vx
