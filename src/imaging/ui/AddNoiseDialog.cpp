/*
 * Builds a small modal form and hands its choices back through a shared settings object. Ask
 * starts from a fresh form and returns the settings once the modal run ends. The option buttons
 * record their choice at once, while the amount is read only on OK.
 */
#include "imaging/ui/AddNoiseDialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "controls/Layout.h"
#include "core/Numbers.h"

namespace vx {

AddNoiseDialog::AddNoiseDialog() : Form(Name, "Add Noise", false) {
    makeDialog(3420, 2310);
    optType[0] = new OptionButton(this, "optType(0)", "&Uniform", true);
    AtTwips(optType[0], 120, 120, 2235, 255);
    optType[1] = new OptionButton(this, "optType(1)", "&Random", false);
    AtTwips(optType[1], 120, 420, 2235, 255);
    lblAmount = new Label(this, "lblAmount", "Percent:");
    AtTwips(lblAmount, 180, 840, 855, 195);
    txtAmount = new TextBox(this, "txtAmount", "20");
    AtTwips(txtAmount, 1080, 780, 615, 315);
    fraSep = new Frame(this, "fraSep");
    AtTwips(fraSep, -300, 1800, 4755, 75);
    cmdOK = new CommandButton(this, "cmdOK", "OK");
    AtTwips(cmdOK, 1200, 1920, 1215, 375);
    cmdCancel = new CommandButton(this, "cmdCancel", "Cancel");
    AtTwips(cmdCancel, 2160, 1920, 1215, 375);
    cmdCancel->hide();

    setDialogKeys(cmdOK, nullptr);  // Esc does nothing: the cancel button is hidden and has no action
    for (OptionButton* option : optType) option->onClick = [this] { TypeClicked(); };
    cmdOK->onClick = [this] { Accept(); };
}

// Starting as cancelled means that any close other than through Accept reports a cancel.
void AddNoiseDialog::load() { settings_->Cancelled = true; }

AddNoiseSettings AddNoiseDialog::Ask(QWidget* owner) {
    unloadForm<AddNoiseDialog>();
    AddNoiseDialog& dialog = form<AddNoiseDialog>();
    // This shared pointer is taken before showing because Accept unloads the form; `dialog` must
    // not be used afterwards.
    const std::shared_ptr<AddNoiseSettings> settings = dialog.Settings();
    dialog.showModal(owner);
    return *settings;
}

void AddNoiseDialog::TypeClicked() { settings_->Random = optType[1]->Value(); }

void AddNoiseDialog::Accept() {
    // The amount read leniently (its leading number, else 0), rounded half to even and held to
    // the 32-bit range.
    const double amount = std::nearbyint(Val(txtAmount->Text()));
    // Clamped before the cast, since converting an out-of-range double is undefined. No percent
    // limit applies: 150 stays 150.
    settings_->Percentage = static_cast<int32_t>(std::clamp(
        amount, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max())));
    settings_->Cancelled = false;
    // Unloading comes last because settings_ is reached through the form.
    windows().unload(QString::fromLatin1(Name));
}

}  // namespace vx
