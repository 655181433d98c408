// The Custom Filter dialog and its filter store, driven through the dialog's controls, on a real
// settings file.
#include "imaging/ui/CustomFilterDialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/cRegistry.h"
#include "imaging/CustomFilterStore.h"
#include "imaging/ui/DialogFixture.h"
#include "support/FileHelpers.h"

using namespace vx;
using namespace vxtest;

namespace {

// Shown when all 49 cells are 0, as after typing 0 over the centre of a reset grid. The tests
// compare the whole text, so the two spaces between its sentences count.
const std::string kBlack =
    "This filter would always cause the output image to be black.  Please enter a value.";
// Shown when nothing but the centre cell is set, which would give a 1 x 1 kernel.
const std::string kSize = "Filters must be at least 3x3 in size.";

// The helpers all work on the one open dialog. A test that needs a reset grid or a freshly read
// name list therefore closes the windows first and lets the next dialog() call open a new one.
struct CustomFilterDialogTest : DialogFixture {
    // Opens the dialog if none is open and otherwise returns the open one, so listed() can run
    // while a test holds a reference to the same dialog.
    static CustomFilterDialog& dialog() { return form<CustomFilterDialog>(); }

    // The grid as texts, row by row.
    static std::vector<std::string> grid(CustomFilterDialog& d) {
        // A cell's index is 7 * row + column, both counted from 0: 24 is the centre (3, 3), 17 is
        // (2, 3) and 48 is the bottom right corner.
        std::vector<std::string> cells;
        for (TextBox* cell : d.txtValue) cells.push_back(cell->Text());
        return cells;
    }
    // Types into a cell as the user does: the old text selected and replaced key by key.
    static void type(TextBox* box, const char* keys) {
        box->setFocus();
        box->selectAll();
        // Backspace empties the box even if keys is empty or starts with a key the box refuses;
        // otherwise the old text would survive. Each key is then checked by the box on its own, so
        // the result can be shorter than keys.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
    }
    // FAIL() returns from the function it stands in, so this helper has to be void. It ends only
    // the helper: the calling test is marked failed but goes on with the old selection.
    static void chooseBase(CustomFilterDialog& d, const std::string& name) {
        for (int i = 0; i < d.cboBaseOn->ListCount(); ++i)
            if (d.cboBaseOn->List(i) == name) return d.cboBaseOn->setListIndex(i);
        FAIL() << "no preset " << name;
    }
    // Choosing a stored name loads that filter into the grid and the weight box, so cells must be
    // typed after this call, not before it.
    static void chooseName(CustomFilterDialog& d, const std::string& name) {
        for (int i = 0; i < d.cboName->ListCount(); ++i)
            if (d.cboName->List(i) == name) return d.cboName->setListIndex(i);
        FAIL() << "no stored filter " << name;
    }
    // Stores a filter through a new dialog: one cell set, the weight as typed, OK.
    void store(const std::string& name, int cell, const char* value, const char* weight) {
        // A new dialog starts from the reset grid, so the stored filter has the given cell and the
        // centre's 1. With any cell other than 24 set to a nonzero value, that is enough to pass
        // the size check.
        closeWindows();
        CustomFilterDialog& d = dialog();
        d.cboName->setText(name);
        type(d.txtValue[cell], value);
        type(d.txtWeight, weight);
        d.cmdOK->press();
        // A dialog still open means OK refused the filter. The assertion leaves only this helper,
        // and the name in its message tells which of several calls failed.
        ASSERT_FALSE(isOpen<CustomFilterDialog>()) << name;
    }
    // Reads the list of the open dialog if there is one. The list is filled when the dialog opens,
    // so changes made to the registry since then show only after closeWindows().
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        CustomFilterDialog& d = dialog();
        for (int i = 0; i < d.cboName->ListCount(); ++i) names.push_back(d.cboName->List(i));
        return names;
    }
    // Reads through the fixture's own store, past the dialog. The variant holds the type that was
    // stored: int32_t for a number, std::string for text and a byte vector for binary data, so
    // comparisons check the type as well as the value.
    RegistryVariant read(const std::string& section, const std::string& name) {
        cRegistry reg(*registry);
        reg.setClassKey(HKEY_CURRENT_USER);
        reg.setSectionKey(section);
        reg.setValueKey(name);
        return reg.Value();
    }
};

}  // namespace

