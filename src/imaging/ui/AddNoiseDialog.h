#pragma once
// Add Noise: the settings of the editor's gray and colour noise: every pixel ("&Uniform") or a
// random share of them ("&Random"), and the amount in percent. Shown modally with Ask.
#include <array>
#include <cstdint>
#include <memory>

#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

// What the dialog leaves: Cancelled until OK, the choice of "&Random", the percentage of OK.
struct AddNoiseSettings {
    bool Cancelled = true;
    bool Random = false;
    int32_t Percentage = 0;
};

class AddNoiseDialog : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmAddNoise";
    AddNoiseDialog();
    void load() override;

    // A new dialog shown modally over `owner`; what it left once OK or its close box closed it.
    static AddNoiseSettings Ask(QWidget* owner);

    bool Cancelled() const { return settings_->Cancelled; }
    bool Random() const { return settings_->Random; }
    int32_t Percentage() const { return settings_->Percentage; }
    // The dialog's results, which outlive the window.
    const std::shared_ptr<AddNoiseSettings>& Settings() const { return settings_; }

    std::array<OptionButton*, 2> optType;  // "optType(0)" "&Uniform", "optType(1)" "&Random"
    Label* lblAmount;
    TextBox* txtAmount;
    Frame* fraSep;
    CommandButton* cmdOK;
    CommandButton* cmdCancel;  // hidden, no action

    // Handlers, public for the tests.
    void TypeClicked();  // either option button
    void Accept();       // cmdOK

private:
    std::shared_ptr<AddNoiseSettings> settings_ = std::make_shared<AddNoiseSettings>();
};

}  // namespace vx
