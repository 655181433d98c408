#include "imaging/ui/CustomFilterDialog.h"

#include <QPalette>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/Errors.h"
#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/cRegistry.h"
#include "model/Program.h"

namespace vx {

namespace {

constexpr int kCentre = 24;
constexpr const char* kBlackMessage =
    "This filter would always cause the output image to be black.  Please enter a value.";
constexpr const char* kSizeMessage = "Filters must be at least 3x3 in size.";
// Every pixel is divided by the weight: a weight of 0 (typed, or a sum of 0 from Auto-calc, as an
// edge kernel has) would fail the filter on its first pixel.
constexpr const char* kWeightMessage = "The weight must not be 0.  Please enter a weight.";

// What the user may type or paste into a cell or the weight box: at most three characters, digits
// and "-" only; a cell's number (read leniently) stays within -255..255, a byte of magnitude.
class KernelTextValidator : public QValidator {
public:
    KernelTextValidator(QObject* parent, bool cell) : QValidator(parent), cell_(cell) {}
    State validate(QString& input, int&) const override {
        if (input.size() > 3) return Invalid;
        for (const QChar c : input)
            if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('-')) return Invalid;
        if (cell_ && std::fabs(Val(input.toStdString())) > 255) return Invalid;
        return Acceptable;
    }

private:
    bool cell_;
};

// The keys a cell or the weight box takes: digits, "-" and Backspace; Enter and Esc go on to the
// dialog's buttons; every other key is dropped.
void takeKernelKeys(TextBox* box, bool cell) {
    box->setValidator(new KernelTextValidator(box, cell));
    box->onKeyPress = [](int& key) {
        if ((key >= '0' && key <= '9') || key == '-' || key == 8 || key == 13 || key == 27) return;
        key = 0;
    };
}

// A number typed in a box, read leniently and rounded to a whole number (halves to even).
int32_t wholeNumberOf(const std::string& text) { return CLngHeld(Val(text)); }

// A stored weight as the weight box shows it: empty when it is not a number.
std::string weightText(const RegistryVariant& v) {
    if (std::holds_alternative<int16_t>(v) || std::holds_alternative<int32_t>(v) ||
        std::holds_alternative<double>(v))
        return RegistryVariantText(v);
    if (const auto* s = std::get_if<std::string>(&v)) return IsNumeric(*s) ? *s : std::string();
    return {};
}

// The number of filters to list: the stored count (a whole number, or a numeric text read
// leniently, its fraction dropped; anything else 0), held to 0..MaxListedCustomFilters before it
// becomes a whole number, and to the last filter whose name is present in `section`.
int32_t listedCountOf(const RegistryVariant& v, const std::map<std::string, RegistryData>& section) {
    double count = 0;
    if (const auto* n = std::get_if<int32_t>(&v)) count = *n;
    if (const auto* n = std::get_if<int16_t>(&v)) count = *n;
    if (const auto* s = std::get_if<std::string>(&v))
        if (IsNumeric(*s)) count = Val(*s);
    if (!(count >= 1)) return 0;  // NaN too
    int32_t present = 0;
    for (const auto& entry : section) {
        const std::string& name = entry.first;
        if (name.size() < 7 || name.size() > 10 || name.compare(0, 6, "Filter") != 0 || name[6] == '0')
            continue;
        int32_t n = 0;
        for (size_t i = 6; i < name.size() && n >= 0; ++i)
            n = name[i] >= '0' && name[i] <= '9' ? 10 * n + (name[i] - '0') : -1;
        if (n <= MaxListedCustomFilters) present = std::max(present, n);
    }
    return std::min(static_cast<int32_t>(std::min<double>(count, MaxListedCustomFilters)), present);
}

cRegistry userFilters(const std::string& section) {
    cRegistry reg;
    reg.setClassKey(HKEY_CURRENT_USER);
    reg.setSectionKey(section);
    return reg;
}

}  // namespace