TEST_F(CustomFilterDialogTest, OpensResetWithItsPresetsAndNoStoredFilters) {
    CustomFilterDialog& d = dialog();
    EXPECT_EQ(d.Caption(), "Custom Filter");
    // Cancelled starts out true, so a dialog that is closed before OK is pressed counts as
    // cancelled.
    EXPECT_TRUE(d.Cancelled());
    EXPECT_EQ(d.cboName->Text(), "New Filter");
    EXPECT_EQ(d.cboName->ListCount(), 0);
    // Text and item data are joined into one string, so a single comparison covers the order, the
    // names and the numbers. The two entries that are not kernels have negative numbers.
    std::vector<std::string> presets;
    for (int i = 0; i < d.cboBaseOn->ListCount(); ++i)
        presets.push_back(d.cboBaseOn->List(i) + " " + std::to_string(d.cboBaseOn->ItemData(i)));
    EXPECT_EQ(presets,
              (std::vector<std::string>{"<none> -1", "<reset> -2", "Blur 1", "Blur More 2", "Soften 3",
                                        "Soften More 4", "Sharpen 5", "Sharpen More 6"}));
    EXPECT_EQ(d.cboBaseOn->Text(), "<none>");
    // The reset grid is the identity kernel: 1 in the centre, 0 elsewhere and a weight of 1, which
    // leaves a picture as it is.
    std::vector<std::string> reset(49, "0");
    reset[24] = "1";
    EXPECT_EQ(grid(d), reset);
    EXPECT_EQ(d.txtWeight->Text(), "1");
    EXPECT_EQ(d.txtValue[48]->objectName(), "txtValue(48)");
    // Zero cells show the button face, the others the window background.
    EXPECT_EQ(d.txtValue[0]->palette().color(QPalette::Base), d.palette().color(QPalette::Button));
    EXPECT_EQ(d.txtValue[24]->palette().color(QPalette::Base), d.palette().color(QPalette::Base));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_FALSE(QFileInfo::exists(settingsPath())) << "opening writes nothing";
}

TEST_F(CustomFilterDialogTest, BaseOnFillsThePresets) {
    // Every preset fits the centre 5 x 5; the 3 x 3 ones have a border of zeros there. The weight
    // is the sum of the cells, for example 16 * 1 + 8 * 2 + 12 = 44 for "Soften More" and 15 - 8 =
    // 7 for "Sharpen".
    struct Case {
        const char* name;
        std::vector<std::string> centre5x5;  // rows 1..5, columns 1..5 of the grid
        const char* weight;
    };
    const std::vector<std::string> blur3 = {"0", "0", "0", "0", "0", "0", "1", "1", "1", "0", "0", "1", "1",
                                            "1", "0", "0", "1", "1", "1", "0", "0", "0", "0", "0", "0"};
    const Case cases[] = {
        {"Blur", blur3, "9"},
        {"Soften",
         {"0", "0", "0", "0", "0", "0", "1", "1", "1", "0", "0", "1", "4",
          "1", "0", "0", "1", "1", "1", "0", "0", "0", "0", "0", "0"},
         "12"},
        {"Soften More",
         {"1", "1", "1", "1", "1", "1", "2", "2", "2", "1", "1", "2", "12",
          "2", "1", "1", "2", "2", "2", "1", "1", "1", "1", "1", "1"},
         "44"},
        {"Sharpen",
         {"0",  "0", "0", "0",  "0",  "0",  "-1", "-1", "-1", "0", "0", "-1", "15",
          "-1", "0", "0", "-1", "-1", "-1", "0",  "0",  "0",  "0", "0", "0"},
         "7"},
        {"Sharpen More",
         {"0",  "0", "0", "0", "0",  "0", "0", "-1", "0", "0", "0", "-1", "5",
          "-1", "0", "0", "0", "-1", "0", "0", "0",  "0", "0", "0", "0"},
         "1"},
        {"Blur More", std::vector<std::string>(25, "1"), "25"},
    };
    CustomFilterDialog& d = dialog();
    for (const Case& c : cases) {
        chooseBase(d, "Soften More");  // a larger kernel first: the reset clears what it left
        chooseBase(d, c.name);
        std::vector<std::string> centre;
        // Leaves out the outer ring of the 7 x 7 grid: (1, 1) is cell 8, (3, 3) is cell 24 and (5,
        // 5) is cell 40.
        for (int r = 1; r <= 5; ++r)
            for (int col = 1; col <= 5; ++col) centre.push_back(d.txtValue[7 * r + col]->Text());
        EXPECT_EQ(centre, c.centre5x5) << c.name;
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(d.txtValue[i]->Text(), "0") << c.name << " top row";
            EXPECT_EQ(d.txtValue[7 * i]->Text(), "0") << c.name << " left column";
        }
        EXPECT_EQ(d.txtWeight->Text(), c.weight) << c.name;
    }
    // "Blur More" ran last and left 1 in cell 16 and 25 as the weight, so the 0 and the 1 below
    // can only come from the reset.
    chooseBase(d, "<reset>");
    EXPECT_EQ(d.txtValue[24]->Text(), "1");
    EXPECT_EQ(d.txtValue[16]->Text(), "0");
    EXPECT_EQ(d.txtWeight->Text(), "1");
}

