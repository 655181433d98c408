#pragma once
// Open/Save Image: opens a picture file into the view window (its background and the gray-level
// height picture) and saves the view picture as a bitmap. The main menu runs its two commands
// without showing the window.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class ViewPictureFilesWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form47";
    ViewPictureFilesWindow();
    void load() override;

    void OpenViewImage();  // click of "Open"
    void SaveViewImage();  // click of "Save"

    // Procedures that no menu or control reaches: pictures between the file ViewImagePath and the
    // image editor's foreground and background pictures.
    void SaveEditorBackground();
    void SaveEditorForeground();
    void OpenIntoEditorBackground();
    void OpenIntoEditorForeground();

    // ViewImagePath: the last image opened or saved.
    std::string ViewImagePath() const { return Text10->Text(); }

    Frame* Frame8;
    CommandButton* Command3;  // "Open"
    CommandButton* Command4;  // "Save"
    TextBox* Text10;          // ViewImagePath (never seen)
    DirListBox* Dir1;         // never seen
    FileListBox* File1;       // never seen
};

}  // namespace vx
