#pragma once
// Custom Filter: a convolution kernel of up to 7 x 7 whole numbers with its weight, started from a
// preset and stored by name in the registry (imaging/CustomFilterStore.h). Cell txtValue(7r + c) of
// the grid stands for the kernel entry K(r - 3, c - 3): moving down the grid moves right in the
// picture, moving right in the grid moves up in it.
//
// Shown modally with Ask: OK stores the filter and leaves the kernel in ImageProcess (a settings
// file that cannot be written gets the write message, and the kernel is still taken), Cancel leaves
// Cancelled true. OK refuses an all-zero grid, a grid of the centre alone and a weight of 0, staying
// open with a message. The stored names are listed from one reading of the settings file.
#include <array>
#include <memory>

#include "controls/Controls.h"
#include "controls/Form.h"
#include "imaging/CustomFilterStore.h"
#include "imaging/cImageProcessDIB.h"

namespace vx {

// What the dialog leaves: whether it was cancelled, and its filter object with the accepted kernel.
// An OK that refused the grid leaves Cancelled false without accepting a kernel (Accepted false).
struct CustomFilterOutcome {
    bool Cancelled = true;
    bool Accepted = false;  // an OK took the kernel and closed the dialog
    std::shared_ptr<cImageProcessDIB> ImageProcess;  // made on first use
};

class CustomFilterDialog : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmCustomFilter";
    CustomFilterDialog();
    void load() override;

    // A new dialog shown modally over `owner`; what it left once OK or Cancel closed it.
    static CustomFilterOutcome Ask(QWidget* owner);

    bool Cancelled() const { return outcome_->Cancelled; }
    cImageProcessDIB& ImageProcess();
    // The dialog's results, which outlive the window.
    const std::shared_ptr<CustomFilterOutcome>& Outcome() const { return outcome_; }

    Label* lblName;
    ComboBox* cboName;  // the stored filters, each carrying its number
    CommandButton* cmdOK;
    CommandButton* cmdCancel;
    std::array<TextBox*, CustomFilterCellCount> txtValue;  // "txtValue(0)" .. "txtValue(48)"
    Label* lblWeight;
    TextBox* txtWeight;
    CheckBox* chkAuto;
    Label* lblBase;
    ComboBox* cboBaseOn;  // the presets, each carrying its filter type (-1 none, -2 reset)

    // Handlers, public for the tests.
    void ChooseStoredFilter();  // cboName click
    void NameTyped();           // cboName change: no stored filter is chosen any more
    void BaseOn();              // cboBaseOn click
    void CellChanged(int i);    // txtValue(i) change
    void AutoClicked();         // chkAuto click
    void Accept();              // cmdOK
    void Cancel();              // cmdCancel
    void LoadStoredFilter(int32_t n);
    void SaveStoredFilter(const std::string& name);
    void RecalculateWeight();

private:
    std::shared_ptr<CustomFilterOutcome> outcome_ = std::make_shared<CustomFilterOutcome>();
    int chosenFilter_ = -1;  // the entry of cboName chosen last, -1 after typing a name
};

}  // namespace vx