TEST_F(CustomFilterDialogTest, GridRowsAreTheKernelsColumnOffsets) {
    // The grid is the kernel transposed: cell (r, c) is K(r - 3, c - 3).
    CustomFilterDialog& d = dialog();
    type(d.txtValue[3 * 7 + 4], "5");   // K(0, 1)
    type(d.txtValue[2 * 7 + 3], "-2");  // K(-1, 0)
    type(d.txtWeight, "3");
    d.cmdOK->press();
    // The outcome is reached through a handle that stays valid after the dialog has closed, so the
    // kernel can be examined once the window is gone.
    const auto outcome = d.Outcome();
    ASSERT_FALSE(isOpen<CustomFilterDialog>());
    cImageProcessDIB& k = *outcome->ImageProcess;
    // Cells 25 and 17 both touch the centre, so 3 x 3 is enough to hold them.
    EXPECT_EQ(k.FilterArraySize(), 3);
    EXPECT_EQ(k.FilterValue(0, 1), 5);
    EXPECT_EQ(k.FilterValue(-1, 0), -2);
    // If rows and columns were swapped, the 5 typed into row 3, column 4 would turn up here, at
    // K(1, 0).
    EXPECT_EQ(k.FilterValue(1, 0), 0);
    // The centre was not typed into and keeps the 1 of the reset grid.
    EXPECT_EQ(k.FilterValue(0, 0), 1);
    EXPECT_EQ(k.FilterWeight(), 3);
}

TEST_F(CustomFilterDialogTest, OkRefusesFiltersThatCannotWork) {
    CustomFilterDialog& d = dialog();
    // With the centre at 0 the whole grid is 0, which gives the first message. The 7 typed next
    // leaves one lone cell and gives the second.
    type(d.txtValue[24], "0");
    d.cmdOK->press();
    type(d.txtValue[24], "7");
    d.cmdOK->press();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{kBlack, kSize}));
    for (const auto& m : fake.messages.shown) {
        EXPECT_EQ(m.title, "");
        EXPECT_EQ(m.icon, MessageIcon::Information);
    }
    EXPECT_TRUE(isOpen<CustomFilterDialog>());
    EXPECT_EQ(d.txtValue[24]->Text(), "7") << "the contents stay";
    EXPECT_FALSE(d.Cancelled()) << "OK was pressed";
    EXPECT_FALSE(QFileInfo::exists(settingsPath()));
    // Taken before the close so that the state can still be read afterwards. Cancelled alone does
    // not say that a kernel exists: here it is false although both presses were refused.
    const auto outcome = d.Outcome();
    d.close();  // the close box keeps Cancelled as it was
    EXPECT_FALSE(outcome->Cancelled);
}

// The side is twice the largest row or column distance of a nonzero cell from the centre, plus 1.
// Cell 10 is (1, 3), two rows from the centre, so the side is 2 * 2 + 1 = 5.
TEST_F(CustomFilterDialogTest, TheKernelSideFollowsTheOutermostCell) {
    struct Case {
        std::vector<std::pair<int, const char*>> cells;
        int side;
        int x, y, value;  // one kernel entry to check
    };
    // The last case sets the centre to 0 and keeps only the corner cell 48. It shows that the size
    // depends on the outermost cell and that a centre of 0 is accepted.
    const Case cases[] = {
        {{{6, "9"}}, 7, -3, 3, 9},               // row 0, column 6
        {{{16, "2"}, {32, "-3"}}, 3, 1, 1, -3},  // only the centre 3 x 3
        {{{10, "4"}}, 5, -2, 0, 4},              // row 1, column 3
        {{{48, "1"}, {24, "0"}}, 7, 3, 3, 1},    //
    };
    for (const Case& c : cases) {
        closeWindows();
        CustomFilterDialog& d = dialog();
        for (const auto& [cell, text] : c.cells) type(d.txtValue[cell], text);
        // Fetched before OK is pressed and read after the dialog has closed: the same outcome
        // object is filled in by the press.
        const auto outcome = d.Outcome();
        d.cmdOK->press();
        ASSERT_FALSE(isOpen<CustomFilterDialog>());
        ASSERT_TRUE(outcome->ImageProcess);
        EXPECT_EQ(outcome->ImageProcess->FilterArraySize(), c.side);
        EXPECT_EQ(outcome->ImageProcess->FilterValue(c.x, c.y), c.value);
        EXPECT_FALSE(outcome->Cancelled);
    }
}

