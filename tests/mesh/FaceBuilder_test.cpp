// The face builder's runs: caps over a layered part, fans and triangles, their append after the face
// count, the face count by hand and the single-face readers of Face Routing.
#include "mesh/FaceBuilder.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;

namespace vxtest {
namespace {

// No case here expects a corner of -7, so a record still reading this has not been written.
const Corners kUntouched{-7, -7, -7};

// Part 0 starts with five faces, so the first appended face is number 6. The tests find what was
// written by looking for records that lost their mark.
struct FaceBuilder : StoreTest {
    // Every face record carries a mark, so written and untouched records show.
    void SetUp() override {
        StoreTest::SetUp();
        // Runs from face 0 up to and including MaxFaceNumber, so the record below face 1 is
        // watched as well.
        for (int f = 0; f <= MaxFaceNumber; ++f) {
            FaceRecord& r = store.face(0, f);
            r.corner1pt = r.corner2pt = r.corner3pt = -7;
            r.OnFlag = 0;
            r.group = 9;
            r.CornerCoords[0] = 4.5;
        }
        store.header(0).maxfaces = 5;
        // Starts at 0 to show which calls set it to 1: an accepted append and settling do, a
        // refusal and setting the count by hand don't.
        store.header(0).minfaces = 0;
    }
    // Brings computed corners into the type the fixture's readers return, so both can be compared
    // with one expected list. The cast narrows, so this is only for corners that fit an int, as
    // those in kRuns do.
    std::vector<Corners> written(const std::vector<CornerTriple>& t) const {
        std::vector<Corners> v;
        for (const CornerTriple& c : t)
            v.push_back({static_cast<int>(c[0]), static_cast<int>(c[1]), static_cast<int>(c[2])});
        return v;
    }
};

// ---- The runs ------------------------------------------------------------------------------------

FaceRunSettings grid(int sections, int layers) {
    FaceRunSettings s;
    s.sections = sections;
    s.layers = layers;
    return s;
}
// The start is a double because it stands for a typed number, and rounding comes after the
// corner's offset is added. From 10.5 the first triangle is 10.5, 11.5, 12.5, which rounds to 10,
// 12, 12 with halves going to even. Rounding the start first would give 10, 11, 12.
FaceRunSettings fan(double start, int faces) {
    FaceRunSettings s = grid(4, 4);
    s.start = start;
    s.faces = faces;
    return s;
}
// A point's number is layer * 5 + side on this grid. side(2, 0, 2) therefore reaches points 2 and
// 12 and their neighbours 3 and 13, which the side piece joins into two triangles sharing the edge
// 3 to 12. A side cap from layer 1 to 3 on side 3 runs through 8, 13 and 18.
FaceRunSettings side(int s_, int startLayer, int endLayer) {
    FaceRunSettings s = grid(4, 4);
    s.side = s_;
    s.startLayer = startLayer;
    s.endLayer = endLayer;
    return s;
}

// The faces are given as stored, numbered from 6 on in this order. An empty list is a run that is
// accepted but has nothing to add, as when the end layer is not above the start layer.
struct RunCase {
    const char* name;
    FaceRun run;
    FaceRunSettings settings;
    std::vector<Corners> faces;
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// Four layers of five points: layer 0 is points 1..5, layer 1 6..10, layer 2 11..15, layer 3 16..20.
const RunCase kRuns[] = {
    {"bottom cap", FaceRun::EndcapBottom, grid(4, 4), {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}}},
    {"top cap", FaceRun::EndcapTop, grid(4, 4), {{16, 17, 18}, {16, 18, 19}, {16, 19, 20}}},
    {"side cap start", FaceRun::SideCapStart, grid(4, 4), {{1, 6, 11}, {1, 11, 16}}},
    {"side cap end", FaceRun::SideCapEnd, grid(4, 4), {{5, 10, 15}, {5, 15, 20}}},
    {"side cap side 3 layers 1 to 3", FaceRun::SideCap, side(3, 1, 3), {{8, 13, 18}}},
    {"side cap side 1 from layer 0 ends on the end layer",
     FaceRun::SideCap,
     side(1, 0, 3),
     {{1, 6, 11}, {1, 11, 16}}},
    {"end cap fan from 6 with 2 faces", FaceRun::EndcapFan, fan(6, 2), {{6, 7, 8}, {6, 8, 9}, {6, 9, 10}}},
    {"side piece", FaceRun::SidePiece, side(2, 0, 2), {{2, 3, 12}, {3, 13, 12}}},
    {"radiating from 1", FaceRun::Radiating, fan(1, 3), {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}}},
    {"radiating from a typed 10.5 rounds halves to even",
     FaceRun::Radiating,
     fan(10.5, 2),
     {{10, 12, 12}, {10, 12, 14}}},
    {"disjoined from 1", FaceRun::Disjoined, fan(1, 3), {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
    {"side caps with two layers", FaceRun::SideCapStart, grid(4, 2), {}},
    {"end side cap with two layers", FaceRun::SideCapEnd, grid(4, 2), {}},
    {"side cap with end on start", FaceRun::SideCap, side(2, 2, 2), {}},
    {"side cap with end below start", FaceRun::SideCap, side(2, 3, 1), {}},
};

// Joins the marked store with the case table; WithParamInterface is used because the fixture
// already brings its own test base class.
struct FaceRuns : FaceBuilder, ::testing::WithParamInterface<RunCase> {};

// Checks the run twice: first the computed corners alone, then the same corners read back from the
// store. A failure of the first points to the run's arithmetic, a failure of only the second to
// the append.
TEST_P(FaceRuns, AppendAfterTheCountAndRaiseItByTheirFaces) {
    const RunCase& c = GetParam();
    EXPECT_EQ(written(FaceRunCorners(c.run, c.settings)), c.faces);

    ASSERT_EQ(AppendFaceRun(store, 0, c.run, c.settings), AppendResult::Appended);
    const int n = static_cast<int>(c.faces.size());
    // The range includes both ends, so for a run without faces it is 6 to 5, which must read as
    // empty.
    EXPECT_EQ(faces(0, 6, 5 + n), c.faces);
    // Guards against one face too many. The end cap fan is where this is easy to get wrong: asked
    // for 2 faces from point 6 it gives three, ending on {6, 9, 10}.
    EXPECT_EQ(corners(0, 6 + n), kUntouched) << "nothing past the run";
    EXPECT_EQ(corners(0, 5), kUntouched) << "nothing before it";
    EXPECT_EQ(store.header(0).maxfaces, 5 + n);
    EXPECT_EQ(store.header(0).minfaces, 1);
    for (int f = 6; f <= 5 + n; ++f) {
        const FaceRecord& r = store.face(0, f);
        EXPECT_EQ(r.OnFlag, 1) << f;
        EXPECT_EQ(r.group, 9) << "the group stays " << f;
        EXPECT_EQ(r.CornerCoords[0], 4.5) << "corner copies are the refresh's business " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, FaceRuns, ::testing::ValuesIn(kRuns), PrintedName());

TEST_F(FaceBuilder, FansAndTrianglesOfThirtyFourFaces) {
    // Triangle k of a radiating run is {1, 1 + k, 2 + k}, so number 34 ends on 36.
    const std::vector<CornerTriple> radiating = FaceRunCorners(FaceRun::Radiating, fan(1, 34));
    ASSERT_EQ(radiating.size(), 34u);
    // The extra parentheses are needed: the preprocessor would otherwise split the braces at their
    // commas into separate macro arguments.
    EXPECT_EQ(radiating.back(), (CornerTriple{1, 35, 36}));
    const std::vector<CornerTriple> disjoined = FaceRunCorners(FaceRun::Disjoined, fan(1, 34));
    ASSERT_EQ(disjoined.size(), 34u);
    // Disjoined triangles use three new points each, so the last one starts at 33 * 3 + 1 = 100.
    EXPECT_EQ(disjoined.back(), (CornerTriple{100, 101, 102}));
}

// ---- The limits ----------------------------------------------------------------------------------

TEST_F(FaceBuilder, AnAppendEndsOnFace7700AtMost) {
    // Three faces below the limit, exactly the size of the bottom cap, so its last triangle {1, 4,
    // 5} must land on face 7700.
    store.header(0).maxfaces = 7697;
    EXPECT_EQ(AppendFaceRun(store, 0, FaceRun::EndcapBottom, grid(4, 4)), AppendResult::Appended);
    EXPECT_EQ(store.header(0).maxfaces, 7700);
    EXPECT_EQ(corners(0, 7700), (Corners{1, 4, 5}));
}

// The result tells the two kinds of refusal apart: no room behind the count, or a corner that is
// no point of the store.
struct RefusedCase {
    const char* name;
    int count;
    FaceRun run;
    FaceRunSettings settings;
    AppendResult result;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// Each row breaks one limit only. The top cap without layers starts at -1 * 5 + 1 = -4. The fan
// from 22990 names point 23001 in its tenth triangle, though its first nine are valid. The start
// of 1e12 has to be refused as it is, not cut down to 32 bits first.
const RefusedCase kRefused[] = {
    {"past face 7700", 7699, FaceRun::EndcapBottom, grid(4, 4), AppendResult::PastFaceLimit},
    {"top cap without layers", 10, FaceRun::EndcapTop, grid(4, 0), AppendResult::CornerOutsideStore},
    {"fan past point 23000", 10, FaceRun::EndcapFan, fan(22990, 20), AppendResult::CornerOutsideStore},
    {"typed start beyond 32 bits", 10, FaceRun::Radiating, fan(1e12, 2), AppendResult::CornerOutsideStore},
    {"count below 0", -1, FaceRun::EndcapBottom, grid(4, 4), AppendResult::PastFaceLimit},
};

struct RefusedRuns : FaceBuilder, ::testing::WithParamInterface<RefusedCase> {};

// Complements FaceRuns: a run is checked completely before its first face is written, so a refusal
// leaves no trace.
TEST_P(RefusedRuns, WriteNothingAndKeepTheCount) {
    const RefusedCase& c = GetParam();
    store.header(0).maxfaces = static_cast<int16_t>(c.count);
    EXPECT_EQ(AppendFaceRun(store, 0, c.run, c.settings), c.result);
    EXPECT_EQ(store.header(0).maxfaces, c.count);
    // An accepted run without faces would set this to 1, so the 0 shows that a refusal stops
    // before the header is touched.
    EXPECT_EQ(store.header(0).minfaces, 0);
    // Walks the whole part, because a wrong write could land anywhere, such as on face 0 for a
    // count of -1. ASSERT stops at the first hit instead of reporting thousands.
    for (int f = 0; f <= MaxFaceNumber; ++f) ASSERT_EQ(corners(0, f), kUntouched) << f;
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedRuns, ::testing::ValuesIn(kRefused), PrintedName());

// An append refuses a count that is out of range, while settling corrects it: 7800 is cut to 7700,
// stored and also returned.
TEST_F(FaceBuilder, SettlingKeepsTheCountWithinTheStoreAndCountsFromFaceOne) {
    store.header(0).maxfaces = 7800;
    EXPECT_EQ(SettleFaceCount(store, 0), 7700);
    EXPECT_EQ(store.header(0).maxfaces, 7700);
    EXPECT_EQ(store.header(0).minfaces, 1);
}

// ---- The face count by hand -------------------------------------------------------------------------

TEST_F(FaceBuilder, FaceCountsOutsideTheStoreAreRefused) {
    // 7701 is the first count too many. 9000 would still fit the 16-bit field, so it has to be
    // refused by the store's size; 99999 would not fit and must be refused before it is converted.
    for (long long count : {-5LL, -1LL, 7701LL, 9000LL, 99999LL}) {
        EXPECT_FALSE(SetFaceCountTo(store, 0, count)) << count;
        EXPECT_EQ(store.header(0).maxfaces, 5) << count;
    }
    // Both ends of the range are accepted, and 0 empties the part.
    for (long long count : {0LL, 50LL, 7700LL}) {
        EXPECT_TRUE(SetFaceCountTo(store, 0, count)) << count;
        EXPECT_EQ(store.header(0).maxfaces, count);
    }
    EXPECT_EQ(store.header(0).minfaces, 0) << "only the count changes";
    // Raising the count over face 50 does not write that face; its record keeps what it held.
    EXPECT_EQ(corners(0, 50), kUntouched);
}

// Halves go to even, so 12.5 gives 12 and 13.5 gives 14, and text without a number counts as 0.
// The range is checked after rounding: 32767.5 becomes 32768, one more than 16 bits hold. A
// negative such as -5 passes here and is refused by SetFaceCountTo.
TEST(TypedFaceCount, ReadsTheLeadingNumberWithinSixteenBits) {
    EXPECT_EQ(TypedFaceCount("50"), 50);
    EXPECT_EQ(TypedFaceCount("12.5"), 12);
    EXPECT_EQ(TypedFaceCount("13.5 faces"), 14);
    EXPECT_EQ(TypedFaceCount("-5"), -5);
    EXPECT_EQ(TypedFaceCount("abc"), 0);
    EXPECT_EQ(TypedFaceCount("99999"), std::nullopt);
    EXPECT_EQ(TypedFaceCount("32767.5"), std::nullopt);
}

// ---- Face Routing ---------------------------------------------------------------------------------

struct CornerCase {
    const char* name;
    std::array<std::string, 3> boxes;
    // Leading takes the number at the front and reads 0 where there is none, so "7x" is 7.
    // WholeText allows blanks around the number but refuses letters and an empty box.
    CornerReading reading;
    // Replaces a corner of 0 by 1, including the 0 that an empty box reads as: "" gives 1 in the
    // leading number case.
    bool zeroAsOne;
    // Empty when the reading is refused; one bad box refuses all three.
    std::optional<std::array<int32_t, 3>> corners;
};
void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }

// Reading checks only that a corner fits 32 bits, not that the point exists, so -4 comes through.
// 2147483648 is one above the largest 32-bit value.
const CornerCase kCorners[] = {
    {"halves to even",
     {"12.5", "13.5", "7"},
     CornerReading::Leading,
     true,
     std::array<int32_t, 3>{12, 14, 7}},
    {"zero stored as one", {"0", "0", "5"}, CornerReading::Leading, true, std::array<int32_t, 3>{1, 1, 5}},
    {"zero stored as zero", {"0", "0", "5"}, CornerReading::Leading, false, std::array<int32_t, 3>{0, 0, 5}},
    {"leading number of a text",
     {"7x", "", "-4"},
     CornerReading::Leading,
     true,
     std::array<int32_t, 3>{7, 1, -4}},
    {"whole texts", {"7", " 8 ", "9.5"}, CornerReading::WholeText, false, std::array<int32_t, 3>{7, 8, 10}},
    {"letters in a whole text", {"1", "2x", "3"}, CornerReading::WholeText, false, std::nullopt},
    {"an empty whole text", {"1", "2", ""}, CornerReading::WholeText, false, std::nullopt},
    {"beyond 32 bits", {"1", "2", "3e9"}, CornerReading::Leading, true, std::nullopt},
    {"beyond 32 bits whole", {"2147483648", "2", "3"}, CornerReading::WholeText, false, std::nullopt},
};

struct RoutedCornerReading : ::testing::TestWithParam<CornerCase> {};

TEST_P(RoutedCornerReading, FollowsTheHandlersRule) {
    const CornerCase& c = GetParam();
    EXPECT_EQ(RoutedCorners(c.boxes, c.reading, c.zeroAsOne), c.corners);
}

INSTANTIATE_TEST_SUITE_P(Boxes, RoutedCornerReading, ::testing::ValuesIn(kCorners), PrintedName());

// A number above 1 or below 0 is replaced in the box too, so "5" turns into "1". Between them the
// text stays as typed and only the stored value is rounded: 0.5 goes to the even 0 and 0.7 to 1.
// Text without a number is stored as 0.
TEST(RoutedOnFlag, OnlyZeroAndOneAreStored) {
    struct Case {
        const char* typed;
        const char* box;
        int16_t value;
    };
    for (const Case& c : {Case{"5", "1", 1}, Case{"-2", "0", 0}, Case{"0.5", "0.5", 0}, Case{"1", "1", 1},
                          Case{"0.7", "0.7", 1}, Case{"off", "off", 0}}) {
        const OnFlagEntry e = RoutedOnFlag(c.typed);
        EXPECT_EQ(e.box, c.box) << c.typed;
        EXPECT_EQ(e.value, c.value) << c.typed;
    }
}

// Only the exact text "0" turns on; a real count such as 150 is switched off like a 1.
TEST(ToggledMaxFacesText, OneAndZeroSwapAndEverythingElseBecomesZero) {
    EXPECT_EQ(ToggledMaxFacesText("1"), "0");
    EXPECT_EQ(ToggledMaxFacesText("0"), "1");
    EXPECT_EQ(ToggledMaxFacesText("150"), "0");
    EXPECT_EQ(ToggledMaxFacesText("-3"), "0");
}

// The count goes from 5 to 6 although the face written is number 12: it rises by one and does not
// follow the face number.
TEST_F(FaceBuilder, CommitWritesTheFaceAndCountsOneMore) {
    EXPECT_EQ(CommitRoutedFace(store, 0, 12, {"4", "5", "6"}), CommitResult::Committed);
    EXPECT_EQ(corners(0, 12), (Corners{4, 5, 6}));
    EXPECT_EQ(store.face(0, 12).OnFlag, 1);
    EXPECT_EQ(store.face(0, 12).group, 9);
    EXPECT_EQ(store.header(0).maxfaces, 6);
}

// Letters and corners outside the store get different results. At a count of 7700 the commit is
// refused even though face 12 itself exists, because the count could not rise any further.
TEST_F(FaceBuilder, CommitRefusesWhatAnAppendRefuses) {
    EXPECT_EQ(CommitRoutedFace(store, 0, 12, {"4", "x", "6"}), CommitResult::NotANumber);
    EXPECT_EQ(CommitRoutedFace(store, 0, 12, {"4", "23001", "6"}), CommitResult::CornerOutsideStore);
    EXPECT_EQ(CommitRoutedFace(store, 0, 12, {"-1", "2", "6"}), CommitResult::CornerOutsideStore);
    store.header(0).maxfaces = 7700;
    EXPECT_EQ(CommitRoutedFace(store, 0, 12, {"4", "5", "6"}), CommitResult::PastFaceLimit);
    EXPECT_EQ(store.header(0).maxfaces, 7700);
    // Checked once after the four refusals, since a write by any of them would have removed the
    // mark.
    EXPECT_EQ(corners(0, 12), kUntouched);
    EXPECT_EQ(store.face(0, 12).OnFlag, 0);
}

}  // namespace
}  // namespace vxtest
