// TXT part files: the lines written, the round trip into another slot, the on/off values, and the
// refused loads and saves that leave the slot and the earlier file as they were.
#include "files/TxtPartFile.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <string>

#include "files/ModelFiles.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"
#include "support/FakePlatform.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

namespace {

// The bytes a save of the example part must produce, line endings included. Coordinates are
// written with at most two decimals and without trailing zeros, so 10.505 appears as 10.5. A
// heading line stands before each group of values, and the other tests put a bare "h" in place of
// the later headings because the load does not compare their wording.
const char* const ExampleText =
    "Part Name\r\n"
    "part_0\r\n"
    "maxpoints  minpoints  maxfaces  minfaces  \r\n"
    "3 1 1 1\r\n"
    "point# X  Y  Z  point on/off  \r\n"
    "1 0 0 0 1\r\n"
    "2 10.5 0 0 1\r\n"
    "3 0 -2.25 4 0\r\n"
    "Face# corner1pt# corner2pt# corner3pt# group# on/off\r\n"
    "1 1 2 3 0 1\r\n";

// Every number and name of a store, to show that a load changed nothing.
struct Snapshot {
    // The whole store is taken, not one slot, so a load that strays into a neighbouring slot is
    // noticed too.
    std::vector<double> numbers;
    std::vector<std::string> texts;
    explicit Snapshot(const ModelStore& s) : numbers(everyNumber(s)), texts(everyText(s)) {}
    // Compares doubles exactly, without a tolerance, since an untouched value must be the same
    // number and not merely a close one.
    bool operator==(const Snapshot& o) const { return numbers == o.numbers && texts == o.texts; }
};

// GoogleTest builds a new fixture object for each test, so the messages start empty and the folder
// is requested anew each time.
struct TxtPartFileTest : StoreTest {
    FakeMessages messages;
    std::string folder = makeTempDir("txtparts");

    std::string path(const std::string& name) const { return folder + "/" + name; }
    // Writes the text byte for byte, so the "\r\n" in the test strings reaches the disk unchanged,
    // and returns the full path for direct use in a load or save.
    std::string file(const std::string& name, const std::string& text) const {
        writeRaw(QString::fromStdString(path(name)), QByteArray::fromStdString(text));
        return path(name);
    }
    // The example part in slot 0, with values that only the rounding brings to the example's.
    void layExample() {
        // 0.004 and -0.001 both round to 0, and the second must come out without a minus sign;
        // -2.2504 becomes -2.25.
        setPoints(0, {{0.004, -0.001, 0}, {10.505, 0, 0}, {0, -2.2504, 4}});  // 10.505: half to even
        setFaces(0, {{1, 2, 3}});
        // The point on/off column comes from the selection, so this gives the third point line its
        // closing 0.
        store.selection(0, 3) = 0;
        store.face(0, 1).group = 0;
        store.header(0).PartName = "part_0";
        // 7 and 9 differ from the 1 expected in the file, so a save that copied the header's
        // minima would break the comparison with ExampleText.
        store.header(0).minpoints = 7;  // always written as 1
        store.header(0).minfaces = 9;
    }
};

}  // namespace