TEST_F(CustomFilterDialogTest, FiltersAreStoredAndLoadedBack) {
    store("Edge", 17, "-12", "-3");
    // The count and the names share one section, while each filter's weight and cells have a
    // section of their own, chosen by the filter's number. Numbers start at 1.
    EXPECT_EQ(read(CustomFilterSection, "CustomFilters"), RegistryVariant(int32_t{1}));
    EXPECT_EQ(read(CustomFilterSection, "Filter1"), RegistryVariant(std::string("Edge")));
    EXPECT_EQ(read(CustomFilterSectionOf(1), "Weight"), RegistryVariant(int32_t{-3}));
    // The variant needs a name of its own because bytes is a reference into it; taken from a
    // temporary, the reference would dangle after this statement.
    const RegistryVariant values = read(CustomFilterSectionOf(1), "Values");
    const auto& bytes = std::get<std::vector<uint8_t>>(values);
    ASSERT_EQ(bytes.size(), 99u) << "98 stored bytes and the zero a read adds";
    // Each of the 49 cells takes two bytes, a sign (1 for negative) and then the magnitude. Cell
    // 17 holds -12, so bytes 34 and 35 are 1 and 12; the centre, cell 24, starts at byte 48.
    EXPECT_EQ(bytes[34], 1);
    EXPECT_EQ(bytes[35], 12);
    EXPECT_EQ(bytes[48], 0);
    EXPECT_EQ(bytes[49], 1) << "the centre";
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 0);

    closeWindows();
    CustomFilterDialog& d = dialog();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Edge"}));
    // The item data is the filter's number in the store, one more than its place in the list.
    EXPECT_EQ(d.cboName->ItemData(0), 1);
    chooseName(d, "Edge");
    EXPECT_EQ(d.txtValue[17]->Text(), "-12");
    EXPECT_EQ(d.txtValue[24]->Text(), "1");
    // Auto-calc is off in a new dialog, so the stored weight is shown, although the cells add up
    // to -11.
    EXPECT_EQ(d.txtWeight->Text(), "-3");
    EXPECT_TRUE(isOpen<CustomFilterDialog>()) << "loading only fills the grid";

    // With Auto-calc a load shows the sum of the cells.
    closeWindows();
    CustomFilterDialog& e = dialog();
    // Switching Auto-calc on works out the weight at once: the reset grid sums to 1. After the
    // load the sum 1 - 12 = -11 takes the place of the stored -3.
    e.chkAuto->setValue(1);
    EXPECT_EQ(e.txtWeight->Text(), "1");
    chooseName(e, "Edge");
    EXPECT_EQ(e.txtWeight->Text(), "-11");
}

TEST_F(CustomFilterDialogTest, SavingKeepsOrExtendsTheList) {
    store("A", 10, "1", "2");
    store("B", 11, "2", "3");
    store("C", 12, "3", "4");
    closeWindows();
    CustomFilterDialog& d = dialog();
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B", "C"}));
    // The chosen name is left as it is, so OK writes back to number 2: the count stays 3 and only
    // B's data changes.
    chooseName(d, "B");
    type(d.txtValue[11], "7");
    d.cmdOK->press();
    EXPECT_EQ(read(CustomFilterSection, "CustomFilters"), RegistryVariant(int32_t{3}));
    EXPECT_EQ(read(CustomFilterSection, "Filter2"), RegistryVariant(std::string("B")));
    const auto bytes = std::get<std::vector<uint8_t>>(read(CustomFilterSectionOf(2), "Values"));
    // The magnitude of cell 11 is at byte 2 * 11 + 1 = 23.
    EXPECT_EQ(bytes[23], 7);

    closeWindows();
    CustomFilterDialog& e = dialog();
    chooseName(e, "C");
    // The grid keeps what was loaded from C, so filter 4 is a copy of C under the new name: byte
    // 25 is the magnitude of cell 12, which is 3. C itself stays at number 3.
    e.cboName->setText("D");  // a typed name is a new filter
    e.cmdOK->press();
    EXPECT_EQ(read(CustomFilterSection, "CustomFilters"), RegistryVariant(int32_t{4}));
    EXPECT_EQ(read(CustomFilterSection, "Filter4"), RegistryVariant(std::string("D")));
    EXPECT_EQ(read(CustomFilterSection, "Filter3"), RegistryVariant(std::string("C")));
    EXPECT_EQ(std::get<std::vector<uint8_t>>(read(CustomFilterSectionOf(4), "Values"))[25], 3);
}

// These names would change if percent signs were expanded as variables, if commas split a value or
// if the UTF-8 bytes were converted on the way to the file and back.
TEST_F(CustomFilterDialogTest, ANewRunListsTheSavedNamesUnchanged) {
    store("%HOME%", 10, "1", "1");
    store("50% blur", 11, "1", "1");
    store("caf\xc3\xa9, tea", 12, "1", "1");
    closeWindows();
    // The new store has nothing in memory from the saves above, so the names have to come from the
    // file.
    restartRegistry();
    EXPECT_EQ(listed(), (std::vector<std::string>{"%HOME%", "50% blur", "caf\xc3\xa9, tea"}));
}

