// The 9 x 9 cell module: reading a block, splitting a cell, inverting its gray, the colour rules and
// the coloration-level quantiser.
#include <gtest/gtest.h>

#include "imageeditor/CellRoutines.h"
#include "imageeditor/EditorPicture.h"

using namespace vx;

namespace {

// Red is in the lowest byte and blue in the third, so dividing by 65536 leaves blue in front with
// green and red as its fraction.
constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// CellBlue and CellGreenRed keep the fraction of their division, while green, red and gray are
// whole. For red 1, green 2, blue 3 the blue value is 3 + (2 * 256 + 1) / 65536. Outside the
// picture, blue counts as -1 in the gray: (255 + 255 - 1) / 3 is cut to 169.
TEST(CellModuleSplit, EachColourSplitsIntoItsFiveValues) {
    struct Case {
        const char* what;
        int32_t colour;
        double blue, greenRed, green, red, gray;
    } cases[] = {
        {"black", 0, 0, 0, 0, 0, 0},
        {"white", 0xFFFFFF, 255 + 65535.0 / 65536, 255 + 255.0 / 256, 255, 255, 255},
        {"red 1 green 2 blue 3", rgb(1, 2, 3), 3 + 513.0 / 65536, 2 + 1.0 / 256, 2, 1, 2},
        {"pure red", rgb(255, 0, 0), 255.0 / 65536, 255.0 / 256, 0, 255, 85},
        {"pure green", rgb(0, 255, 0), 255.0 / 256, 255, 255, 0, 85},
        {"pure blue", rgb(0, 0, 255), 255, 0, 0, 0, 85},
        {"outside (-1)", -1, -1.0 / 65536, 255 + 255.0 / 256, 255, 255, 169},
    };
    for (const Case& c : cases) {
        CellModule m;
        m.cell(4, 2) = c.colour;
        // Routines are numbered from 1 and go down each column first: 9 * dx + dy + 1, so cell (4,
        // 2) belongs to routine 39.
        SplitBlockCell(m, 9 * 4 + 2 + 1);
        EXPECT_DOUBLE_EQ(m.CellBlue, c.blue) << c.what;
        EXPECT_DOUBLE_EQ(m.CellGreenRed, c.greenRed) << c.what;
        EXPECT_EQ(m.CellGreen, c.green) << c.what;
        EXPECT_EQ(m.CellRed, c.red) << c.what;
        EXPECT_EQ(m.CellGray, c.gray) << c.what;
    }
}

TEST(CellModuleSplit, RoutinesTenAndEightyOneReadCellsOneZeroAndEightEight) {
    CellModule m;
    for (int dx = 0; dx < 9; ++dx)
        for (int dy = 0; dy < 9; ++dy) m.cell(dx, dy) = rgb(dx, dy, 0);
    SplitBlockCell(m, 10);
    EXPECT_EQ(m.CellRed, 1);
    EXPECT_EQ(m.CellGreen, 0);
    SplitBlockCell(m, 81);
    EXPECT_EQ(m.CellRed, 8);
    EXPECT_EQ(m.CellGreen, 8);
    // Storage and numbering run in different directions: the second stored cell is (1, 0), but
    // that cell belongs to routine 10.
    EXPECT_EQ(&m.cell(1, 0), &m.blockCells[1]) << "dx varies fastest";
}

TEST(CellModuleSplit, ReadPixelBlockReadsColumnByColumnWithMinusOneOutside) {
    PictureCanvas fg;
    SetUpEditorPicture(fg, ForegroundBackColour);
    ASSERT_TRUE(fg.setSizes({14, 14}, {10, 10}));
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) fg.setPixel(x, y, rgb(x, y, 7));
    CellModule m;
    // Cell (dx, dy) is the pixel at (3 + dx, 1 + dy). Cell (6, 8) is therefore the last pixel
    // inside, (9, 9), and column 7 is the first one outside, at x 10.
    m.originX = 3;
    m.originY = 1;
    ReadPixelBlock(m, fg);
    EXPECT_EQ(m.cell(0, 0), rgb(3, 1, 7));
    EXPECT_EQ(m.cell(6, 8), rgb(9, 9, 7));
    EXPECT_EQ(m.cell(7, 0), -1);
    EXPECT_EQ(m.cell(0, 8), rgb(3, 9, 7));
}

TEST(CellModuleRules, InvertBlockGray) {
    // The result is 255 minus the gray, held at 1 or more, so 254 and 255 both give 1.
    const std::pair<double, double> cases[] = {{0, 255}, {169, 86}, {253, 2}, {254, 1}, {255, 1}};
    for (const auto& [gray, inverted] : cases) {
        CellModule m;
        m.CellGray = gray;
        InvertBlockGray(m);
        EXPECT_EQ(m.CellGray, inverted) << gray;
    }
}

