#pragma once
// A window's file dialog, shown through the platform's file dialog service. Each command sets the
// start folder, title, filter and file name before showing it; a chosen name becomes its file name
// until the next command sets it. A command that presets no name offers the dialog's design name (a
// pattern such as "*.obj", or none), whatever an earlier use of the dialog chose: it starts in its
// start folder with an empty name box, and no dialog offers the file of another command (an export
// the file just imported). A pattern leaves the name box empty and picks the file type that lists it.
#include <string>

namespace vx {

class TextBox;

class CommonDialog {
public:
    CommonDialog() = default;
    // A dialog whose design sets a file name pattern, offered while a command presets no name.
    explicit CommonDialog(const std::string& designName) : FileName(designName), designName_(designName) {}

    std::string InitDir;
    std::string DialogTitle;
    std::string Filter;    // the program's filter form, "All Files (*.prj)|*.prj"
    std::string FileName;  // preset before showing; the chosen full path after

    // Sets the dialog for one command; a null `presetName` offers the design name.
    void prepare(const std::string& initDir, const char* title, const char* filter,
                 const char* presetName = nullptr);
    // Shows the dialog; the chosen full path, or "" when the user cancelled (FileName then stays).
    std::string ShowOpen() { return show(false); }
    std::string ShowSave() { return show(true); }
    // Shows the dialog and puts a chosen name into the window's file-name box; false (the box as it
    // was) when the user cancelled.
    bool ShowOpenInto(TextBox& box) { return into(box, show(false)); }
    bool ShowSaveInto(TextBox& box) { return into(box, show(true)); }

private:
    std::string designName_;
    std::string show(bool save);
    static bool into(TextBox& box, const std::string& name);
};

}  // namespace vx