CustomFilterDialog::CustomFilterDialog() : Form(Name, "Custom Filter", false) {
    makeDialog(4785, 3870);

    lblName = new Label(this, "lblName", "Name:");
    AtTwips(lblName, 60, 120, 795, 255);
    cboName = new ComboBox(this, "cboName", true);
    cboName->setInsertPolicy(QComboBox::NoInsert);
    cboName->setText("New Filter");
    AtTwips(cboName, 780, 60, 2595, 315);
    cmdOK = new CommandButton(this, "cmdOK", "OK");
    AtTwips(cmdOK, 3480, 60, 1275, 375);
    cmdCancel = new CommandButton(this, "cmdCancel", "Cancel");
    AtTwips(cmdCancel, 3480, 480, 1275, 375);
    for (int i = 0; i < CustomFilterCellCount; ++i) {
        const int r = i / 7, c = i % 7;
        TextBox* cell = new TextBox(this, QStringLiteral("txtValue(%1)").arg(i), i == kCentre ? "1" : "0");
        AtTwips(cell, 60 + 480 * c, 480 + 360 * r, 435, 315);
        takeKernelKeys(cell, true);
        cell->onChange = [this, i] { CellChanged(i); };
        txtValue[static_cast<size_t>(i)] = cell;
    }
    lblWeight = new Label(this, "lblWeight", "Weight:");
    AtTwips(lblWeight, 60, 3120, 795, 255);
    txtWeight = new TextBox(this, "txtWeight", "1");
    AtTwips(txtWeight, 840, 3060, 2535, 345);
    takeKernelKeys(txtWeight, false);
    chkAuto = new CheckBox(this, "chkAuto", "Auto-&calc", 0);
    AtTwips(chkAuto, 3480, 3120, 1275, 255);
    lblBase = new Label(this, "lblBase", "Base On:");
    AtTwips(lblBase, 60, 3540, 780, 255);  // room for the caption in the toolkit's font
    cboBaseOn = new ComboBox(this, "cboBaseOn", false);
    AtTwips(cboBaseOn, 840, 3480, 2535, 315);

    setDialogKeys(cmdOK, cmdCancel);
    cboName->onClick = [this] { ChooseStoredFilter(); };
    cboName->onChange = [this] { NameTyped(); };
    cboBaseOn->onClick = [this] { BaseOn(); };
    chkAuto->onClick = [this] { AutoClicked(); };
    cmdOK->onClick = [this] { Accept(); };
    cmdCancel->onClick = [this] { Cancel(); };
}

void CustomFilterDialog::load() {
    outcome_->Cancelled = true;
    struct Preset {
        const char* name;
        int number;
    };
    for (const Preset& p :
         {Preset{"<none>", -1}, Preset{"<reset>", -2}, Preset{"Blur", 1}, Preset{"Blur More", 2},
          Preset{"Soften", 3}, Preset{"Soften More", 4}, Preset{"Sharpen", 5}, Preset{"Sharpen More", 6}}) {
        cboBaseOn->AddItem(p.name);
        cboBaseOn->setItemData(cboBaseOn->ListCount() - 1, p.number);
    }
    cboBaseOn->setListIndex(1);
    cboBaseOn->setListIndex(0);

    // The stored names are read from one copy of their key, taken in one pass over the settings
    // file: a long list opens as quickly as a short one.
    RegistryStore& store = UserRegistry();
    const RegistryKeyPath section = cRegistry::KeyPath(CustomFilterSection);
    std::string unreadable;
    std::map<std::string, RegistryData> stored = store.values(section, unreadable);
    if (!unreadable.empty()) {
        platform().messages->show(ReadFailureMessage(store.displayName(), unreadable));
        return;
    }
    MemoryRegistryStore copy(section, stored);
    cRegistry reg(copy);
    reg.setClassKey(HKEY_CURRENT_USER);
    reg.setSectionKey(CustomFilterSection);
    reg.setValueKey("CustomFilters");
    reg.setValueType(REG_DWORD);
    reg.setDefault(int32_t{0});
    const int32_t count = listedCountOf(reg.Value(), stored);
    stored.clear();
    reg.setDefault(std::string());
    for (int32_t n = 1; n <= count; ++n) {
        reg.setValueKey("Filter" + IntText(n));
        cboName->AddItem(RegistryVariantText(reg.Value()));
        cboName->setItemData(cboName->ListCount() - 1, n);
    }
}

CustomFilterOutcome CustomFilterDialog::Ask(QWidget* owner) {
    unloadForm<CustomFilterDialog>();
    CustomFilterDialog& dialog = form<CustomFilterDialog>();
    const std::shared_ptr<CustomFilterOutcome> outcome = dialog.Outcome();
    dialog.showModal(owner);
    return *outcome;
}

cImageProcessDIB& CustomFilterDialog::ImageProcess() {
    if (!outcome_->ImageProcess) outcome_->ImageProcess = std::make_shared<cImageProcessDIB>(program().rng);
    return *outcome_->ImageProcess;
}

void CustomFilterDialog::ChooseStoredFilter() {
    chosenFilter_ = cboName->ListIndex();
    if (chosenFilter_ >= 0) LoadStoredFilter(cboName->ItemData(chosenFilter_));
}

void CustomFilterDialog::NameTyped() { chosenFilter_ = -1; }

void CustomFilterDialog::LoadStoredFilter(int32_t n) {
    cRegistry reg = userFilters(CustomFilterSectionOf(n));
    if (!reg.KeyExists()) return;
    reg.setValueKey("Weight");
    txtWeight->setText(weightText(reg.Value()));
    reg.setValueKey("Values");
    const RegistryVariant values = reg.Value();
    const auto* bytes = std::get_if<std::vector<uint8_t>>(&values);
    const FilterCells cells = FilterCellsFromBytes(bytes ? *bytes : std::vector<uint8_t>());
    for (int i = 0; i < CustomFilterCellCount; ++i)
        txtValue[static_cast<size_t>(i)]->setText(IntText(cells[static_cast<size_t>(i)]));
}

