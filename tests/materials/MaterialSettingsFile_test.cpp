// The material settings file: every field of materials 0 to 40 back bit for bit, loads that change
// nothing unless all 984 values read, and saves that keep the earlier file when they fail.
#include "materials/MaterialSettingsFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "files/MaterialSettingsBlock.h"
#include "files/ModelFiles.h"
#include "support/CaseNames.h"
#include "support/FakePlatform.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own filled store,
// an empty message list and its own path.
class MaterialSettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fill numbers the fields in file order, 24 to a material: material 0's Ns is 1000.5
        // and its illum 1002. With 1 as the second argument the numbers start from 6000 instead,
        // so the two fills can be told apart.
        fillModel(*store, 0, 0, 0, 0, 0);
        path = makeTempDir("materials") + "/materialsettings.txt";
    }
    // Values that 15 digits do not give back.
    void storeAwkwardValues() {
        MaterialRecord& m = store->material(3);
        m.Ns = 1.0 / 3;
        m.d = 0.1 + 0.2;
        m.Kd[1] = 2.0 / 3;
        m.Tf[2] = -1e-300 / 7;
        m.amb_amt = 123456789.123456789;
        // The smallest double above zero, placed in the last material the file covers.
        store->material(40).spec_amt = 5e-324;
    }

    std::unique_ptr<ModelStore> store = std::make_unique<ModelStore>();
    FakeMessages messages;
    std::string path;
};

}  // namespace

TEST_F(MaterialSettingsFileTest, SaveThenOpenGivesBackEveryFieldBitForBitButTheNames) {
    storeAwkwardValues();
    ASSERT_EQ(SaveMaterialSettingsFile(*store, path, messages), FileOutcome::Done);
    const std::vector<std::string> lines = linesOf(contentsOf(QString::fromStdString(path)).toStdString());
    // 41 materials of 24 values, one to a line. The assertion stops the test here because the
    // lines are indexed below.
    ASSERT_EQ(lines.size(), 984u);
    // Material 0's block in the file's order, short values as print items.
    EXPECT_EQ(lines[0], " 1000.5 ");                   // Ns
    EXPECT_EQ(lines[2], " 1002 ");                     // illum
    EXPECT_EQ(lines[20], " " + IntText(store->material(0).UseMapBump) + " ");
    EXPECT_EQ(lines[21], " " + IntText(store->material(0).UseMapKd) + " ");
    EXPECT_EQ(lines[3 * 24], " 0.3333333333333333 ");  // material 3's Ns needs 16 digits, d 17
    EXPECT_EQ(lines[3 * 24 + 1], " 0.30000000000000004 ");

    auto read = std::make_unique<ModelStore>();
    // The target starts with different numbers, so a field that the load skipped would still hold
    // its 6000-series value and fail the comparison at the end.
    fillModel(*read, 1, 0, 0, 0, 0);
    ASSERT_EQ(LoadMaterialSettingsFile(*read, path, messages), FileOutcome::Done);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(read->material(5).GroupName, "material 5 b") << "names are no part of the file";
    EXPECT_EQ(read->material(41).Ns, 6000 + 41 * 24 + 0.5) << "nor is material 41";
    // Names and material 41 do not travel through the file. They are copied across by hand so that
    // the comparison of the whole table can only fail on something the file should have carried.
    for (int m = 0; m <= MaxMaterialIndex; ++m) read->material(m).GroupName = store->material(m).GroupName;
    read->material(41) = store->material(41);
    // Bit patterns are stricter than ==, which takes 0.0 and -0.0 for equal.
    EXPECT_EQ(materialBits(*read), materialBits(*store));
}