TEST_F(CustomFilterDialogTest, OkRefusesAWeightOfZeroAndStaysOpen) {
    struct Case {
        const char* what;
        const char* weight;  // typed; null: Auto-calc on
    };
    // An edge kernel: centre 8, -1 all around, whose cells sum to 0.
    const int ring[] = {16, 17, 18, 23, 25, 30, 31, 32};
    // A lone minus and an empty box are not numbers and count as a weight of 0, so they get the
    // same message as a typed 0.
    for (const Case& c : {Case{"typed 0", "0"}, Case{"a lone minus", "-"}, Case{"empty", ""},
                          Case{"Auto-calc on an edge kernel", nullptr}}) {
        SCOPED_TRACE(c.what);
        closeWindows();
        fake.messages.shown.clear();
        CustomFilterDialog& d = dialog();
        d.cboName->setText("Edge");
        type(d.txtValue[24], "8");
        for (const int cell : ring) type(d.txtValue[cell], "-1");
        if (c.weight) {
            type(d.txtWeight, c.weight);
        } else {
            // The weight is not typed here but follows from the cells, so this has to come after
            // the grid is filled for the sum to be the final one.
            d.chkAuto->setValue(1);
            ASSERT_EQ(d.txtWeight->Text(), "0");
        }
        const auto outcome = d.Outcome();
        d.cmdOK->press();
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text, "The weight must not be 0.  Please enter a weight.");
        EXPECT_EQ(fake.messages.shown[0].icon, MessageIcon::Information);
        EXPECT_TRUE(isOpen<CustomFilterDialog>());
        // Accepted is what tells a refused OK from a successful one, and the kernel stays null
        // until then.
        EXPECT_FALSE(outcome->Accepted);
        EXPECT_FALSE(outcome->ImageProcess) << "no kernel is configured";
        EXPECT_FALSE(QFileInfo::exists(settingsPath())) << "nothing is stored";
        EXPECT_EQ(d.txtValue[24]->Text(), "8") << "the contents stay";

        // A weight other than 0 is taken.
        d.chkAuto->setValue(0);
        type(d.txtWeight, "1");
        d.cmdOK->press();
        EXPECT_FALSE(isOpen<CustomFilterDialog>());
        ASSERT_TRUE(outcome->Accepted);
        EXPECT_EQ(outcome->ImageProcess->FilterWeight(), 1);
        EXPECT_EQ(outcome->ImageProcess->FilterValue(0, 0), 8);
        // The accepted OK has written the file. It must be gone before the next case, which checks
        // that a refusal leaves no file behind.
        QFile::remove(settingsPath());
    }
}

