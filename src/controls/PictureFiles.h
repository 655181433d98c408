#pragma once
// Picture files the user chose, read and written with the program's file rules: a failure shows the
// read or write message once through the program's message service and changes nothing.
#include <QImage>
#include <string>

namespace vx {

class PictureBox;

// The picture in the file (checked as PictureBox::ReadPicture checks it), or a null picture after
// the read message was shown.
QImage ReadPictureFile(const std::string& path);
// Writes the picture's image as a BMP file, replacing the file only when the whole write succeeded;
// false after the write message was shown.
bool WritePictureFile(const PictureBox& picture, const std::string& path);

}  // namespace vx
