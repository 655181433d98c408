#include "imageeditor/CircleCopies.h"

#include <cmath>

#include "imageeditor/GridWalk.h"
#include "imageeditor/Separations.h"

namespace vx {

namespace {

enum class StartPen { Kept, Additive, Levels };
enum class ColourStep { None, RandomParts, Sampled, GrayBand };

// One member of the walk: where it starts and ends, its start step, how each sample sets the pen,
// what it draws and what the progress shows after a column.
struct MemberRow {
    int first;                 // the first x and y
    WalkLimit limit;           // the last x and y
    double restartSeed;        // the generator restarted with this seed; 0 for none
    StartPen pen;              // the background's pen colour set at the start
    bool widthFromForeground;  // the background's pen width set to the foreground's at the start
    bool readsForeground;      // the sample's colour read (CurrentColour)
    bool showsReadout;         // the swatch and the colour labels follow the samples
    ColourStep colour;         // the pen colour set at each sample
    bool dots;                 // a dot where the gray lies in the ValueRange, else a circle
    int progressOffset;        // the progress after column x is x plus this
};

MemberRow rowOf(CircleWalkMember m) {
    switch (m) {
        case CircleWalkMember::GridAdditive:
            return {0, WalkLimit::Outer, 40, StartPen::Additive, false, false, false, ColourStep::None, false, 0};
        case CircleWalkMember::GridRandomColour:
            return {0, WalkLimit::Outer, 200, StartPen::Kept, false, false, false, ColourStep::RandomParts, false, 0};
        case CircleWalkMember::Copy:
            return {1, WalkLimit::OuterLessOne, 40, StartPen::Kept, false, true, false, ColourStep::Sampled, false, 0};
        case CircleWalkMember::GrayBands:
            return {1, WalkLimit::OuterLessOne, 0, StartPen::Kept, true, true, true, ColourStep::GrayBand, false, 0};
        case CircleWalkMember::Range:
            return {1, WalkLimit::Outer, 40, StartPen::Kept, false, true, true, ColourStep::Sampled, true, -1};
        case CircleWalkMember::RangeInColour:
            return {1, WalkLimit::OuterLessOne, 0, StartPen::Levels, false, true, true, ColourStep::None, true, -1};
    }
    return {};
}

}  // namespace

int GrayBandLevel(int gray) {
    int band = gray < 25 ? 10 : 9;
    // Each bound passed takes the band one lighter: > 50 gives 8, ..., > 225 gives 1.
    for (int bound = 50; bound <= 225; bound += 25)
        if (gray > bound) band = 9 - (bound - 25) / 25;
    return 250 - 25 * band;
}

void CircleWalk(EffectRun& run, CircleWalkMember member) {
    const EffectSettings& s = run.settings;
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    const MemberRow row = rowOf(member);
    run.showBackground();
    run.progress(0);
    if (row.restartSeed != 0) run.random.restartWith(row.restartSeed);
    if (row.pen == StartPen::Additive) bg.setForeColor(ComposeColour(s.addRed, s.addGreen, s.addBlue));
    if (row.pen == StartPen::Levels) bg.setForeColor(ComposeColour(s.levelRed, s.levelGreen, s.levelBlue));
    if (row.widthFromForeground) bg.setDrawWidth(fg.DrawWidth());

    // Int(level x Rnd) + 1 in single precision.
    const auto randomPart = [&run](int level) {
        return std::floor(static_cast<float>(level) * run.random.nextSingle()) + 1.0;
    };
    const GridWalk walk{row.first, row.first, s.stepX, s.stepY, row.limit};
    WalkGrid(
        walk, WalkLast(fg, row.limit), bg,
        [&](int x, int y) {
            int gray = 0;
            int32_t c = 0;
            SampleSplit parts;
            if (row.readsForeground) {
                c = fg.pixel(x, y);
                if (c == -1) c = 1;
                run.currentColour = c;
                parts = SplitSample(c);
                gray = (parts.B + parts.G + parts.R) / 3;
                if (row.showsReadout) run.readSample({c, c, parts.B, parts.G, parts.R, false, 0});
            }
            switch (row.colour) {
                case ColourStep::None: break;
                case ColourStep::RandomParts: {
                    // Three draws, red, green and blue in this order.
                    const double r = randomPart(s.addRed);
                    const double g = randomPart(s.addGreen);
                    const double b = randomPart(s.addBlue);
                    bg.setForeColor(ComposeColour(r, g, b));
                    break;
                }
                case ColourStep::Sampled: bg.setForeColor(ComposeColour(parts.R, parts.G, parts.B)); break;
                case ColourStep::GrayBand: {
                    const int q = GrayBandLevel(gray);
                    bg.setForeColor(ComposeColour(q, q, q));
                    break;
                }
            }
            const double px = s.scale * x, py = s.scale * y;
            if (!row.dots)
                bg.Circle(px, py, s.circleSize);
            else if (gray >= s.low && gray <= s.high)
                bg.PSet(px, py);
        },
        [&](int x) {
            run.showReadout();
            run.refresh();
            run.progress(static_cast<long long>(x) + row.progressOffset);
        });
}

}  // namespace vx