// Saving and applying are separate: a failed save is reported, but OK still closes the dialog and
// hands over the kernel.
TEST_F(CustomFilterDialogTest, ASettingsFileThatCannotBeWrittenStillAppliesTheKernel) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> spoil;
        // An empty loadMessage means the file can still be read, so opening the dialog shows
        // nothing and only the save fails. In the other two cases both steps report.
        std::string loadMessage, writeMessage;
    };
    const Case cases[] = {
        {"read-only",
         [](const QString& path) {
             QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         },
         "", WriteFailureMessage("registry.ini", "it is read-only")},
        {"too large",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::Append));
             // 17 MiB of filler takes the file past the 16 MiB limit named in the expected
             // messages.
             file.write(QByteArray(17 * 1024 * 1024, ';'));
         },
         ReadFailureMessage("registry.ini", "it is larger than 16 MiB"),
         WriteFailureMessage("registry.ini", "it is larger than 16 MiB")},
        {"a folder",
         [](const QString& path) {
             QFile::remove(path);
             QDir().mkpath(path);
         },
         ReadFailureMessage("registry.ini", "it is a folder"),
         WriteFailureMessage("registry.ini", "it is a folder")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case: write access comes back first, then the file or the folder is
        // removed. Whichever of the two calls does not fit simply fails, and store() then starts
        // from a clean path.
        QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(settingsPath());
        QDir().rmdir(settingsPath());
        store("Kept", 10, "5", "5");
        c.spoil(settingsPath());
        const QByteArray before = contentsOf(settingsPath());
        closeWindows();
        // Cleared before the dialog opens, because opening is what brings up the load message.
        fake.messages.shown.clear();
        CustomFilterDialog& d = dialog();
        d.cboName->setText("New one");
        type(d.txtValue[30], "4");
        type(d.txtWeight, "3");
        const auto outcome = d.Outcome();
        d.cmdOK->press();
        std::vector<std::string> expected;
        // The order matters: the load message comes on opening, the write message on OK.
        if (!c.loadMessage.empty()) expected.push_back(c.loadMessage);
        expected.push_back(c.writeMessage);
        EXPECT_EQ(shownTexts(), expected);
        EXPECT_FALSE(isOpen<CustomFilterDialog>()) << "closed as OK closes";
        EXPECT_FALSE(outcome->Cancelled);
        EXPECT_TRUE(outcome->Accepted);
        ASSERT_TRUE(outcome->ImageProcess);
        EXPECT_EQ(outcome->ImageProcess->FilterArraySize(), 3);
        EXPECT_EQ(outcome->ImageProcess->FilterValue(1, -1), 4);  // row 4, column 2
        EXPECT_EQ(outcome->ImageProcess->FilterWeight(), 3);
        // The old content has to survive byte for byte, so a failed save must not leave a partly
        // written file.
        EXPECT_EQ(contentsOf(settingsPath()), before) << "nothing is stored";
    }
    QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(CustomFilterDialogTest, ANewDialogReadsTheStoreOnceHoweverManyNamesItLists) {
    // The program's registry, counting the passes over it.
    struct CountingRegistry : MemoryRegistryStore {
        int passes = 0;
        // Set while the base class reads a whole key. Should that read call value() itself, those
        // calls belong to the pass already counted.
        bool inPass = false;
        std::optional<RegistryData> value(const RegistryKeyPath& key, const std::string& name) override {
            if (!inPass) ++passes;
            return MemoryRegistryStore::value(key, name);
        }
        std::map<std::string, RegistryData> values(const RegistryKeyPath& key,
                                                   std::string& failure) override {
            ++passes;
            inPass = true;
            auto found = MemoryRegistryStore::values(key, failure);
            inPass = false;
            return found;
        }
    } counting;
    cRegistry reg(counting);
    reg.setClassKey(HKEY_CURRENT_USER);
    reg.setSectionKey(CustomFilterSection);
    // The type is set before the values because setValue() stores under the type in force. It is
    // switched to REG_DWORD for the count.
    reg.setValueType(REG_SZ);
    std::vector<std::string> names;
    for (int n = 1; n <= 300; ++n) {
        names.push_back("filter " + std::to_string(n));
        reg.setValueKey("Filter" + std::to_string(n));
        reg.setValue(names.back());
    }
    reg.setValueKey("CustomFilters");
    reg.setValueType(REG_DWORD);
    reg.setValue(int32_t{300});
    setUserRegistry(&counting);
    // Filling the store may have read from it, so counting starts only now, just before listed()
    // opens the dialog.
    counting.passes = 0;
    EXPECT_EQ(listed(), names);
    EXPECT_EQ(counting.passes, 1);
    // The dialog is closed and the fixture's registry put back before the local store goes out of
    // scope, so nothing is left pointing at it.
    closeWindows();
    setUserRegistry(registry.get());
}

