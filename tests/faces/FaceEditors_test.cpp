// The Face Info/Edit editors on a store: only the boxes the user changed are written, corner numbers
// and on/off values are read and checked before anything is stored, and the move buttons' step.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "faces/FaceEditors.h"
#include "model/PartFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// A whole value is kept if it fits 16 bits, from -32768 to 32767, and a fraction counts as off,
// even 0.999, which rounding would turn on. Values outside that range, infinities and NaN give no
// value at all instead of a wrapped one.
TEST(PointOnOffValue, WholeValuesAsTheyAreFractionsOff) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double typed;
        std::optional<int16_t> stored;
    } cases[] = {
        {1, 1},           {0, 0},         {7, 7},           {-2, -2},           {0.5, 0},
        {0.999, 0},       {-0.5, 0},      {32767, 32767},   {-32768, -32768},   {32768, std::nullopt},
        {-32769, std::nullopt}, {70000, std::nullopt}, {inf, std::nullopt}, {std::nan(""), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PointOnOffValue(c.typed), c.stored) << c.typed;
}

// This works on the text alone and differs from PointOnOffValue: 70000 is held to 1 where the
// other gives no value, and 0.5 stays as typed because it already lies between 0 and 1. Text that
// is no number comes back unchanged.
TEST(LimitedOnOffText, HoldsTypedValuesToZeroAndOne) {
    const struct {
        const char *typed, *shown;
    } cases[] = {{"7", "1"}, {"-2", "0"}, {"0.5", "0.5"}, {"1", "1"}, {"abc", "abc"}, {"70000", "1"}};
    for (const auto& c : cases) EXPECT_EQ(LimitedOnOffText(c.typed), c.shown) << c.typed;
}

struct Editors : StoreTest {
    // Part 0: points 1..4, face 1 over 1, 2, 3 (on) and face 2 over 1, 2, 1.
    void SetUp() override {
        // The override replaces the base version, so the base has to be called by hand, and before
        // the part is filled.
        StoreTest::SetUp();
        setPoints(0, {{1.23456, 2.34567, 3.45678}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}});
        // Face 2 names point 1 twice, as its first and third corner; the corner box test relies on
        // this.
        setFaces(0, {{1, 2, 3}, {1, 2, 1}});
    }
    // Pairs each text with its changed mark at the same index. Index 3 is the on/off box in both
    // uses; the first three are x, y, z for a point and the corner numbers for a face.
    static EditedBoxes<4> four(const std::array<std::string, 4>& text, const std::array<bool, 4>& edited) {
        return {text, edited};
    }
    // Three rows of x, y, z, one row per corner, so index 6 is the x of corner 3.
    static EditedBoxes<9> nine(const std::array<std::string, 9>& text, const std::array<bool, 9>& edited) {
        return {text, edited};
    }
};

// The rounded texts a display leaves in the boxes are not stored: an edit of y keeps x and z bit for
// bit, and an untouched on/off box keeps the selection.
TEST_F(Editors, PointBoxesStoreOnlyWhatWasChanged) {
    // A selection of 3 instead of 0 or 1 shows whether the value itself survives, not merely that
    // the point is still on.
    store.selection(0, 1) = 3;
    const auto shown = std::array<std::string, 4>{"1.23", "2.35", "3.46", "3"};
    // No changed box is still a success, and the shown 1.23 must not replace 1.23456.
    ASSERT_TRUE(StorePointBoxes(store, 0, 1, four(shown, {false, false, false, false})));
    EXPECT_EQ(at(0, 1), (XYZ{1.23456, 2.34567, 3.45678}));

    ASSERT_TRUE(StorePointBoxes(store, 0, 1, four({"1.23", "5", "3.46", "3"}, {false, true, false, false})));
    EXPECT_EQ(at(0, 1), (XYZ{1.23456, 5, 3.45678}));
    EXPECT_EQ(store.selection(0, 1), 3);

    // A changed coordinate that is no number is stored as 0, and the fraction 0.5 switches the
    // point off. The 5 in y comes from the store, since its box is not marked here.
    ASSERT_TRUE(StorePointBoxes(store, 0, 1, four({"abc", "5", "3.46", "0.5"}, {true, false, false, true})));
    EXPECT_EQ(at(0, 1), (XYZ{0, 5, 3.45678}));
    EXPECT_EQ(store.selection(0, 1), 0);

    // An on/off value beyond 16 bits, or a point beyond the store, stores nothing at all.
    const std::vector<uint64_t> before = PartBits(store, 0, 4);
    const std::array<bool, 4> all{true, true, true, true};
    // The three coordinates are acceptable and come first, so they would be written if the on/off
    // box were not checked beforehand.
    const BoxesWrite onOff = StorePointBoxes(store, 0, 1, four({"9", "9", "9", "70000"}, all));
    EXPECT_FALSE(onOff);
    EXPECT_EQ(onOff.refusedBox, 3) << "the on/off box is the one refused";
    const BoxesWrite beyond = StorePointBoxes(store, 0, 25000, four({"9", "9", "9", "1"}, all));
    EXPECT_FALSE(beyond);
    EXPECT_EQ(beyond.refusedBox, -1) << "no box: the point";
    EXPECT_EQ(PartBits(store, 0, 4), before);
}