namespace {

// The content function receives a complete, valid settings text and returns the spoiled one, so a
// case states only its difference from a good file.
struct RefusalCase {
    const char* what;
    std::function<std::string(const std::string& good)> content;  // null: no file at all
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

// The parameter comes in through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class RefusedSettings : public MaterialSettingsFileTest, public ::testing::WithParamInterface<RefusalCase> {};

// The text with line n (from 1) replaced.
std::string withLine(const std::string& text, size_t n, const std::string& line) {
    std::vector<std::string> lines = linesOf(text);
    // Using at makes a wrong n fail the test with an exception. For n = 0 the index wraps round to
    // a huge number, which at refuses as well.
    lines.at(n - 1) = line;
    return joinLines(lines, 0, lines.size());
}

}  // namespace

TEST_P(RefusedSettings, ShowTheReadMessageOnceAndChangeNoMaterial) {
    const RefusalCase& c = GetParam();
    TextWriter good;
    // The good text comes straight from the section writer, without names and with exact numbers,
    // so the cases do not depend on a successful save.
    MaterialSection::write(*store, good, MaterialNames::Absent, MaterialNumbers::Exact);
    if (c.content) writeRaw(QString::fromStdString(path), QByteArray::fromStdString(c.content(good.str())));
    auto read = std::make_unique<ModelStore>();
    // The file holds the numbers of the first fill and this store those of the second. A load that
    // stored values while reading would therefore change the bits: the case that is one value
    // short has 983 readable values before it fails.
    fillModel(*read, 1, 0, 0, 0, 0);
    const std::vector<uint64_t> before = materialBits(*read);
    EXPECT_EQ(LoadMaterialSettingsFile(*read, path, messages), FileOutcome::Failed);
    EXPECT_TRUE(showedRefusal(messages, path, c.reason));
    EXPECT_EQ(materialBits(*read), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedSettings,
    ::testing::Values(
        RefusalCase{"missing", nullptr, "file not found"},
        RefusalCase{"one material only",
                    [](const std::string& good) { return joinLines(linesOf(good), 0, 24); },
                    "the file ends at line 24"},
        RefusalCase{"one value short",
                    [](const std::string& good) { return joinLines(linesOf(good), 0, 983); },
                    "the file ends at line 983"},
        RefusalCase{"unreadable item", [](const std::string& good) { return withLine(good, 25, "shiny"); },
                    "line 25 is not a number"},
        RefusalCase{"illumination beyond 16 bits",
                    [](const std::string& good) { return withLine(good, 27, "70000"); },
                    "line 27 holds a number outside its field's range"},
        RefusalCase{"map flag beyond 16 bits",
                    [](const std::string& good) { return withLine(good, 984, "-40000"); },
                    "line 984 holds a number outside its field's range"},
        RefusalCase{"empty", [](const std::string&) { return std::string(); }, "the file is empty"}),
    PrintedName());

// The settings file is one of the program's own files: one byte beyond their limit is refused
// before it is read, with its size as the reason, and no material changes.
TEST_F(MaterialSettingsFileTest, AFileBeyondTheOwnFilesLimitIsRefusedUnread) {
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Resizing gives the file its length without a buffer of that size. The enclosing block
        // closes the file before it is loaded.
        ASSERT_TRUE(file.resize(ModelFileMaxBytes + 1));
    }
    const std::vector<uint64_t> before = materialBits(*store);
    EXPECT_EQ(LoadMaterialSettingsFile(*store, path, messages), FileOutcome::Failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              ReadFailureMessage(path, "the file is larger than " + std::to_string(ModelFileMaxBytes) + " bytes"));
    EXPECT_EQ(materialBits(*store), before);
    // Takes the large file off the disk as soon as the checks are done.
    QFile::remove(QString::fromStdString(path));
}

TEST_F(MaterialSettingsFileTest, ItemsMayStandAnyWayOnTheLines) {
    std::string text;
    for (int m = 0; m <= MaxUserMaterial; ++m) {
        // Items end in a comma or a blank, and a whole material stands on one line. The items at 2
        // and from 20 on are illum and the map flags, which get whole numbers.
        for (int i = 0; i < 24; ++i) text += (i == 2 || i >= 20) ? "1," : "0.5 ";
        text += "\n";
    }
    // The words follow the 984th value. They are no numbers, so the load succeeds only if it stops
    // once it has all its values.
    writeRaw(QString::fromStdString(path), QByteArray::fromStdString(text + "extra items are never read\n"));
    ASSERT_EQ(LoadMaterialSettingsFile(*store, path, messages), FileOutcome::Done);
    // The first and the last material show that the count stays in step across all the lines.
    for (int m : {0, 40}) {
        EXPECT_EQ(store->material(m).Tf[2], 0.5);
        EXPECT_EQ(store->material(m).illum, 1);
        EXPECT_EQ(store->material(m).UseMapKs, 1);
    }
    EXPECT_EQ(store->material(41).Ns, 1000 + 41 * 24 + 0.5);
}

TEST_F(MaterialSettingsFileTest, AFailedSaveKeepsTheEarlierFileByteForByte) {
    writeRaw(QString::fromStdString(path), "the earlier settings\r\n");
    {
        // The settings need far more than 64 bytes, so the save fails partway. The block ends the
        // limit's life before the results are checked.
        const FileSizeLimit fullDisk(64);
        EXPECT_EQ(SaveMaterialSettingsFile(*store, path, messages), FileOutcome::Failed);
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    // rfind from position 0 tests for a prefix. The reason after it comes from the system, so its
    // wording is left open.
    EXPECT_EQ(messages.shown[0].text.rfind(WriteFailureMessage(path, ""), 0), 0u) << messages.shown[0].text;
    EXPECT_EQ(contentsOf(QString::fromStdString(path)), "the earlier settings\r\n");
}
