// Section tools of the profile grid: copies of a source profile's heights, the fold of heights into
// y, floors and corkscrews, the flat grids, the pull towards the origin, the layer texts converted
// strictly, and where a run ends early keeping what it wrote.
#include "sweep/GridSections.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "core/Errors.h"
#include "support/CaseNames.h"

using namespace vx;

namespace {

// Every record's X, Y and Z tell its layer and profile: X = 1000 + 100 J + I, Y = 2000 + ..,
// Z = 3000 + ..; profiles 0..4 get heights of their own in layers 0..2 only through that rule.
class GridTool : public ::testing::Test {
protected:
    // Also called inside tests to bring the whole grid back to its marks between two runs of a
    // tool.
    void SetUp() override {
        for (int k = 0; k <= MaxProfilePoint; ++k)
            for (int j = 0; j <= MaxProfileNumber; ++j) {
                ProfilePoint& r = store().profilePoint(k, j);
                r.X = mark(1000, k, j);
                r.Y = mark(2000, k, j);
                r.Z = mark(3000, k, j);
            }
    }
    // Layer 2 of profile 9 has the height 3000 + 200 + 9 = 3209. Profile numbers stay below 100,
    // so no two records share a value in the same coordinate.
    static double mark(int base, int layer, int profile) { return base + 100 * layer + profile; }
    ModelStore& store() { return *store_; }
    ProfilePoint& rec(int layer, int profile) { return store().profilePoint(layer, profile); }
    // Exact comparison is right here, as the marks are whole numbers that a double holds without
    // rounding.
    bool unchanged(int layer, int profile) {
        const ProfilePoint& r = rec(layer, profile);
        return r.X == mark(1000, layer, profile) && r.Y == mark(2000, layer, profile) &&
               r.Z == mark(3000, layer, profile);
    }
    // Checks the whole grid, so a write outside the range a test looks at is found too.
    bool allUnchanged() {
        for (int k = 0; k <= MaxProfilePoint; ++k)
            for (int j = 0; j <= MaxProfileNumber; ++j)
                if (!unchanged(k, j)) return false;
        return true;
    }
    // Reports a CommandError as a result, and the test can go on to check what was written before
    // it. Another kind of exception passes through and fails the test.
    static bool fails(const std::function<void()>& run) {
        try {
            run();
        } catch (const CommandError&) {
            return true;
        }
        return false;
    }