TEST_F(CustomFilterDialogTest, StoredCountsAreHeldToTheCapAndToTheNamesPresent) {
    cRegistry reg(*registry);
    reg.setClassKey(HKEY_CURRENT_USER);
    reg.setSectionKey(CustomFilterSection);
    reg.setValueType(REG_SZ);
    for (const char* name : {"A", "B"}) {
        reg.setValueKey(std::string("Filter") + (name[0] == 'A' ? "1" : "2"));
        reg.setValue(std::string(name));
    }
    struct Case {
        int32_t type;
        RegistryVariant count;
        std::vector<std::string> listed;
    };
    const std::vector<std::string> both{"A", "B"};
    // A count given as text is cut to a whole number, so "1.9" lists one name, not two. Counts out
    // of range are held to the limits, and text that is no number counts as 0. Numbers past the
    // last stored name add no empty entries.
    const Case cases[] = {
        {REG_SZ, std::string("1e300"), both},      {REG_SZ, std::string("-1e300"), {}},
        {REG_SZ, std::string("1.9"), {"A"}},       {REG_SZ, std::string("2.5"), both},
        {REG_SZ, std::string("1e10"), both},       {REG_SZ, std::string("two"), {}},
        {REG_DWORD, int32_t{9999}, both},          {REG_DWORD, int32_t{2147483647}, both},
        {REG_DWORD, int32_t{-2147483647 - 1}, {}}, {REG_DWORD, int32_t{1}, {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RegistryVariantText(c.count));
        reg.setValueKey("CustomFilters");
        reg.setValueType(c.type);
        reg.setValue(c.count);
        closeWindows();
        EXPECT_EQ(listed(), c.listed);
        EXPECT_TRUE(fake.messages.shown.empty());
    }
    // The count as another writer's file holds it.
    reg.setValueType(REG_SZ);
    reg.setValue(std::string("1e300"));
    // The file keeps the count as the text that was given, after the type number of REG_SZ, which
    // is 1. The cap applies when the list is read, not when the value is stored.
    EXPECT_TRUE(contentsOf(settingsPath()).contains("vCustomFilters=1:1e300"));

    // Beyond the cap only the first 9,999 are listed, whatever the count.
    MemoryRegistryStore many;
    cRegistry m(many);
    m.setClassKey(HKEY_CURRENT_USER);
    m.setSectionKey(CustomFilterSection);
    m.setValueType(REG_SZ);
    // Two names more than the cap, so a list of 9,999 shows the cap at work and not a lack of
    // names.
    for (int n = 1; n <= 10001; ++n) {
        m.setValueKey("Filter" + std::to_string(n));
        m.setValue("f" + std::to_string(n));
    }
    m.setValueKey("CustomFilters");
    m.setValue(std::string("1e300"));
    setUserRegistry(&many);
    closeWindows();
    const std::vector<std::string> names = listed();
    ASSERT_EQ(names.size(), 9999u);
    EXPECT_EQ(names.back(), "f9999");
    // The index counts from 0 and the filter numbers from 1, so the last entry, 9998, is filter
    // 9999.
    EXPECT_EQ(dialog().cboName->ItemData(9998), 9999);
    closeWindows();
    setUserRegistry(registry.get());
}

TEST_F(CustomFilterDialogTest, SettingsFilesThatCannotBeReadListNothing) {
    store("One", 10, "5", "5");
    {
        // The inner block closes the file at its end, so all of the filler is on disk before the
        // dialog reads it.
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(QByteArray(17 * 1024 * 1024, ';'));
    }
    closeWindows();
    fake.messages.shown.clear();
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(shownTexts(),
              (std::vector<std::string>{ReadFailureMessage("registry.ini", "it is larger than 16 MiB")}));

    // A count below 0 lists nothing; names missing from the count read as empty entries.
    QFile::remove(settingsPath());
    cRegistry reg(*registry);
    reg.setClassKey(HKEY_CURRENT_USER);
    reg.setSectionKey(CustomFilterSection);
    reg.setValueKey("CustomFilters");
    reg.setValueType(REG_DWORD);
    // Setting the count writes a new, small file in place of the oversized one, so this case is
    // about the count and no read failure is reported.
    reg.setValue(int32_t{-2});
    closeWindows();
    fake.messages.shown.clear();
    EXPECT_TRUE(listed().empty());
    // The value name and REG_DWORD are still in force from above, so only the number changes.
    reg.setValue(int32_t{2});
    reg.setValueKey("Filter2");
    reg.setValueType(REG_SZ);
    reg.setValue(std::string("Second"));
    closeWindows();
    // Filter1 has no name but still takes its place, which keeps "Second" on number 2.
    EXPECT_EQ(listed(), (std::vector<std::string>{"", "Second"}));
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(CustomFilterDialogTest, ShortOrForeignStoredValuesLoadLeniently) {
    cRegistry reg(*registry);
    reg.setClassKey(HKEY_CURRENT_USER);
    reg.setSectionKey(CustomFilterSectionOf(1));
    reg.setValueKey("Values");
    reg.setValueType(REG_BINARY);
    // The pairs are (1, 9) and (0, 8), so the first two cells become -9 and 8.
    reg.setValue(std::vector<uint8_t>{1, 9, 0, 8});  // two cells only
    reg.setValueKey("Weight");
    reg.setValueType(REG_SZ);
    reg.setValue(std::string("heavy"));
    reg.setSectionKey(CustomFilterSection);
    reg.setValueKey("Filter1");
    // REG_SZ is still in force from the weight, so the name is stored as text.
    reg.setValue(std::string("Short"));
    reg.setValueKey("CustomFilters");
    reg.setValueType(REG_DWORD);
    reg.setValue(int32_t{1});
    CustomFilterDialog& d = dialog();
    chooseName(d, "Short");
    EXPECT_EQ(d.txtValue[0]->Text(), "-9");
    EXPECT_EQ(d.txtValue[1]->Text(), "8");
    EXPECT_EQ(d.txtValue[2]->Text(), "0");
    // The centre would be 1 if the reset grid showed through; cells missing from the stored data
    // load as 0 instead.
    EXPECT_EQ(d.txtValue[24]->Text(), "0");
    EXPECT_EQ(d.txtWeight->Text(), "") << "a weight that is not a number";
}

TEST_F(CustomFilterDialogTest, CellsTakeOnlyDigitsMinusAndBackspaceWithinAByte) {
    CustomFilterDialog& d = dialog();
    d.show();
    struct Case {
        const char* keys;
        const char* text;
    };
    // Each key is judged by the text it would produce: the 6 of "256" is refused because 256 is
    // above 255, which leaves "25". Letters and the point are dropped, and a minus is taken in the
    // middle too.
    for (const Case& c : {Case{"a1-b2", "1-2"}, Case{"256", "25"}, Case{"-255", "-25"}, Case{"255", "255"},
                          Case{"1.5", "15"}, Case{"9999", "999"}}) {
        // The case that expects "999" is meant for the weight box, since 999 is too large for a
        // cell. Comparing with a std::string compares the characters, not the pointers.
        TextBox* cell = c.text == std::string("999") ? d.txtWeight : d.txtValue[3];
        type(cell, c.keys);
        EXPECT_EQ(cell->Text(), c.text) << c.keys;
    }
    type(d.txtValue[3], "12");
    QTest::keyClick(d.txtValue[3], Qt::Key_Backspace);
    EXPECT_EQ(d.txtValue[3]->Text(), "1");
    // A paste is held to the same rule.
    d.txtValue[3]->selectAll();
    // A paste is taken or refused as a whole: 300 is too large, so the selected "1" stays, whereas
    // typing the same digits would have left "30".
    d.txtValue[3]->insert("300");
    EXPECT_EQ(d.txtValue[3]->Text(), "1");
    // The weight box takes any three digits and "-".
    type(d.txtWeight, "x-7");
    EXPECT_EQ(d.txtWeight->Text(), "-7");
}

TEST_F(CustomFilterDialogTest, AutoCalcKeepsTheWeightAtTheSumOfTheCells) {
    CustomFilterDialog& d = dialog();
    d.show();
    type(d.txtValue[0], "5");
    EXPECT_EQ(d.txtWeight->Text(), "1") << "not while Auto-calc is off";
    QTest::mouseClick(d.chkAuto, Qt::LeftButton);
    // 5 in cell 0 and the centre's 1; switching Auto-calc on takes in cells typed earlier.
    EXPECT_EQ(d.txtWeight->Text(), "6");
    type(d.txtValue[1], "-20");
    // 5 + 1 - 20 = -14, without another click on the box.
    EXPECT_EQ(d.txtWeight->Text(), "-14");
    type(d.txtValue[1], "-");
    EXPECT_EQ(d.txtWeight->Text(), "6") << "a cell that is not a number counts nothing";
    EXPECT_EQ(d.txtValue[0]->palette().color(QPalette::Base), d.palette().color(QPalette::Base));
    type(d.txtValue[0], "0");
    EXPECT_EQ(d.txtValue[0]->palette().color(QPalette::Base), d.palette().color(QPalette::Button));
}

TEST_F(CustomFilterDialogTest, EnterPressesOkAndEscCancel) {
    CustomFilterDialog& d = dialog();
    d.show();
    type(d.txtValue[17], "3");
    // Fetched while the dialog is open, because the key press below closes it.
    auto outcome = d.Outcome();
    QTest::keyClick(d.txtValue[17], Qt::Key_Escape);
    EXPECT_FALSE(isOpen<CustomFilterDialog>());
    EXPECT_TRUE(outcome->Cancelled);
    EXPECT_FALSE(outcome->ImageProcess) << "cancel configures nothing";

    CustomFilterDialog& e = dialog();
    e.show();
    type(e.txtValue[17], "3");
    outcome = e.Outcome();
    // The focus is in a grid cell, so this shows that Enter reaches OK from there and is not taken
    // by the text box.
    QTest::keyClick(e.txtValue[17], Qt::Key_Return);
    EXPECT_FALSE(isOpen<CustomFilterDialog>());
    EXPECT_FALSE(outcome->Cancelled);
    EXPECT_EQ(outcome->ImageProcess->FilterValue(-1, 0), 3);
}

TEST_F(CustomFilterDialogTest, AskShowsANewDialogModally) {
    // Ask() blocks until the dialog closes, so the steps are queued first and run inside its event
    // loop. They have to end by closing the dialog, or Ask() would go on waiting.
    QTimer::singleShot(0, [] {
        CustomFilterDialog& d = form<CustomFilterDialog>();
        EXPECT_TRUE(d.isModal());
        chooseBase(d, "Sharpen");
        d.cboName->setText("Sharp");
        d.cmdOK->press();
    });
    const CustomFilterOutcome outcome = CustomFilterDialog::Ask(nullptr);
    EXPECT_FALSE(outcome.Cancelled);
    ASSERT_TRUE(outcome.ImageProcess);
    EXPECT_EQ(outcome.ImageProcess->FilterValue(0, 0), 15);
    EXPECT_EQ(outcome.ImageProcess->FilterWeight(), 7);
    // Opens another dialog, whose list shows that OK under Ask() also stored the filter.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Sharp"}));
}
