// The extrude window's setting tools and extrude variants on the store: the regular fills, the full
// turn of spin angles, the reset of the section settings; the regular-spaced copies along each axis
// with their writes into the profile grid, counts, selection, move to the pivot and refusals; the
// layers at the heights of a Z-spacing profile; and the run of profiles laid one per layer.
#include "sweep/ExtrudeTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;
using vxtest::layProfile;
using vxtest::XYZ;

namespace {

// Gives each test a store of its own with the profile grid at its defaults. In the grid, k is the
// point index and j the profile; points of a part are numbered from 1 in the tests below.
class ExtrudeTools : public ::testing::Test {
protected:
    void SetUp() override { applyProfileGridDefaults(store()); }
    ModelStore& store() { return *store_; }
    ProfilePoint& record(int k, int j) { return store().profilePoint(k, j); }
    XYZ point(int n, int part = 0) {
        const PointRecord& r = store().point(part, n);
        return XYZ{r.X, r.Y, r.Z};
    }

    // Every number of the profile grid and of part slot 0, bit for bit.
    std::vector<uint64_t> everything() {
        // Taken before and after a call that must refuse. Comparing bits instead of doubles also
        // tells 0 from -0 and lets a NaN equal itself.
        std::vector<uint64_t> out = vxtest::ProfileGridBits(store());
        const std::vector<uint64_t> part = vxtest::PartBits(store(), 0, MaxPointNumber);
        out.insert(out.end(), part.begin(), part.end());
        return out;
    }

private:
    std::unique_ptr<ModelStore> store_ = std::make_unique<ModelStore>();
};

// ---------------------------------------------------------------------------------------------
// Setting tools

TEST_F(ExtrudeTools, RegularFillRunsUpToTheSectionCountIncluded) {
    // 77 is no multiple of 5, so an index that still holds it was not written.
    for (int k = 0; k <= MaxProfilePoint; ++k) record(k, 2).AngleY = 77;
    ASSERT_TRUE(FillSectionsRegularly(store(), 2, 12, &ProfilePoint::AngleY, 5));
    // The count itself is filled too: 12 sections give the 13 indices 0 to 12, ending at 5 * 12 =
    // 60.
    for (int k = 0; k <= 12; ++k) EXPECT_EQ(record(k, 2).AngleY, 5 * k) << k;
    for (int k = 13; k <= MaxProfilePoint; ++k) EXPECT_EQ(record(k, 2).AngleY, 77) << "beyond V " << k;
    EXPECT_EQ(record(0, 1).AngleY, 0) << "other profiles stay";

    const auto before = everything();
    // The last index of the grid is 36, so a count of 37 must be refused as a whole instead of
    // filling the part that fits.
    EXPECT_FALSE(FillSectionsRegularly(store(), 2, 37, &ProfilePoint::AngleY, 5));
    EXPECT_EQ(everything(), before);
}

// The expected angles follow k * 360 / (v - 1) for k from 0 to v included. Five sections give
// steps of 90, so index 4 closes the turn at 360 and index 5 goes on to 450. One section would
// divide by zero, so nothing is filled and the call returns false.
TEST_F(ExtrudeTools, FullTurnOfSpinAngles) {
    struct Case {
        const char* name;
        int v;
        bool fills;
        std::vector<double> angles;  // indices 0 .. ; the next index keeps 77
    };
    const Case cases[] = {
        {"five sections", 5, true, {0, 90, 180, 270, 360, 450}},
        {"no section", 0, true, {0}},
        {"one section", 1, false, {77, 77}},
        {"two sections", 2, true, {0, 360, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from 77 again, or angles left by the case before could pass for new
        // ones.
        for (int k = 0; k <= MaxProfilePoint; ++k) record(k, 3).AngleZ = 77;
        EXPECT_EQ(FillFullTurn(store(), 3, c.v), c.fills);
        for (size_t k = 0; k < c.angles.size(); ++k)
            EXPECT_EQ(record(static_cast<int>(k), 3).AngleZ, c.angles[k]);
        // For five sections this is index 6, the first one past the inclusive end of the fill.
        EXPECT_EQ(record(static_cast<int>(c.angles.size()), 3).AngleZ, 77);
    }
    EXPECT_FALSE(std::signbit(record(0, 3).AngleZ)) << "index 0 is a plain 0";
}

TEST_F(ExtrudeTools, ClearSettingsResetsIndicesUpToThePointCount) {
    // Every setting gets a value that differs from its reset value, so that an untouched index
    // cannot look cleared. The whole grid column is filled, to show where the reset stops.
    for (int k = 0; k <= MaxProfilePoint; ++k) {
        ProfilePoint& r = record(k, 4);
        r.AngleX = r.AngleY = r.AngleZ = 15;
        r.MultX = r.MultZ = r.MultY = r.MultZb = 2;
        r.MoveX = r.MoveY = r.MoveZ = 7;
        r.AdditiveMult1X = r.AdditiveMult1Y = r.AdditiveMult1Z = 3;
        r.AdditiveMult2X = r.AdditiveMult2Y = r.AdditiveMult2Z = 3;
        r.BendMoveX = r.BendMoveY = r.BendMoveZ = 4;
        r.BendMultX = r.BendMultY = 5;
        r.BendAngleX = r.BendAngleY = r.BendAngleZ = 6;
        r.X = r.Y = r.Z = 8;
    }
    // The general settings are set anew before each call, because the previous reset may have
    // changed them.
    auto giveHeader = [this](int16_t pointCount) {
        ProfileHeader& h = store().profileHeader(4);
        h.PointCount = pointCount;
        h.GeneralMoveX = h.GeneralMoveY = h.GeneralMoveZ = 9;
        h.GeneralAngleX = h.GeneralAngleY = h.GeneralAngleZ = 9;
        h.GeneralMultX = 2;
        h.LayerSpacing = 25;
        h.NumberOfLayers = 5;
        h.TopCap = 1;
    };
    // Multipliers reset to 1 and moves and angles to 0. MultY and MultZb are not asked for here,
    // as the reset leaves them; the checks further down hold them to 2.
    auto cleared = [this](int k) {
        const ProfilePoint& r = record(k, 4);
        return r.AngleX == 0 && r.AngleY == 0 && r.AngleZ == 0 && r.MultX == 1 && r.MultZ == 1 &&
               r.MoveX == 0 && r.MoveY == 0 && r.MoveZ == 0 && r.AdditiveMult1X == 0 &&
               r.AdditiveMult1Y == 0 && r.AdditiveMult1Z == 0 && r.AdditiveMult2X == 0 &&
               r.AdditiveMult2Y == 0 && r.AdditiveMult2Z == 0 && r.BendMoveX == 0 && r.BendMoveY == 0 &&
               r.BendMoveZ == 0 && r.BendMultX == 1 && r.BendMultY == 1 && r.BendAngleX == 0 &&
               r.BendAngleY == 0 && r.BendAngleZ == 0;
    };

    // A point count of 0 still clears index 0, as the loop includes its end. The general moves and
    // angles are reset only once index 1 is reached, while the layer spacing goes from 25 to 10
    // even here.
    giveHeader(0);
    ASSERT_TRUE(ClearSectionSettings(store(), 4));
    EXPECT_TRUE(cleared(0));
    EXPECT_FALSE(cleared(1));
    // A reference into the store, so the checks after the second reset read the new values through
    // it.
    const ProfileHeader& h = store().profileHeader(4);
    EXPECT_EQ(h.GeneralMoveX, 9) << "the loop never reached index 1";
    EXPECT_EQ(h.GeneralAngleZ, 9);
    EXPECT_EQ(h.LayerSpacing, 10);

    // Now indices 0 to 3 are cleared and index 4 keeps its values; the loop passes index 1, so the
    // general moves and angles become 0 as well.
    giveHeader(3);
    ASSERT_TRUE(ClearSectionSettings(store(), 4));
    for (int k = 0; k <= 3; ++k) EXPECT_TRUE(cleared(k)) << k;
    EXPECT_FALSE(cleared(4));
    for (double v :
         {h.GeneralMoveX, h.GeneralMoveY, h.GeneralMoveZ, h.GeneralAngleX, h.GeneralAngleY, h.GeneralAngleZ})
        EXPECT_EQ(v, 0);
    // What the reset leaves.
    EXPECT_EQ(record(2, 4).MultY, 2);
    EXPECT_EQ(record(2, 4).MultZb, 2);
    EXPECT_EQ(record(2, 4).X, 8);
    EXPECT_EQ(h.GeneralMultX, 2);
    EXPECT_EQ(h.NumberOfLayers, 5);
    EXPECT_EQ(h.TopCap, 1);
    EXPECT_EQ(h.PathProfileX, 30);

    // Index 37 would lie past the grid's last index 36, so the call must refuse before it writes
    // anything.
    giveHeader(37);  // only a file can give it
    const auto before = everything();
    EXPECT_FALSE(ClearSectionSettings(store(), 4));
    EXPECT_EQ(everything(), before);
}

// ---------------------------------------------------------------------------------------------
// Regular-spaced extrudes

class RegularSpaced : public ExtrudeTools {
protected:
    // This override hides the base SetUp, so it calls it by name: the defaults go in first, then
    // profile 5 on top of them.
    void SetUp() override {
        ExtrudeTools::SetUp();
        layProfile(store(), 5, {{10, 0, 20}, {30, 0, 40}, {50, 0, 60}});
    }
    // The small standard case: layers 0 to 1 plus one row beyond give k = 0, 1, 2, and points 0 to
    // 2 give three copies j, so 3 * 3 = 9 points. The half width is 400.
    RegularSpacedParams params() {
        RegularSpacedParams p;
        p.part = 0;
        p.profile = 5;
        p.layerStart = 0;
        p.layerEnd = 1;
        p.pointEnd = 2;
        p.spacing = 10;
        p.halfWidth = HalfViewWidth(801);
        return p;
    }
    // A grid record holds x + half width, z + half width and j * spacing, in that order, whichever
    // axis the part uses.
    XYZ rec(int k, int j) { return XYZ{record(k, j).X, record(k, j).Y, record(k, j).Z}; }
};

TEST_F(RegularSpaced, HalfTheViewWidthRoundedDown) {
    EXPECT_EQ(HalfViewWidth(801), 400);
    EXPECT_EQ(HalfViewWidth(969), 484);
    // Rounding goes down and not towards zero: -1.5 becomes -2, where a plain integer division
    // would give -1.
    EXPECT_EQ(HalfViewWidth(-3), -2);
}

TEST_F(RegularSpaced, CopiesAlongYIntoTheGridAndThePart) {
    // A point beyond the nine new ones, to show that the move onto the pivot takes it along.
    store().point(0, 50) = PointRecord{1, 1, 1};
    const SpacedLayout laid = ExtrudeRegularSpaced(store(), SpacedAxis::Y, params());
    ASSERT_FALSE(laid.refused);
    EXPECT_EQ(laid.points, 9) << "rows k = 0, 1, 2 of three copies, all counted";
    EXPECT_EQ(laid.rowWidth, 3);
    EXPECT_EQ(store().header(0).maxpoints, 9);
    EXPECT_EQ(store().header(0).minpoints, 0);
    // Profile point 0 is (10, 0, 20): 10 + 400 = 410 and 20 + 400 = 420, with copy 0 at spacing 0.
    EXPECT_EQ(rec(0, 0), (XYZ{410, 420, 0}));
    EXPECT_EQ(rec(0, 1), (XYZ{410, 420, 10}));
    EXPECT_EQ(rec(0, 2), (XYZ{410, 420, 20}));
    EXPECT_EQ(rec(2, 2), (XYZ{450, 460, 20})) << "the row beyond the layer end";
    EXPECT_EQ(rec(3, 0), (XYZ{0, 0, 0})) << "profile points outside the loops stay";
    EXPECT_EQ(rec(0, 5), (XYZ{10, 0, 20})) << "profile 5 lies outside 0..2";
    // Point 1 was (410, 0, 420) before the move onto the pivot.
    EXPECT_EQ(point(1), (XYZ{0, 0, 0}));
    // Copies run fastest: the point number is 3 * k + j + 1. Point 4 is thus k = 1, j = 0, at
    // (430, 0, 440) before the move and (20, 0, 20) after (410, 0, 420) is taken off.
    EXPECT_EQ(point(2), (XYZ{0, 10, 0}));
    EXPECT_EQ(point(4), (XYZ{20, 0, 20}));
    EXPECT_EQ(point(9), (XYZ{40, 20, 40}));
    // The same shift on (1, 1, 1): 1 - 410 = -409, 1 - 0 = 1 and 1 - 420 = -419.
    EXPECT_EQ(point(50), (XYZ{-409, 1, -419})) << "the whole slot moves";
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(store().selection(0, n), 1) << n;
    EXPECT_EQ(store().selection(0, 10), 0);
    EXPECT_EQ(store().selection(0, 0), 0);
}

// The spacing goes into the named axis and the two profile coordinates into the others. Point 2 is
// the next copy, so it differs from point 1 by 10 along the axis. Point 4 is the next profile
// point, so it differs by 20 in both other axes.
TEST_F(RegularSpaced, EachAxisOrdersTheRecordItsOwnWay) {
    struct Case {
        const char* name;
        SpacedAxis axis;
        XYZ second, fourth;  // after the move onto the pivot (5, 0, 0)
    };
    const Case cases[] = {
        {"X", SpacedAxis::X, {15, 0, 0}, {5, 20, 20}},
        {"Y", SpacedAxis::Y, {5, 10, 0}, {25, 0, 20}},
        {"Z", SpacedAxis::Z, {5, 0, 10}, {25, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layProfile(store(), 5, {{10, 0, 20}, {30, 0, 40}, {50, 0, 60}});
        RegularSpacedParams p = params();
        // Point 1 lands on the pivot, so a pivot off the origin shows that its coordinates are
        // added to every expected point.
        p.pivot = Point3{5, 0, 0};
        ASSERT_FALSE(ExtrudeRegularSpaced(store(), c.axis, p).refused);
        EXPECT_EQ(point(1), (XYZ{5, 0, 0}));
        EXPECT_EQ(point(2), c.second);
        EXPECT_EQ(point(4), c.fourth);
    }
}

// Copy 1 is written over profile 1, which is also the source. Point 0 then reads (410, 420, 10),
// so copy 2 takes x = 410 and z = 10 and becomes (810, 410, 20). Reading the source once before
// the copies would give (410, 420, 20) and break this rule.
TEST_F(RegularSpaced, TheCopyIntoTheCopiedProfileFeedsTheLaterCopies) {
    layProfile(store(), 1, {{10, 0, 20}, {30, 0, 40}, {50, 0, 60}});
    RegularSpacedParams p = params();
    p.profile = 1;
    ASSERT_FALSE(ExtrudeRegularSpaced(store(), SpacedAxis::Y, p).refused);
    EXPECT_EQ(rec(0, 0), (XYZ{410, 420, 0}));
    EXPECT_EQ(rec(0, 1), (XYZ{410, 420, 10}));
    EXPECT_EQ(rec(0, 2), (XYZ{810, 410, 20})) << "(x + 2w, 10 + w, 20)";
}

TEST_F(RegularSpaced, NoCopyStoresNoPointButStillMovesThePart) {
    store().point(0, 1) = PointRecord{3, 4, 5};
    RegularSpacedParams p = params();
    // An end below 0 leaves no copy to make, which is a valid empty result and not a refusal: the
    // point count is set to 0.
    p.pointEnd = -1;
    p.pivot = Point3{1, 1, 1};
    const SpacedLayout laid = ExtrudeRegularSpaced(store(), SpacedAxis::Y, p);
    ASSERT_FALSE(laid.refused);
    EXPECT_EQ(laid.points, 0);
    EXPECT_EQ(laid.rowWidth, 0);
    EXPECT_EQ(store().header(0).maxpoints, 0);
    // The move takes whatever point 1 holds, here the (3, 4, 5) stored above, and shifts it onto
    // the pivot.
    EXPECT_EQ(point(1), (XYZ{1, 1, 1}));
    EXPECT_EQ(rec(0, 0), (XYZ{0, 0, 0}));
}

TEST_F(RegularSpaced, LoopsStayWithinTheGrid) {
    // Fills all 37 points of profile 5 alike, so the expected numbers depend on the copy alone.
    layProfile(store(), 5, std::vector<XYZ>(37, XYZ{1, 0, 2}));
    RegularSpacedParams p = params();
    p.layerStart = 35;
    p.layerEnd = 36;   // k would reach 37
    p.pointEnd = 100;  // the window's start value
    const SpacedLayout laid = ExtrudeRegularSpaced(store(), SpacedAxis::Z, p);
    ASSERT_FALSE(laid.refused);
    // An end of 100 is held to the last profile 36, which leaves 37 copies. Rows 35 and 36 remain
    // of the layers, so there are 2 * 37 = 74 points.
    EXPECT_EQ(laid.rowWidth, 37);
    EXPECT_EQ(laid.points, 2 * 37);
    EXPECT_EQ(store().header(0).maxpoints, 74);
    EXPECT_EQ(rec(36, 4), (XYZ{401, 402, 40}));
    // Copy 5 replaces the source by (401, 402, 50). Copy 36 then reads x = 401 and z = 50, which
    // gives 801 and 450, with 36 * 10 = 360 as its spacing.
    EXPECT_EQ(rec(36, 36), (XYZ{801, 450, 360})) << "the copies after profile 5 read its new point";
}

// The point end times the spacing must fit a signed 16-bit number, -32768 to 32767: 32 * 1000 =
// 32000 passes, 33 * 1000 = 33000 and 36 * -1000 = -36000 do not. A profile or part outside its
// range is refused too.
TEST_F(RegularSpaced, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        int pointEnd, spacing, profile, part;
        bool refused;
    };
    const Case cases[] = {
        {"largest product fits", 32, 1000, 5, 0, false},  {"product above 16 bits", 33, 1000, 5, 0, true},
        {"product below 16 bits", 36, -1000, 5, 0, true}, {"profile outside the grid", 2, 10, 37, 0, true},
        {"part outside the store", 2, 10, 5, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegularSpacedParams p = params();
        p.pointEnd = c.pointEnd;
        p.spacing = c.spacing;
        p.profile = c.profile;
        p.part = c.part;
        // Taken anew for each case, since the first case is accepted and changes the grid and the
        // part.
        const auto before = everything();
        EXPECT_EQ(ExtrudeRegularSpaced(store(), SpacedAxis::Y, p).refused, c.refused);
        if (c.refused) {
            EXPECT_EQ(everything(), before);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Profile-spaced layers and profile runs

class LaidProfiles : public ExtrudeTools {
protected:
    // Profile 0 is the outline, with different numbers in all coordinates so that a swapped axis
    // shows. Profile 1 serves for its Z values 0, 5, 15 and 40, the heights of the layers.
    void SetUp() override {
        ExtrudeTools::SetUp();
        layProfile(store(), 0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}});
        layProfile(store(), 1, {{0, 0, 0}, {0, 0, 5}, {0, 0, 15}, {0, 0, 40}});
    }
    ProfileLayersParams layers(bool front) {
        ProfileLayersParams p;
        p.profile = 0;
        p.zProfile = 1;
        p.layers = 3;
        p.front = front;
        p.firstPoint = 0;
        p.lastPoint = 3;
        return p;
    }
};

// Top lays X and Y of the outline, Front lays X and Z, and the height becomes the third
// coordinate. With four points a layer, point 5 opens the second layer at height 5 and point 12
// ends the third at height 15. The height 40 stays unused, as only three layers are asked for.
TEST_F(LaidProfiles, LayersAtTheHeightsOfTheZSpacingProfile) {
    for (bool front : {false, true}) {
        SCOPED_TRACE(front ? "Front" : "Top");
        EXPECT_EQ(LayProfileLayers(store(), layers(front)), 12) << "three layers of four points";
        EXPECT_EQ(store().header(0).maxpoints, 12);
        EXPECT_EQ(point(1), (XYZ{1, front ? 3.0 : 2.0, 0}));
        EXPECT_EQ(point(5), (XYZ{1, front ? 3.0 : 2.0, 5}));
        EXPECT_EQ(point(12), (XYZ{10, front ? 12.0 : 11.0, 15}));
        EXPECT_EQ(store().selection(0, 12), 1);
        EXPECT_EQ(store().selection(0, 13), 0) << "no fourth layer";
    }
}

// An empty range and a refusal differ: the first returns 0 and sets the point count to 0, the
// second returns -1 and leaves grid and part as they were.
TEST_F(LaidProfiles, LayerEdgeCases) {
    ProfileLayersParams p = layers(false);
    p.firstPoint = 2;
    p.lastPoint = 1;
    EXPECT_EQ(LayProfileLayers(store(), p), 0) << "a points start above the end lays nothing";
    EXPECT_EQ(store().header(0).maxpoints, 0);
    EXPECT_EQ(store().selection(0, 1), 0);

    const auto before = everything();
    p = layers(false);
    // One past the last index 36, first as the end of the points and then as the profile of the
    // heights.
    p.lastPoint = 37;
    EXPECT_EQ(LayProfileLayers(store(), p), -1);
    p = layers(false);
    p.zProfile = 37;
    EXPECT_EQ(LayProfileLayers(store(), p), -1);
    EXPECT_EQ(everything(), before);
}

TEST_F(LaidProfiles, ARunOfProfilesOnePerLayer) {
    layProfile(store(), 2, {{20, 0, 0}, {21, 0, 0}, {22, 0, 0}, {23, 0, 0}});
    layProfile(store(), 3, {{30, 0, 0}, {31, 0, 0}, {32, 0, 0}, {33, 0, 0}});
    // Clears the (10, 11, 12) that SetUp laid at this index, so that point 4 must come out as
    // exactly (99, 0, 0).
    record(3, 0) = ProfilePoint{};  // point m of profile 0, one beyond its points 0..2
    record(3, 0).X = 99;

    // Profiles 0 and 1 give their points 0 to 3 each, the end included, so 2 * 4 = 8 points. Point
    // 5 is the first of profile 1.
    EXPECT_EQ(LayProfileRun(store(), 0, 0, 3, 1), 8);
    EXPECT_EQ(point(1), (XYZ{1, 2, 3}));
    EXPECT_EQ(point(4), (XYZ{99, 0, 0})) << "the first profile ends with its point m";
    EXPECT_EQ(point(5), (XYZ{0, 0, 0}));
    EXPECT_EQ(point(8), (XYZ{0, 0, 40}));
    EXPECT_EQ(store().header(0).maxpoints, 8);
    EXPECT_EQ(store().header(0).minpoints, 0);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(store().selection(0, n), 1) << n;

    // Each profile gives two points here: indices 2 and 3 of profile 2, then indices 0 and 1 of
    // profile 3. The start offset applies to the first profile only, but the shorter length holds
    // for both.
    EXPECT_EQ(LayProfileRun(store(), 0, 2, 3, 3), 4) << "profile 2 from its point 2, profile 3 from 0";
    EXPECT_EQ(point(1), (XYZ{22, 0, 0}));
    EXPECT_EQ(point(2), (XYZ{23, 0, 0}));
    EXPECT_EQ(point(3), (XYZ{30, 0, 0}));
    EXPECT_EQ(point(4), (XYZ{31, 0, 0}));

    EXPECT_EQ(LayProfileRun(store(), 0, 4, 3, 5), 0) << "a first point above the count copies nothing";
    // The empty run still writes the count, which drops from the 4 of the run before to 0.
    EXPECT_EQ(store().header(0).maxpoints, 0);

    const auto before = everything();
    // A count past index 36 and a start below 0 would both read outside the grid, so each returns
    // -1 with nothing written.
    EXPECT_EQ(LayProfileRun(store(), 0, 0, 37, 1), -1);
    EXPECT_EQ(LayProfileRun(store(), 0, -1, 3, 1), -1);
    EXPECT_EQ(everything(), before);
}

}  // namespace