// Slot 0 is saved and slot 1 is loaded, so the values checked after the load cannot be left over
// from layExample.
TEST_F(TxtPartFileTest, WritesTheExampleExactlyAndReadsItBackIntoAnotherSlot) {
    layExample();
    const std::string p = path("example.txt");
    ASSERT_EQ(SaveTxtPartFile(store, 0, p, messages), FileOutcome::Done);
    // Compares the complete contents, so spacing at line ends and the final line break count as
    // much as the numbers.
    EXPECT_EQ(contentsOf(QString::fromStdString(p)).toStdString(), ExampleText);

    ASSERT_EQ(LoadTxtPartFile(store, 1, p, TxtPointFlags::SelectionAndOnFlag, messages), FileOutcome::Done);
    const PartHeader& h = store.header(1);
    EXPECT_EQ(h.PartName, "part_0");
    // The minima come back as the written 1 and 1, not as slot 0's 7 and 9.
    EXPECT_EQ((std::vector<int>{h.maxpoints, h.minpoints, h.maxfaces, h.minfaces}),
              (std::vector<int>{3, 1, 1, 1}));
    EXPECT_EQ(at(1, 1), (XYZ{0, 0, 0}));
    EXPECT_EQ(at(1, 2), (XYZ{10.5, 0, 0}));
    EXPECT_EQ(at(1, 3), (XYZ{0, -2.25, 4}));
    // Point 3 was saved with selection 0, and its on/off value returns to the selection of the new
    // slot.
    EXPECT_EQ(selectionOf(store, 1, 3), (std::vector<int>{1, 1, 0}));
    const FaceRecord& f = store.face(1, 1);
    EXPECT_EQ((std::vector<int>{f.corner1pt, f.corner2pt, f.corner3pt, f.group, f.OnFlag}),
              (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_TRUE(messages.shown.empty());
}

// The leading number of a record is read past but not used as an index: the points numbered 9 and
// -4 land at positions 1 and 2, and face 77 becomes face 1. An index taken from the file could
// otherwise point outside the slot.
TEST_F(TxtPartFileTest, RecordsAreStoredInFileOrderWhateverTheirNumbers) {
    const std::string p =
        file("numbers.txt",
             "Part Name\r\nx\r\nh\r\n2 1 1 1\r\nh\r\n9 1 2 3 1\r\n-4 4 5 6 0\r\nh\r\n77 2 1 2 5 0\r\n");
    ASSERT_EQ(LoadTxtPartFile(store, 0, p, TxtPointFlags::SelectionAndOnFlag, messages), FileOutcome::Done);
    EXPECT_EQ(at(0, 1), (XYZ{1, 2, 3}));
    EXPECT_EQ(at(0, 2), (XYZ{4, 5, 6}));
    EXPECT_EQ(store.face(0, 1).group, 5);
    EXPECT_EQ(store.face(0, 1).OnFlag, 0);
}

struct NameCase {
    const char* name;
    std::string partName;
    // Differs from partName when the name holds line breaks, which cannot survive in a format that
    // gives the name one line.
    std::string readBack;
};
// GoogleTest finds this overload when it prints a parameter; without it a failure would list the
// bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class TxtPartNameTest : public TxtPartFileTest, public ::testing::WithParamInterface<NameCase> {};

// Each CR and each LF turns into one space, so "two\r\nlines\n" comes back as "two  lines " with
// two spaces in the middle and one at the end. Left as they are, the breaks would push the counts
// onto a later line and the load would read the wrong one. Commas and quotes need no escaping,
// because the name takes its whole line.
TEST_P(TxtPartNameTest, NamesComeBackAsTheyWereWritten) {
    const NameCase& c = GetParam();
    layExample();
    store.header(0).PartName = c.partName;
    const std::string p = path("named.txt");
    ASSERT_EQ(SaveTxtPartFile(store, 0, p, messages), FileOutcome::Done);
    ASSERT_EQ(LoadTxtPartFile(store, 1, p, TxtPointFlags::SelectionAndOnFlag, messages), FileOutcome::Done);
    EXPECT_EQ(store.header(1).PartName, c.readBack);
    EXPECT_EQ(store.header(1).maxpoints, 3) << "the rest of the file is read in step";
    EXPECT_EQ(at(1, 3), (XYZ{0, -2.25, 4}));
}

INSTANTIATE_TEST_SUITE_P(Cases, TxtPartNameTest,
                         ::testing::Values(NameCase{"empty", "", ""},
                                           NameCase{"comma", "wing, left", "wing, left"},
                                           NameCase{"quoted", "\"a\" b", "\"a\" b"},
                                           NameCase{"line breaks", "two\r\nlines\n", "two  lines "}),
                         PrintedName());

// With both counts 0 the file still carries its two record headings, and loading it replaces the
// header while the records already in the slot stay.
TEST_F(TxtPartFileTest, APartWithNoPointsOrFacesLeavesTheSlotsRecordsAlone) {
    fillPart(store, 0, 0, 0, 0);
    store.header(0).PartName = "none";
    const std::string p = path("empty.txt");
    ASSERT_EQ(SaveTxtPartFile(store, 0, p, messages), FileOutcome::Done);
    EXPECT_EQ(contentsOf(QString::fromStdString(p)).toStdString(),
              "Part Name\r\nnone\r\nmaxpoints  minpoints  maxfaces  minfaces  \r\n0 1 0 1\r\n"
              "point# X  Y  Z  point on/off  \r\nFace# corner1pt# corner2pt# corner3pt# group# on/off\r\n");

    fillPart(store, 1, 5, 6, 1);
    // A copy, not a reference, because the load overwrites the header and the test puts this one
    // back afterwards.
    const PartHeader header = store.header(1);
    const Snapshot before(store);
    ASSERT_EQ(LoadTxtPartFile(store, 1, p, TxtPointFlags::SelectionAndOnFlag, messages), FileOutcome::Done);
    const PartHeader& h = store.header(1);
    EXPECT_EQ((std::vector<int>{h.maxpoints, h.minpoints, h.maxfaces, h.minfaces}),
              (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(h.PartName, "none");
    // The header is put back so that the snapshots can differ in records alone. This has to follow
    // the checks above: h refers to this same header and would show the old values.
    store.header(1) = header;
    EXPECT_TRUE(Snapshot(store) == before) << "every record of the slot as it was";
}

// The flags start at 7, a value the file does not hold, so an OnFlag that was left alone can be
// told from one set to 0 or 1.
TEST_F(TxtPartFileTest, OnFlagFollowsTheOnOffValueUnlessOnlyTheSelectionIsAsked) {
    const std::string p = file(
        "flags.txt", "Part Name\r\nf\r\nh\r\n3 1 0 1\r\nh\r\n1 0 0 0 1\r\n2 0 0 0 0\r\n3 0 0 0 1\r\nh\r\n");
    for (int n = 1; n <= 3; ++n) store.point(0, n).OnFlag = 7;
    for (int n = 1; n <= 3; ++n) store.point(1, n).OnFlag = 7;

    ASSERT_EQ(LoadTxtPartFile(store, 0, p, TxtPointFlags::SelectionAndOnFlag, messages), FileOutcome::Done);
    EXPECT_EQ(selectionOf(store, 0, 3), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(pointOnFlagsOf(store, 0, 3), (std::vector<int>{1, 0, 1}));

    ASSERT_EQ(LoadTxtPartFile(store, 1, p, TxtPointFlags::SelectionOnly, messages), FileOutcome::Done);
    EXPECT_EQ(selectionOf(store, 1, 3), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(pointOnFlagsOf(store, 1, 3), (std::vector<int>{7, 7, 7}));
}

// -3 and -1 are stored as 0, and no record is expected: the two headings follow one another
// directly, as in a file of an empty part.
TEST_F(TxtPartFileTest, ANegativeCountReadsAsNone) {
    fillPart(store, 0, 4, 4, 0);
    const std::string p = file("negative.txt", "Part Name\r\nn\r\nh\r\n-3 1 -1 1\r\nh\r\nh\r\n");
    ASSERT_EQ(LoadTxtPartFile(store, 0, p, TxtPointFlags::SelectionAndOnFlag, messages), FileOutcome::Done);
    EXPECT_EQ(store.header(0).maxpoints, 0);
    EXPECT_EQ(store.header(0).maxfaces, 0);
}

// One damaged file and the refusal expected for it.
struct RefusedLoad {
    const char* name;
    std::string text;
    const char* reason;  // null: the too-large message
};
void PrintTo(const RefusedLoad& c, std::ostream* os) { *os << c.name; }

class TxtPartRefusalTest : public TxtPartFileTest, public ::testing::WithParamInterface<RefusedLoad> {};

// The slot is filled and named before the snapshot, so half-loaded counts, records or a new name
// would each show as a difference.
TEST_P(TxtPartRefusalTest, ARefusedLoadLeavesTheSlotAsItWas) {
    const RefusedLoad& c = GetParam();
    fillPart(store, 0, 3, 4, 0);
    store.header(0).PartName = "kept";
    const Snapshot before(store);
    const std::string p = file("refused.txt", c.text);
    EXPECT_EQ(LoadTxtPartFile(store, 0, p, TxtPointFlags::SelectionAndOnFlag, messages), FileOutcome::Failed);
    EXPECT_TRUE(showedRefusal(messages, p, c.reason));
    EXPECT_TRUE(Snapshot(store) == before);
}

// The size limits are crossed by one: 23001 points and 7701 faces. Those files hold no records and
// still expect the too-large message, so the counts are judged before records are read. 99999
// matters because cutting it to 16 signed bits gives 99999 - 131072 = -31073, which would pass as
// a negative count and read as none.
INSTANTIATE_TEST_SUITE_P(
    Cases, TxtPartRefusalTest,
    ::testing::Values(
        RefusedLoad{"cut in the points", "Part Name\r\nc\r\nh\r\n3 1 1 1\r\nh\r\n1 0 0 0 1\r\n2 10.5",
                    "ends"},
        RefusedLoad{"cut before the faces", "Part Name\r\nc\r\nh\r\n1 1 1 1\r\nh\r\n1 0 0 0 1\r\n", "ends"},
        RefusedLoad{"a word for a number", "Part Name\r\nc\r\nh\r\n1 1 0 1\r\nh\r\n1 x 0 0 1\r\nh\r\n",
                    "not a number"},
        RefusedLoad{"too many points", "Part Name\r\nbig\r\nh\r\n23001 1 0 1\r\nh\r\n", nullptr},
        RefusedLoad{"too many faces", "Part Name\r\nbig\r\nh\r\n0 1 7701 1\r\nh\r\nh\r\n", nullptr},
        RefusedLoad{"a count beyond 16 bits", "Part Name\r\nbig\r\nh\r\n99999 1 0 1\r\n", nullptr}),
    PrintedName());

// A wildcard pattern and an existing folder fail with one message each, while an empty path, which
// stands for a cancelled dialog, is silent. None of these calls may change the store.
TEST_F(TxtPartFileTest, APathThatNamesNoFileIsRefusedAndAnEmptyOneIsACancel) {
    layExample();
    const Snapshot before(store);
    for (const std::string& pattern : {path("*.obj"), folder}) {
        messages.shown.clear();
        EXPECT_EQ(SaveTxtPartFile(store, 0, pattern, messages), FileOutcome::Failed);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Could not write " + pattern + ": not a file name");
        messages.shown.clear();
        EXPECT_EQ(LoadTxtPartFile(store, 0, pattern, TxtPointFlags::SelectionAndOnFlag, messages),
                  FileOutcome::Failed);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Could not read " + pattern + ": not a file name");
    }
    // Some file systems accept a star in a name, so the refusal has to come before a file is
    // created.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path("*.obj"))));
    messages.shown.clear();
    EXPECT_EQ(SaveTxtPartFile(store, 0, "", messages), FileOutcome::Cancelled);
    EXPECT_EQ(LoadTxtPartFile(store, 0, "", TxtPointFlags::SelectionAndOnFlag, messages),
              FileOutcome::Cancelled);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(Snapshot(store) == before);
}

TEST_F(TxtPartFileTest, AFailedSaveKeepsTheEarlierFile) {
    layExample();
    const std::string p = file("kept.txt", "earlier");
    // The header promises one point more than the slot can hold, so the save fails on its data and
    // not on the disk. The earlier file survives only if it is not replaced until the new text is
    // complete.
    store.header(0).maxpoints = MaxPointNumber + 1;  // point 23001 lies outside the slot
    EXPECT_EQ(SaveTxtPartFile(store, 0, p, messages), FileOutcome::Failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    // rfind with position 0 tests for a prefix; the reason after the colon is left open.
    EXPECT_EQ(messages.shown[0].text.rfind("Could not write " + p + ": ", 0), 0u);
    EXPECT_EQ(contentsOf(QString::fromStdString(p)), "earlier");
}