TEST_F(Editors, FaceBoxes) {
    // The forms differ in two places. Key turns a changed corner of exactly 0 into 1, while Set
    // stores the 0; a typed 0.3 is not 0, so under Key it is just rounded and stored as 0.
    // KeyOnOff holds the on/off value to 0 and 1, whereas Key and Set store a 5 as typed. Corner
    // numbers are checked against the store and not the part's count, so 500 passes in a part of 4
    // points.
    const struct {
        const char* name;
        FaceBoxForm form;
        std::array<std::string, 4> text;
        std::array<bool, 4> edited;
        bool stored;
        Corners corners;  // of face 1 afterwards
        int onFlag;
        // Rows that leave this out expect no refusal; the others give the index of the refused
        // box.
        int refused = -1;  // the box refused
    } cases[] = {
        {"zero typed becomes 1", FaceBoxForm::Key, {"1", "0", "3", "1"}, {false, true, false, false}, true, {1, 1, 3}, 1},
        {"zero set stays 0", FaceBoxForm::Set, {"1", "0", "3", "1"}, {false, true, false, false}, true, {1, 0, 3}, 1},
        {"a shown 0 is not replaced", FaceBoxForm::Key, {"0", "4", "3", "1"}, {false, true, false, false}, true, {1, 4, 3}, 1},
        {"0.3 is no zero", FaceBoxForm::Key, {"0.3", "2", "3", "1"}, {true, false, false, false}, true, {0, 2, 3}, 1},
        {"2.5 rounds to even", FaceBoxForm::Key, {"2.5", "2", "3", "1"}, {true, false, false, false}, true, {2, 2, 3}, 1},
        {"3.5 rounds to even", FaceBoxForm::Key, {"3.5", "2", "3", "1"}, {true, false, false, false}, true, {4, 2, 3}, 1},
        {"past the count, inside the store", FaceBoxForm::Key, {"1", "2", "500", "1"}, {false, false, true, false}, true, {1, 2, 500}, 1},
        {"on/off key held to 1", FaceBoxForm::KeyOnOff, {"1", "2", "3", "5"}, {false, false, false, true}, true, {1, 2, 3}, 1},
        {"on/off key held to 0", FaceBoxForm::KeyOnOff, {"1", "2", "3", "-4"}, {false, false, false, true}, true, {1, 2, 3}, 0},
        {"on/off set as typed", FaceBoxForm::Set, {"1", "2", "3", "5"}, {false, false, false, true}, true, {1, 2, 3}, 5},
        {"on/off from a corner key", FaceBoxForm::Key, {"1", "2", "3", "5"}, {false, false, false, true}, true, {1, 2, 3}, 5},
        {"corner past the store", FaceBoxForm::Key, {"1", "30000", "3", "0"}, {false, true, false, true}, false, {1, 2, 3}, 1, 1},
        {"negative corner", FaceBoxForm::Set, {"-1", "2", "3", "0"}, {true, false, false, true}, false, {1, 2, 3}, 1, 0},
        {"corner beyond 32 bits", FaceBoxForm::Set, {"1", "2", "1e12", "0"}, {false, false, true, true}, false, {1, 2, 3}, 1, 2},
        {"on/off beyond 16 bits", FaceBoxForm::Set, {"5", "2", "3", "70000"}, {true, false, false, true}, false, {1, 2, 3}, 1, 3},
        {"nothing changed", FaceBoxForm::Key, {"0", "0", "0", "0"}, {false, false, false, false}, true, {1, 2, 3}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same face, or a stored corner would carry over into the next
        // one.
        setFaces(0, {{1, 2, 3}, {1, 2, 1}});
        const BoxesWrite write = StoreFaceBoxes(store, 0, 1, four(c.text, c.edited), c.form);
        EXPECT_EQ(write.stored, c.stored);
        EXPECT_EQ(write.refusedBox, c.refused);
        // Refused cases expect the starting corners, which shows that nothing is half written:
        // with on/off 70000 the valid 5 for corner 1 is not stored either.
        EXPECT_EQ(corners(0, 1), c.corners);
        EXPECT_EQ(store.face(0, 1).OnFlag, c.onFlag);
    }
    // All four texts are acceptable here, so the refusal can only come from the face number.
    EXPECT_FALSE(StoreFaceBoxes(store, 0, 7701, four({"1", "1", "1", "1"}, {true, true, true, true}),
                                FaceBoxForm::Set));
}

// Each changed box writes its own coordinate; where two corners name one point, the later corner's
// changed box wins and an unchanged one undoes nothing.
TEST_F(Editors, CornerBoxes) {
    using Texts = std::array<std::string, 9>;
    using Marks = std::array<bool, 9>;
    // What a display leaves for face 2: rows 1 and 3 are equal because both corners are point 1.
    const Texts shown = {"1.23", "2.35", "3.46", "4", "5", "6", "1.23", "2.35", "3.46"};
    // In the first case row 3 still shows 1.23 for the same point; writing it would undo the 50
    // from row 1. In the second both are marked, so 50 is written first and 70 replaces it. The
    // empty marks of the last case are all false.
    const struct {
        const char* name;
        Texts text;
        Marks edited;
        XYZ point1, point2;
    } cases[] = {
        {"row 1 x", {"50", "2.35", "3.46", "4", "5", "6", "1.23", "2.35", "3.46"},
         {true, false, false, false, false, false, false, false, false}, {50, 2.34567, 3.45678}, {4, 5, 6}},
        {"both rows: the later wins", {"50", "2.35", "3.46", "4", "5", "6", "70", "2.35", "3.46"},
         {true, false, false, false, false, false, true, false, false}, {70, 2.34567, 3.45678}, {4, 5, 6}},
        {"text that is no number", {"1.23", "abc", "3.46", "4", "5", "-8", "1.23", "2.35", "3.46"},
         {false, true, false, false, false, true, false, false, false}, {1.23456, 0, 3.45678}, {4, 5, -8}},
        {"nothing changed", shown, {}, {1.23456, 2.34567, 3.45678}, {4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setPoints(0, {{1.23456, 2.34567, 3.45678}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}});
        EXPECT_TRUE(StoreCornerBoxes(store, 0, 2, nine(c.text, c.edited)));
        EXPECT_EQ(at(0, 1), c.point1);
        EXPECT_EQ(at(0, 2), c.point2);
        // Point 3 is no corner of face 2, so it must keep its values in every case.
        EXPECT_EQ(at(0, 3), (XYZ{7, 8, 9}));
    }
    // A corner outside the point store: all three are checked before anything is written.
    store.face(0, 1).corner3pt = 23001;
    const std::vector<uint64_t> before = PartBits(store, 0, 4);
    // A plain std::array of bool starts with indeterminate values, so it has to be filled before
    // use.
    Marks all;
    all.fill(true);
    // Corners 1 and 2 are valid and could take the 9s; they stay as they were because corner 3 is
    // refused first.
    EXPECT_FALSE(StoreCornerBoxes(store, 0, 1, nine(Texts{"9", "9", "9", "9", "9", "9", "9", "9", "9"}, all)));
    EXPECT_EQ(PartBits(store, 0, 4), before);
}

TEST_F(Editors, MoveButtonsStep) {
    // Button 1 adds the amount and button 2 subtracts it, so -3 with button 1 takes z from 6 to 3.
    // Other buttons move nothing and still report success. In the last case 4 plus the largest
    // double rounds back to the largest double, which is finite and therefore stored.
    const struct {
        int axis, button;
        double amount;
        bool moved;
        XYZ after;
    } cases[] = {
        {0, 1, 5, true, {9, 5, 6}},      {0, 2, 5, true, {-1, 5, 6}},   {1, 1, 0.25, true, {4, 5.25, 6}},
        {2, 1, -3, true, {4, 5, 3}},     {2, 4, 5, true, {4, 5, 6}},    {1, 3, 5, true, {4, 5, 6}},
        {0, 1, std::numeric_limits<double>::max(), true, {std::numeric_limits<double>::max(), 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.axis << " " << c.button << " " << c.amount);
        setPoints(0, {{1, 2, 3}, {4, 5, 6}});
        store.selection(0, 2) = 0;  // a point that is off moves all the same
        EXPECT_EQ(MovePointAlong(store, 0, 2, c.axis, c.button, c.amount), c.moved);
        EXPECT_EQ(at(0, 2), c.after);
    }
    // A move past the largest double leaves the point where it was; so does a point beyond the store.
    store.point(0, 2).X = std::numeric_limits<double>::max();
    // Here the sum of two largest doubles is infinite, and the move is refused instead of being
    // stored.
    EXPECT_FALSE(MovePointAlong(store, 0, 2, 0, 1, std::numeric_limits<double>::max()));
    EXPECT_EQ(store.point(0, 2).X, std::numeric_limits<double>::max());
    EXPECT_FALSE(MovePointAlong(store, 0, 25000, 0, 1, 5));
}

}  // namespace