TEST(CellModuleRules, TheColourRulesSetTheBackgroundsPen) {
    PictureCanvas bg;
    CellModule m;
    m.CellGray = 200;
    SetCyanForeColour(m, bg, 100);
    // 200 + 100 is held at 255. The colour the rule leaves out is set to 1, whatever the offset.
    EXPECT_EQ(bg.ForeColor(), rgb(1, 255, 255));
    SetMagentaForeColour(m, bg, -10);
    EXPECT_EQ(bg.ForeColor(), rgb(190, 1, 190));
    SetYellowForeColour(m, bg, 0);
    EXPECT_EQ(bg.ForeColor(), rgb(200, 200, 1));
    m.CellGray = 10;
    SetGrayForeColour(m, bg, -50);
    // 10 - 50 is held at 0 here, not at 1 as in the inversion.
    EXPECT_EQ(bg.ForeColor(), 0);
    EXPECT_EQ(m.CellGray, 10) << "the four gray rules keep the module's values";
}

TEST(CellModuleRules, TheAdditiveRuleKeepsItsSumsAndHoldsThemAtZero) {
    PictureCanvas bg;
    EffectSettings s;
    s.addRed = 100;     // HScroll10: to blue
    s.addGreen = -100;  // HScroll11: to green
    s.addBlue = 5;      // HScroll12: to red
    s.offset = 10;
    CellModule m;
    m.cell(0, 0) = rgb(20, 50, 200);
    SplitBlockCell(m, 1);
    SetAdditiveForeColour(m, bg, s);
    // 200 + 100 + 10. Only the pen is held at 255, so code that reads the module afterwards must
    // expect larger values. The lower limit is different: green is 50 - 100 + 10 = -40 and is
    // stored as 0.
    EXPECT_EQ(m.CellBlue, 310) << "kept above 255";
    EXPECT_EQ(m.CellGreen, 0) << "stored as 0";
    EXPECT_EQ(m.CellRed, 35);
    EXPECT_EQ(bg.ForeColor(), rgb(35, 0, 255));

    // An outside cell's blue is Int(-1 / 65536) = -1 plus the sliders.
    EffectSettings plain;
    plain.addRed = 3;
    m.cell(0, 0) = -1;
    SplitBlockCell(m, 1);
    SetAdditiveForeColour(m, bg, plain);
    // -1 + 3: the limit of 0 is applied after the sliders are added. Applied before them, it would
    // give 3.
    EXPECT_EQ(m.CellBlue, 2);
    EXPECT_EQ(bg.ForeColor(), rgb(255, 255, 2));
}

// Each value becomes the largest multiple of the step that is not above it: 200 with step 64 gives
// 3 * 64 = 192. There is no upper limit, so 256 stays 256, and step 1 just removes the fraction.
TEST(CellModuleQuantiser, CutsEachValueToAMultipleOfTheStep) {
    struct Case {
        int step;
        double in[3], out[3];
    } cases[] = {{1, {200.5, 3, 256}, {200, 3, 256}},
                 {64, {200, 63.9, 256}, {192, 0, 256}},
                 {128, {127, 128, 255}, {0, 128, 128}}};
    for (const Case& c : cases) {
        CellModule m;
        m.CellGray = c.in[0];
        m.CellGreenRed = c.in[1];
        m.CellGreen = c.in[2];
        // Neither this value nor the red is a multiple of the larger steps, so finding them
        // unchanged shows that the quantiser leaves both alone.
        m.CellBlue = 7.5;
        m.CellRed = 9;
        QuantiseColourLevels(m, c.step);
        EXPECT_EQ(m.CellGray, c.out[0]) << c.step;
        EXPECT_EQ(m.CellGreenRed, c.out[1]) << c.step;
        EXPECT_EQ(m.CellGreen, c.out[2]) << c.step;
        EXPECT_EQ(m.CellBlue, 7.5);
        EXPECT_EQ(m.CellRed, 9);
    }
}

TEST(CellModuleQuantiser, TheTransfersReducerPassesTheirValuesThroughTheModule) {
    CellModule m;
    // A value from earlier work, put in to show that the reducer changes the module even where the
    // gray does not use it: 77 is cut to 64.
    m.CellGreenRed = 77;
    WorkingValues gray{130, 0, 0, true};
    ReduceThroughModule(m, 64, gray);
    EXPECT_EQ(gray.first, 128);
    EXPECT_EQ(m.CellGreenRed, 64) << "a gray alone leaves the other two as they were, then cut";
    // With the last member false, all three values pass through the module and come back: 70 is
    // cut to 2 * 32 = 64, and 10 to 0.
    WorkingValues colour{256, 70, 10, false};
    ReduceThroughModule(m, 32, colour);
    EXPECT_EQ(colour.first, 256);
    EXPECT_EQ(colour.green, 64);
    EXPECT_EQ(colour.blue, 0);
}

}  // namespace
