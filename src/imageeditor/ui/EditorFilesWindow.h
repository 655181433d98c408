#pragma once
// Open/Save as Bmp: the image editor's picture file commands. The editor's "Files |" menu presses its
// buttons without showing the window; their commands own the one file dialog (which keeps the last
// name between uses) and BitmapFilePath, the last picture file opened or saved.
#include <QImage>
#include <string>

#include "controls/CommonDialog.h"
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class PictureBox;

class EditorFilesWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form15";
    EditorFilesWindow();
    void load() override;

    // A picture file chosen in the open dialog becomes the loaded picture of the editor's foreground
    // or background, which is then shown; an unreadable one shows the read message and changes
    // nothing.
    void OpenIntoPicture(bool foreground);
    // The picture's image written as a BMP file under the chosen name, ".bmp" appended unless the
    // name ends in it; a failed write shows the write message and keeps an earlier file.
    void SavePictureFile(bool foreground);

    // Procedures that no menu or control reaches: the file BitmapFilePath as the loaded picture of
    // the view window's two pictures, and the view picture written to BitmapFilePath as it stands.
    void LoadViewImagesFromPath();
    void SaveViewImageToPath();

    std::string BitmapFilePath() const { return Text10->Text(); }

    CommonDialog CommonDialog1;
    CommandButton* Command33;  // "Open to foreground"
    CommandButton* Command2;   // "Open to background"
    CommandButton* Command19;  // "Save foreground"
    CommandButton* Command1;   // "Save background"
    TextBox* Text10;           // BitmapFilePath, below the visible height
    DirListBox* Dir1;          // below the visible height
    FileListBox* File1;        // below the visible height
};

}  // namespace vx
