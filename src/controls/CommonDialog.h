#pragma once
// A window's file dialog, shown through the platform's file dialog service. Like the window's other
// controls it keeps its settings between uses: each command sets the start folder, title, filter and,
// where it presets one, the file name before showing it; a chosen name becomes its file name, so a
// command that presets none offers the name the dialog last held.
#include <string>

namespace vx {

class TextBox;

class CommonDialog {
public:
    std::string InitDir;
    std::string DialogTitle;
    std::string Filter;    // the program's filter form, "All Files (*.prj)|*.prj"
    std::string FileName;  // preset before showing; the chosen full path after

    // Sets the dialog for one command; a null `presetName` leaves the name the dialog last held.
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
    std::string show(bool save);
    static bool into(TextBox& box, const std::string& name);
};

}  // namespace vx
