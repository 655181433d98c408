#pragma once
// The About box: the program's title, version and a one-line description.
#include <QTextEdit>
#include <string>

#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class AboutBox : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmAbout";
    AboutBox();
    void load() override;

    Label* lblTitle;
    Label* lblVersion;
    Label* lblDescription;
    QTextEdit* RichTextBox1;
    CommandButton* cmdOK;
    CommandButton* cmdSysInfo;  // never visible

    // The system information tool is not available on this platform: shows the message saying so.
    void StartSysInfo();
    // Reads a registry value; the program keeps no such values, so this finds none: false and an
    // empty value.
    bool GetKeyValue(long keyRoot, const std::string& keyName, const std::string& subKeyRef,
                     std::string& keyVal);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace vx
