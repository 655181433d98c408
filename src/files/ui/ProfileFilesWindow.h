#pragma once
// Save/Open profile: the profile-set file and profile report commands. Never shown; the main menu
// presses its buttons.
#include <string>

#include "controls/CommonDialog.h"
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class ProfileFilesWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmsaveprof";
    ProfileFilesWindow();

    // The window's file dialog, shared by all its commands.
    CommonDialog CommonDialog1;

    void SaveProfiles();  // "Save"
    void OpenProfiles();  // "Open"
    // The profile reports; the chosen path goes into Text1.
    void ExportProfileInfo();            // "export prof info "
    void ExportParametricProfileInfo();  // "export prof info--- parametric"

    CommandButton* Command2;  // "Open"
    CommandButton* Command1;  // "Save"
    CommandButton* Command3;  // "export prof info--- parametric"
    CommandButton* Command4;  // "export prof info "
    TextBox* Text1;           // never seen: the path chosen in the window's last file dialog
};

}  // namespace vx