    // Sets just the layer range. Some tools write one layer past the end, others stop at it; the
    // tests below fix which.
    static GridToolParams layers(int start, int end) {
        GridToolParams p;
        p.layerStart = start;
        p.layerEnd = end;
        return p;
    }

private:
    std::unique_ptr<ModelStore> store_ = std::make_unique<ModelStore>();
};

TEST_F(GridTool, CopySourceHeightsGivesEveryTargetTheSourceHeightOfItsLayer) {
    // The arguments after the layer are first profile, last profile, step and source. Source 2
    // lies within the targets 0 to 4 and must keep its own height.
    for (int layer = 0; layer <= 2; ++layer) CopySourceHeights(store(), layer, 0, 4, 1, 2);
    for (int layer = 0; layer <= 2; ++layer)
        for (int profile = 0; profile <= 4; ++profile) {
            EXPECT_EQ(rec(layer, profile).Z, mark(3000, layer, 2)) << layer << " " << profile;
            EXPECT_EQ(rec(layer, profile).X, mark(1000, layer, profile)) << "only heights";
        }
    EXPECT_TRUE(unchanged(0, 5));
    EXPECT_TRUE(unchanged(3, 0));
}

// A named-control source with fixed values.
struct FixedValues : Target {
    std::map<std::string, double> values;
    // at() throws for a name that is not in the map, so a tool that asks for a control the test
    // did not list does not get a silent 0.
    double value(const std::string& control) override { return values.at(control); }
};

TEST_F(GridTool, CopiesByNameStepThroughTheProfilesTheSourceNames) {
    GridToolParams p = layers(1, 2);
    p.sourceProfile = 9;
    p.zPerLayer = 1.5;
    FixedValues src;
    // HScroll10 gives the last profile and HScroll20 the step: 0, 2 and 4 are written, 1 and 3 are
    // skipped.
    src.values = {{"Check15", 1}, {"HScroll10", 4}, {"HScroll20", 2}, {"Check14", 0}};
    CopyHeightsByName(store(), p, &src);
    // The range 1 to 2 also covers layer 3, one past the end; layer 4 is left alone.
    for (int layer = 1; layer <= 3; ++layer) {
        for (int profile : {0, 2, 4}) EXPECT_EQ(rec(layer, profile).Z, mark(3000, layer, 9));
        EXPECT_TRUE(unchanged(layer, 1));
        EXPECT_TRUE(unchanged(layer, 3));
    }
    EXPECT_TRUE(unchanged(0, 0));
    EXPECT_TRUE(unchanged(4, 0));

    // With Check15 off and Check14 on, the second tool spaces the layers evenly instead of
    // copying.
    src.values["Check15"] = 0;
    src.values["Check14"] = 1;
    CopyHeightsOrSpaceByName(store(), p, &src);
    // Layer 3 at 1.5 per layer is 4.5. Here profiles 1 and 3 are written too, so the step of 2
    // does not apply to the spacing.
    for (int profile = 0; profile <= 4; ++profile) EXPECT_EQ(rec(3, profile).Z, 4.5) << profile;
    EXPECT_TRUE(unchanged(3, 5));
}

// The copies read their settings from the source, so without one they must fail before the first
// write and leave the grid as it was.
TEST_F(GridTool, WithoutASourceTheCopiesEndBeforeWritingAnything) {
    const GridToolParams p = layers(0, 2);
    EXPECT_TRUE(fails([&] { CopyHeightsByName(store(), p, nullptr); }));
    EXPECT_TRUE(fails([&] { CopyHeightsOrSpaceByName(store(), p, nullptr); }));
    EXPECT_TRUE(fails([&] { CopyHeightsToPartProfile(store(), p, nullptr); }));
    EXPECT_TRUE(allUnchanged());
}

// The target is the one profile whose number equals the part number, here 1, and the layer range
// ends exactly at its end.
TEST_F(GridTool, CopyToThePartProfileWritesTheProfilePartNumberNames) {
    GridToolParams p = layers(1, 3);
    p.sourceProfile = 7;
    p.partNumber = 1;
    FixedValues v;
    v.values = {{"", 1}};
    CopyHeightsToPartProfile(store(), p, &v);
    for (int layer = 1; layer <= 3; ++layer) EXPECT_EQ(rec(layer, 1).Z, mark(3000, layer, 7));
    EXPECT_TRUE(unchanged(4, 1)) << "no extra layer";
    EXPECT_TRUE(unchanged(0, 1));

    v.values[""] = 0;
    p.regularZ = true;
    p.zPerLayer = 10;
    CopyHeightsToPartProfile(store(), p, &v);
    // Even spacing this time, layer 2 * 10 = 20, in place of the source's 3207.
    EXPECT_EQ(rec(2, 1).Z, 20);
    EXPECT_TRUE(unchanged(2, 0));
}

TEST_F(GridTool, FloorRaisesOnlyTheHeightsBelowIt) {
    // The last profile and, in the next line, the last layer: the floor must reach both edges of
    // the grid.
    rec(3, 36).Z = -4;
    rec(36, 0).Z = -0.5;
    // A height equal to the floor stays as it is.
    rec(5, 5).Z = 0;
    FloorProfileHeights(store(), 0);
    EXPECT_EQ(rec(3, 36).Z, 0);
    EXPECT_EQ(rec(36, 0).Z, 0);
    EXPECT_EQ(rec(5, 5).Z, 0);
    EXPECT_EQ(rec(7, 7).Z, mark(3000, 7, 7));
}

TEST_F(GridTool, CorkscrewGivesEachLayerItsStepUpToTheSectionCount) {
    // The step is -100 per layer and 31 the last profile, itself included. The layers are not
    // limited: layer 36 gets 36 * -100 = -3600.
    CorkscrewProfileHeights(store(), -100, 31);
    for (int profile = 0; profile <= 31; ++profile) {
        EXPECT_EQ(rec(36, profile).Z, -3600) << profile;
        EXPECT_EQ(rec(0, profile).Z, 0) << profile;
        EXPECT_EQ(rec(1, profile).Z, -100) << profile;
    }
    for (int profile = 32; profile <= 36; ++profile) EXPECT_TRUE(unchanged(36, profile)) << profile;
}

TEST_F(GridTool, FlatGridsLayProfilesAndLayersTenApart) {
    GridToolParams p;
    p.editLayerStart = "0";
    p.editLayerEnd = "2";
    // Profiles 1 to 3 are written, both ends included.
    p.pointStart = 1;
    p.pointEnd = 3;
    FlatProfileGrid(store(), p);
    for (int profile = 1; profile <= 3; ++profile)
        for (int layer = 0; layer <= 2; ++layer) {
            EXPECT_EQ(rec(layer, profile).X, 10 * profile);
            EXPECT_EQ(rec(layer, profile).Y, 0);
            EXPECT_EQ(rec(layer, profile).Z, 10 * layer);
        }
    EXPECT_TRUE(unchanged(3, 1));
    EXPECT_TRUE(unchanged(0, 4));

    // Restores the marks; without it, values from the first grid could pass for results of the
    // transposed one.
    SetUp();
    p.sectionStep = 1;
    FlatProfileGridTransposed(store(), p);
    for (int layer = 0; layer <= 2; ++layer) {
        EXPECT_EQ(rec(layer, 1).X, 10 * layer);
        EXPECT_EQ(rec(layer, 1).Y, 0);
        // Transposed, the profile sets the height, 10 * 1, and the layer sets x.
        EXPECT_EQ(rec(layer, 1).Z, 10);
    }
    // From profile 1 in steps of 2, profiles 1 and 3 are written and 2 is skipped.
    p.sectionStep = 2;
    SetUp();
    FlatProfileGridTransposed(store(), p);
    EXPECT_FALSE(unchanged(0, 3));
    EXPECT_TRUE(unchanged(0, 2));
}

struct LayerTextCase {
    const char* name;
    std::function<void(ModelStore&, const GridToolParams&)> run;
    // Pointers to the two text members this tool reads, since the tools take their layer range
    // from different fields and the test must spoil the right ones.
    std::string GridToolParams::*start;
    std::string GridToolParams::*end;
};
void PrintTo(const LayerTextCase& c, std::ostream* os) { *os << c.name; }

class LayerText : public GridTool, public ::testing::WithParamInterface<LayerTextCase> {};

TEST_P(LayerText, ThatIsNoNumberOrPast16BitsWritesNothing) {
    // No number, an empty text, and a number above 32767, the largest a signed 16-bit integer
    // holds.
    for (const char* bad : {"abc", "", "40000"}) {
        // The bad text is tried at each end with a good one at the other. A bad end must also
        // leave the grid alone, so both texts are converted before the first write.
        for (bool atEnd : {false, true}) {
            GridToolParams p;
            p.pointStart = 0;
            p.pointEnd = 3;
            // The member access on the right binds tighter than .*, so this assigns to the field
            // of p that the case points to.
            p.*GetParam().start = atEnd ? "0" : bad;
            p.*GetParam().end = atEnd ? bad : "2";
            EXPECT_TRUE(fails([&] { GetParam().run(store(), p); })) << "'" << bad << "'";
            EXPECT_TRUE(allUnchanged()) << "'" << bad << "'";
        }
    }
    GridToolParams p;
    p.pointEnd = 3;
    p.*GetParam().start = " 1.5";  // a whole text number, its half rounded to even
    p.*GetParam().end = "2";
    GetParam().run(store(), p);
    // 1.5 becomes 2 and the range is 2 to 2, which leaves out layer 1. The leading blank is
    // accepted.
    EXPECT_TRUE(unchanged(1, 1));
    EXPECT_FALSE(unchanged(2, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, LayerText,
    testing::Values(LayerTextCase{"Spread", SpreadProfileZeroHeights, &GridToolParams::layerRangeStart,
                                  &GridToolParams::layerRangeEnd},
                    LayerTextCase{"FlatGrid", FlatProfileGrid, &GridToolParams::editLayerStart,
                                  &GridToolParams::editLayerEnd},
                    LayerTextCase{"FlatGridTransposed", FlatProfileGridTransposed,
                                  &GridToolParams::editLayerStart, &GridToolParams::editLayerEnd}),
    vxtest::PrintedName());

TEST_F(GridTool, SpreadCopiesProfileZeroAndEndsPastLayer36) {
    GridToolParams p;
    p.layerRangeStart = "30";
    // A valid number, so the text conversion passes and the failure comes only when the loop steps
    // off the grid.
    p.layerRangeEnd = "62";
    EXPECT_TRUE(fails([&] { SpreadProfileZeroHeights(store(), p); }));
    // The layers before the failure keep their new heights: layer 32 has 6200, the height of its
    // profile 0, in each profile.
    for (int layer = 30; layer <= 36; ++layer)
        for (int profile = 0; profile <= 36; ++profile)
            EXPECT_EQ(rec(layer, profile).Z, mark(3000, layer, 0)) << layer << " " << profile;
    EXPECT_TRUE(unchanged(29, 5));
}

TEST_F(GridTool, CollapsePullsBy5PercentOfTheRoundedCoordinates) {
    GridToolParams p = layers(0, 0);
    p.pointStart = 0;
    p.pointEnd = 3;
    rec(0, 0).X = 10;
    rec(0, 0).Y = -3;
    rec(0, 1).X = 0.5;
    rec(0, 1).Y = 2.5;
    rec(1, 2).X = 0.4;
    rec(1, 2).Y = -0.5;
    // Each coordinate loses 0.05 times its value rounded half to even: 10 becomes 9.5, and 2.5
    // rounds to 2 and becomes 2.4.
    CollapseProfilePoints(store(), p);
    EXPECT_DOUBLE_EQ(rec(0, 0).X, 9.5);
    EXPECT_DOUBLE_EQ(rec(0, 0).Y, -2.85);
    // 0.5 rounds to 0, so nothing is subtracted; points this close to an axis are pulled no
    // further.
    EXPECT_DOUBLE_EQ(rec(0, 1).X, 0.5);
    EXPECT_DOUBLE_EQ(rec(0, 1).Y, 2.4);
    EXPECT_EQ(rec(1, 2).X, 0.4) << "within 0.5 of zero stays";
    EXPECT_EQ(rec(1, 2).Y, -0.5);
    EXPECT_EQ(rec(1, 2).Z, mark(3000, 1, 2));
    EXPECT_TRUE(unchanged(2, 0)) << "layers 0 and 1 only";
    EXPECT_TRUE(unchanged(0, 4));
    CollapseProfilePoints(store(), p);
    // 9.5 rounds to 10, so the second pull is 0.5 again. The third rounds 9 to itself and takes
    // 0.45, giving 8.55.
    EXPECT_DOUBLE_EQ(rec(0, 0).X, 9.0);
    CollapseProfilePoints(store(), p);
    EXPECT_DOUBLE_EQ(rec(0, 0).X, 8.55);
}

TEST_F(GridTool, CollapseEndsOnTheExtraLayer37AndOnACoordinatePast16Bits) {
    // The tool goes one layer past the end, and layer 37 lies outside the grid. Layer 36 has been
    // pulled by then and stays so.
    GridToolParams p = layers(35, 36);
    p.pointEnd = 1;
    EXPECT_TRUE(fails([&] { CollapseProfilePoints(store(), p); }));
    EXPECT_FALSE(unchanged(36, 1));

    SetUp();
    p = layers(0, 0);
    p.pointEnd = 1;
    // Rounding goes through a 16-bit integer, which 40000 does not fit. The marks stay below 7000
    // and cannot cause this failure themselves.
    rec(0, 1).Y = 40000;
    EXPECT_TRUE(fails([&] { CollapseProfilePoints(store(), p); }));
    EXPECT_FALSE(unchanged(0, 0));
    EXPECT_NE(rec(0, 1).X, mark(1000, 0, 1)) << "x of the point came before its y";
    EXPECT_EQ(rec(0, 1).Y, 40000);
    // Layers are the outer loop, so the failure in layer 0 comes before layer 1 is touched.
    EXPECT_TRUE(unchanged(1, 0));
}

TEST_F(GridTool, FoldTurnsHeightsIntoYAndScalesByTheAngleText) {
    GridToolParams p = layers(1, 3);
    p.sections = 5;
    p.sourceProfile = 9;
    // A scale of 1 leaves x and y as the earlier passes made them, which lets the checks below see
    // those passes alone.
    p.foldScale = 1;
    FoldHeightsIntoY(store(), p);
    for (int layer = 1; layer <= 3; ++layer) {
        for (int profile = 0; profile <= 5; ++profile)
            EXPECT_EQ(rec(layer, profile).Z, mark(3000, layer, 9)) << layer << " " << profile;
        for (int profile = 1; profile <= 5; ++profile) {
            // The source height copied into z has also become y, while x keeps its mark.
            EXPECT_EQ(rec(layer, profile).Y, mark(3000, layer, 9));
            EXPECT_EQ(rec(layer, profile).X, mark(1000, layer, profile));
        }
        // Profile 0 ends with the x of profile 6, the one after the last section, and with that
        // profile's height as y.
        EXPECT_EQ(rec(layer, 0).X, mark(1000, layer, 6));
        EXPECT_EQ(rec(layer, 0).Y, mark(3000, layer, 6));
    }
    EXPECT_TRUE(unchanged(0, 0));
    EXPECT_TRUE(unchanged(4, 3));

    SetUp();
    // A scale of 0 brings x and y of the counted profiles to 0, which shows that the scaling
    // covers both coordinates and profile 0 as well.
    p.foldScale = 0;
    FoldHeightsIntoY(store(), p);
    for (int layer = 1; layer <= 3; ++layer)
        for (int profile = 0; profile <= 5; ++profile) {
            EXPECT_EQ(rec(layer, profile).X, 0);
            EXPECT_EQ(rec(layer, profile).Y, 0);
        }
}

TEST_F(GridTool, FoldOverAllSectionsEndsInItsThirdPassWithTwoPassesApplied) {
    GridToolParams p = layers(0, 36);
    // With 36 sections the profile after the last would be 37, which is not in the grid, so the
    // pass that reads it fails.
    p.sections = 36;
    p.sourceProfile = 2;
    // Had the scaling pass run, x and y would be 0; the marks found below show that it did not.
    p.foldScale = 0;
    EXPECT_TRUE(fails([&] { FoldHeightsIntoY(store(), p); }));
    for (int layer : {0, 17, 36})
        for (int profile : {0, 20, 36}) {
            EXPECT_EQ(rec(layer, profile).Z, mark(3000, layer, 2));
            EXPECT_EQ(rec(layer, profile).Y, mark(3000, layer, 2)) << "pass 2 everywhere";
            EXPECT_EQ(rec(layer, profile).X, mark(1000, layer, profile)) << "no pass 3 or 4";
        }
}

TEST_F(GridTool, WalkingTheGridChangesNothing) {
    // The walk has no result to compare, so the test checks only that no coordinate in the grid
    // has changed.
    WalkProfileGrid(store());
    EXPECT_TRUE(allUnchanged());
}

}  // namespace
