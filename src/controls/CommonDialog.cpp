/*
 * Carries one command's settings from prepare() through show() to the file dialog service, with
 * FileName serving first as the name offered and then as the name chosen.
 */
#include "controls/CommonDialog.h"

#include "controls/Controls.h"
#include "controls/QtPlatform.h"
#include "core/Platform.h"

namespace vx {

void CommonDialog::prepare(const std::string& initDir, const char* title, const char* filter,
                           const char* presetName) {
    InitDir = initDir;
    DialogTitle = title;
    Filter = filter;
    FileName = presetName ? presetName : designName_;
}

std::string CommonDialog::show(bool save) {
    FileDialogRequest request;
    request.title = DialogTitle;
    request.startFolder = InitDir;
    request.filter = Filter;
    request.defaultName = FileName;
    request.save = save;
    const std::string name = platform().files->choose(request);
    if (!name.empty()) FileName = name;
    return name;
}

bool CommonDialog::into(TextBox& box, const std::string& name) {
    if (name.empty()) return false;
    // Runs the box's onChange when the name differs from the text it holds.
    box.setText(name);
    return true;
}

}  // namespace vx
