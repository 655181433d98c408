// The part library's plain rules: preset names, the hidden editor's values, the cube and the reset
// of every slot.
#include "files/PartLibrary.h"

#include <gtest/gtest.h>

#include "core/ProgramFolder.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

// The preset is a std::string because one case contains a null character, at which a plain C
// string would end.
struct PresetName {
    const char* name;
    std::string preset;
    bool accepted;
};
void PrintTo(const PresetName& c, std::ostream* os) { *os << c.name; }

class PresetPartPathTest : public ::testing::TestWithParam<PresetName> {};

}  // namespace

// An accepted name must give the full path of an .obj file in parts0 below the program folder. A
// refused name gives no path, so the test returns before reading it.
TEST_P(PresetPartPathTest, OnlyPlainNamesInsideParts0AreFiles) {
    const PresetName& c = GetParam();
    const std::optional<std::string> path = PresetPartPath(c.preset);
    ASSERT_EQ(path.has_value(), c.accepted);
    if (!c.accepted) return;
    EXPECT_EQ(*path, ProgramPath("parts0/" + QString::fromStdString(c.preset) + ".obj").toStdString());
}

// Dots inside a name are accepted, as in v1.2, while "..", slashes, backslashes and colons are
// refused. The explicit length 3 keeps the characters after the null in the string.
INSTANTIATE_TEST_SUITE_P(
    Cases, PresetPartPathTest,
    ::testing::Values(PresetName{"plain", "cube", true}, PresetName{"blanks", "big cone 2", true},
                      PresetName{"dots inside", "v1.2", true}, PresetName{"parent", "../x", false},
                      PresetName{"dot dot", "..", false}, PresetName{"absolute", "/etc/passwd", false},
                      PresetName{"backslash", "a\\b", false}, PresetName{"drive", "C:cube", false},
                      PresetName{"sub folder", "a/b", false},
                      PresetName{"nul", std::string("a\0b", 3), false}),
    PrintedName());

TEST(PartLibraryEditor, ValuesThatDoNotFitTheirFieldsAreRefused) {
    EXPECT_FALSE(ReadEditedPoint("1", "2", "3", "40000"));
    // Text that is no number reads as 0, and 0.5 rounds to the even 0. Neither refuses the point,
    // unlike the selection 40000 above, which is out of range.
    const std::optional<EditedPoint> p = ReadEditedPoint("1.5", "-2", "x", "0.5");
    ASSERT_TRUE(p);
    EXPECT_EQ((std::vector<double>{p->X, p->Y, p->Z, static_cast<double>(p->selection)}),
              (std::vector<double>{1.5, -2, 0, 0}));

    EXPECT_FALSE(ReadEditedFace("1", "2", "3000000000", "1"));
    EXPECT_FALSE(ReadEditedFace("1", "2", "3", "-40000"));
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Corner -7 is accepted, so the
    // reading checks that a corner fits its field, not that such a point exists.
    const std::optional<EditedFace> f = ReadEditedFace("2.5", "3.5", "-7", "1");
    ASSERT_TRUE(f);
    EXPECT_EQ((std::vector<int>{f->corners[0], f->corners[1], f->corners[2], f->OnFlag}),
              (std::vector<int>{2, 4, -7, 1}));

    // Both limits are inclusive: 23000 points pass and 23001 do not, and 7701 faces are one too
    // many. Zero is a valid count, a negative one is not.
    EXPECT_FALSE(ReadEditedCounts("23001", "10"));
    EXPECT_FALSE(ReadEditedCounts("10", "7701"));
    EXPECT_FALSE(ReadEditedCounts("-1", "10"));
    const std::optional<EditedCounts> c = ReadEditedCounts("23000", "0");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->points, 23000);
    EXPECT_EQ(c->faces, 0);
}

TEST_F(StoreTest, TheCubeReplacesThePartsFirstPointsAndFaces) {
    // These two values tell what the cube overwrites: the cleared selection of point 2 must become
    // 1, while group 9 of face 5 must survive.
    store.face(1, 5).group = 9;
    store.selection(1, 2) = 0;
    LayCube(store, 1);
    const PartHeader& h = store.header(1);
    EXPECT_EQ((std::vector<int>{h.maxpoints, h.minpoints, h.maxfaces, h.minfaces}),
              (std::vector<int>{8, 1, 12, 1}));
    EXPECT_EQ(at(1, 3), (XYZ{-100, 100, -100}));
    EXPECT_EQ(at(1, 8), (XYZ{-100, -100, 100}));
    EXPECT_EQ(selectionOf(store, 1, 8), std::vector<int>(8, 1));
    EXPECT_EQ(faceOnFlagsOf(store, 1, 12), std::vector<int>(12, 1));
    const FaceRecord& f = store.face(1, 12);
    EXPECT_EQ((std::vector<int>{f.corner1pt, f.corner2pt, f.corner3pt}), (std::vector<int>{8, 5, 1}));
    EXPECT_EQ(store.face(1, 5).group, 9) << "groups stay";
}

TEST_F(StoreTest, ResettingEverySlotErasesAllFour) {
    for (int part = 0; part < PartSlotCount; ++part) {
        // The slots start with values unlike the reset state, so a slot that was skipped would
        // fail below.
        setPoints(part, {{5, 6, 7}});
        store.header(part).PartName = "kept";
    }
    ResetAllPartSlots(store);
    for (int part = 0; part < PartSlotCount; ++part) {
        EXPECT_EQ(at(part, 1), (XYZ{1, 1, 1})) << part;
        EXPECT_EQ(store.header(part).maxpoints, 1) << part;
        // The last point slot lies far beyond the count of 1, so this checks that the reset
        // reaches the end of the slot. The part name is left as it was.
        EXPECT_EQ(store.point(part, MaxPointNumber).OnFlag, 1) << part;
        EXPECT_EQ(store.header(part).PartName, "kept") << part;
    }
}