void CustomFilterDialog::BaseOn() {
    const int index = cboBaseOn->ListIndex();
    if (index < 0) return;
    const int number = cboBaseOn->ItemData(index);
    if (number == -1) return;
    for (int i = 0; i < CustomFilterCellCount; ++i) {
        if (i == kCentre) continue;
        TextBox* cell = txtValue[static_cast<size_t>(i)];
        if (cell->Text() == "0")
            CellChanged(i);
        else
            cell->setText("0");
    }
    txtValue[kCentre]->setText("1");
    txtWeight->setText("1");
    if (number < 0) return;
    cImageProcessDIB& filter = ImageProcess();
    filter.setFilterType(number);
    const int32_t h = filter.FilterArraySize() / 2;
    for (int32_t x = -h; x <= h; ++x)
        for (int32_t y = -h; y <= h; ++y)
            txtValue[static_cast<size_t>((3 + x) * 7 + (3 + y))]->setText(IntText(filter.FilterValue(x, y)));
    txtWeight->setText(IntText(filter.FilterWeight()));
}

void CustomFilterDialog::CellChanged(int i) {
    TextBox* cell = txtValue[static_cast<size_t>(i)];
    if (IsNumeric(cell->Text())) {
        QPalette colours = cell->palette();
        colours.setColor(QPalette::Base,
                         palette().color(Val(cell->Text()) != 0 ? QPalette::Base : QPalette::Button));
        cell->setPalette(colours);
    }
    if (chkAuto->checked()) RecalculateWeight();
}

void CustomFilterDialog::AutoClicked() {
    if (chkAuto->checked()) RecalculateWeight();
}

void CustomFilterDialog::RecalculateWeight() {
    double sum = 0;
    for (TextBox* cell : txtValue)
        if (IsNumeric(cell->Text())) sum = std::nearbyint(sum + Val(cell->Text()));
    txtWeight->setText(IntText(static_cast<long long>(sum)));
}

void CustomFilterDialog::Accept() {
    outcome_->Cancelled = false;
    bool any = false;
    int a = 0, b = 0;
    for (int i = 0; i < CustomFilterCellCount; ++i) {
        if (Val(txtValue[static_cast<size_t>(i)]->Text()) == 0) continue;
        any = true;
        a = std::max(a, std::abs(i / 7 - 3));
        b = std::max(b, std::abs(i % 7 - 3));
    }
    if (!any) {
        platform().messages->show(kBlackMessage, "", MessageIcon::Information);
        return;
    }
    const int h = std::max(a, b);
    if (h == 0) {
        platform().messages->show(kSizeMessage, "", MessageIcon::Information);
        return;
    }
    const int32_t weight = wholeNumberOf(txtWeight->Text());
    if (weight == 0) {
        platform().messages->show(kWeightMessage, "", MessageIcon::Information);
        return;
    }
    cImageProcessDIB& filter = ImageProcess();
    filter.setFilterArraySize(2 * h + 1);
    filter.setFilterWeight(weight);
    for (int x = -h; x <= h; ++x)
        for (int y = -h; y <= h; ++y)
            filter.setFilterValue(
                x, y, wholeNumberOf(txtValue[static_cast<size_t>((3 + x) * 7 + (3 + y))]->Text()));
    // A settings file that cannot be written keeps the filter from being stored, not from being
    // used: after the write message the kernel is taken for this run all the same.
    try {
        SaveStoredFilter(cboName->Text());
    } catch (const CommandError& e) {
        if (e.number() != ErrRegistry) throw;
        RegistryStore& store = UserRegistry();
        const std::string reason = store.lastFailure().empty() ? std::string(e.what()) : store.lastFailure();
        platform().messages->show(WriteFailureMessage(store.displayName(), reason));
    }
    outcome_->Accepted = true;
    windows().unload(QString::fromLatin1(Name));
}

void CustomFilterDialog::Cancel() {
    outcome_->Cancelled = true;
    windows().unload(QString::fromLatin1(Name));
}

void CustomFilterDialog::SaveStoredFilter(const std::string& name) {
    const bool isNew = chosenFilter_ < 0;
    const int32_t n = isNew ? cboName->ListCount() + 1 : cboName->ItemData(chosenFilter_);
    FilterCells cells{};
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = wholeNumberOf(txtValue[i]->Text());
    // The filter's own key first, its name next and the count last: a save that fails part way
    // never lists a filter without its cells.
    cRegistry reg = userFilters(CustomFilterSectionOf(n));
    reg.setValueKey("Weight");
    reg.setValueType(REG_DWORD);
    reg.setValue(wholeNumberOf(txtWeight->Text()));
    reg.setValueKey("Values");
    reg.setValueType(REG_BINARY);
    reg.setValue(FilterCellBytes(cells));
    reg.setSectionKey(CustomFilterSection);
    reg.setValueKey("Filter" + IntText(n));
    reg.setValueType(REG_SZ);
    reg.setValue(name);
    if (isNew) {
        reg.setValueKey("CustomFilters");
        reg.setValueType(REG_DWORD);
        reg.setValue(n);
    }
}

}  // namespace vx
