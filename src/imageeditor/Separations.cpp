/*
 * Walks a grid over the foreground's size, works out a pen colour for each sample and marks the
 * background at the scaled position. Separate serves its variants from one loop: ruleOf gives the
 * differences that are plain flags, and the switches supply the pen setup and the colour
 * arithmetic. The pen and any readout are set before the range test, so they also follow samples
 * that leave no mark. RandomColourMarks uses the same walk without a range test and without
 * reading the foreground's pixels.
 */
#include "imageeditor/Separations.h"

#include <algorithm>
#include <cmath>

#include "imageeditor/GridWalk.h"
#include "model/Refresh.h"

namespace vx {

// Bf and T keep the lower channels as a fraction. For blue 10, green 20 and red 30, Bf is about
// 10.08 and T about 20.12, so gB = floor(60.08 / 3) = 20, while gT counts green twice and leaves
// blue out: floor(70.12 / 3) = 23.
SampleSplit SplitSample(int32_t c) {
    const PixelColourParts p = SplitPixelColour(c);
    SampleSplit s;
    s.Bf = p.blueWithFraction;
    s.T = p.greenWithFraction;
    s.B = static_cast<int>(std::floor(s.Bf));
    s.G = p.green;
    s.R = p.red;
    s.gB = static_cast<int>(std::floor((s.Bf + s.G + s.R) / 3));
    s.gT = static_cast<int>(std::floor((s.T + s.G + s.R) / 3));
    return s;
}

namespace {

struct MemberRule {
    bool fromOne;             // first x and y 1, else 0
    bool readsForeground;     // reads the sample, with the readout
    bool outsideAsOne;        // a read of -1 counts as the colour 1
    bool swatchPlusOne;       // the swatch shows c + 1, else c
    bool progressLessOne;     // the progress after column x is x - 1
};

MemberRule ruleOf(Separation m) {
    switch (m) {
        case Separation::Red: return {false, true, false, true, false};
        case Separation::InvertedGray: return {true, true, true, false, true};
        case Separation::Yellow: return {false, true, false, true, false};
        case Separation::AdditiveColour: return {true, true, true, false, true};
        case Separation::AdditiveGray: return {true, true, true, false, false};
        // With readsForeground false, outsideAsOne and swatchPlusOne are not consulted, and
        // Separate leaves run.currentColour as it was.
        case Separation::RandomGray:
        case Separation::Solid: return {false, false, false, false, false};
    }
    return {};
}

// The level L x floor(g / L) and its index floor(g / L).
int levelIndex(int g, int L) { return static_cast<int>(std::floor(double(g) / L)); }

}  // namespace

void Separate(EffectRun& run, Separation member, const SeparationExtras& extras) {
    const EffectSettings& s = run.settings;
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    const MemberRule rule = ruleOf(member);
    const double k = s.scale;
    ResizeEditorPicture(bg, k * fg.outerSize().width(), k * fg.outerSize().height());
    run.progress(0);
    run.showBackground();
    // levelIndex divides by L, so a step of 0 or less counts as 1.
    const int L = std::max(1, s.levelStep);
    switch (member) {
        case Separation::AdditiveColour:
        case Separation::AdditiveGray: bg.setDrawWidth(s.pointSize); break;
        case Separation::Yellow: fg.setDrawWidth(1); break;
        // The fixed restart value gives the same grays again for the same grid.
        case Separation::RandomGray: run.random.restartWith(200); break;
        case Separation::Solid: bg.setForeColor(extras.chosenColour); break;
        default: break;
    }
    const int first = rule.fromOne ? 1 : 0;
    const GridWalk walk{first, first, s.stepX, s.stepY, WalkLimit::Outer};
    WalkGrid(
        walk, WalkLast(fg, walk.limit), bg,
        [&](int x, int y) {
            long long v = 0;
            if (rule.readsForeground) {
                int32_t c = fg.pixel(x, y);
                // Left at -1, the sample would split into green 255 and red 255 and count as
                // bright. As 1 it has gB 0, which the inverted gray turns into 255.
                if (rule.outsideAsOne && c == -1) c = 1;
                run.currentColour = c;
                const SampleSplit p = SplitSample(c);
                SampleReadout readout{c, rule.swatchPlusOne ? SwatchAfter(c) : c, p.B, p.G, p.R, false, 0};
                switch (member) {
                    case Separation::Red: {
                        readout.writesGray = true;
                        readout.gray = p.gB;
                        // v is the index of the step, not its level, and the range test below
                        // compares that index: with L = 50 a gray of 130 gives v = 2 and a pen red
                        // of 100.
                        v = levelIndex(p.gB, L);
                        bg.setForeColor(ComposeColour(L * v, 1, 1));
                        break;
                    }
                    case Separation::InvertedGray: {
                        // White inverts to 0 and is raised to 1, which still falls in step 0
                        // unless L is 1.
                        const int gI = std::max(1, 255 - p.gB);
                        v = levelIndex(gI, L);
                        bg.setForeColor(ComposeColour(L * v, L * v, L * v));
                        break;
                    }
                    case Separation::Yellow: {
                        readout.writesGray = true;
                        readout.gray = p.gT;
                        v = levelIndex(p.gT, L);
                        bg.setForeColor(ComposeColour(L * v, L * v, 1));
                        break;
                    }
                    case Separation::AdditiveColour: {
                        readout.writesGray = true;
                        readout.gray = p.gT;
                        // The range is tested on the gray before the amounts are added, so they
                        // change the pen but not which samples are marked.
                        v = p.gT;
                        bg.setForeColor(ComposeColour(p.R + s.addRed, p.G + s.addGreen, p.B + s.addBlue));
                        break;
                    }
                    case Separation::AdditiveGray: {
                        const int gA = std::max(1, p.gB);
                        v = gA;
                        bg.setForeColor(ComposeColour(gA + s.addRed, gA + s.addGreen, gA + s.addBlue));
                        break;
                    }
                    default: break;
                }
                run.readSample(readout);
            } else if (member == Separation::RandomGray) {
                // The draw comes before the range test, so changing the range does not shift the
                // grays of later samples. Values run from 1 to 256.
                const int r = static_cast<int>(std::floor(run.random.next() * 256)) + 1;
                v = r;
                bg.setForeColor(ComposeColour(r, r, r));
            } else {
                // One value serves the whole grid, so the range admits either every sample or
                // none.
                v = s.addRed;  // Solid: HScroll10 for every sample
            }
            if (v < s.low || v > s.high) return;
            const double px = k * x, py = k * y;
            // The marks are independent switches, and one sample can get several of them.
            if (s.markPoint) bg.PSet(px, py);
            if (s.markCircle) bg.Circle(px, py, s.circleSize);
            if (s.markBox && member == Separation::Solid)
                bg.Box(px, py, px + s.pointSize, py + s.pointSize, bg.ForeColor(), false);
        },
        [&](int x) {
            run.showReadout();
            const long long progress = rule.progressLessOne ? x - 1 : x;
            if (member == Separation::Yellow) {
                run.progress(progress);
                run.refresh();
            } else {
                run.refresh();
                run.progress(progress);
            }
        });
}

void RandomColourMarks(EffectRun& run) {
    const EffectSettings& s = run.settings;
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    run.random.restartWith(200);
    run.showBackground();
    run.progress(0);
    // A level of 100 with 20 added gives 21 to 120.
    const auto channel = [&](int level, int add) {
        const float product = static_cast<float>(level) * run.random.nextSingle();
        return std::floor(product) + 1 + add;
    };
    const GridWalk walk{0, 0, s.stepX, s.stepY, WalkLimit::Outer};
    WalkGrid(
        walk, WalkLast(fg, walk.limit), bg,
        [&](int x, int y) {
            // Separate statements fix the order of the draws; as arguments of one call their order
            // would be unspecified.
            const double red = channel(s.levelRed, s.addRed);
            const double green = channel(s.levelGreen, s.addGreen);
            const double blue = channel(s.levelBlue, s.addBlue);
            bg.setForeColor(ComposeColour(red, green, blue));
            const double px = s.scale * x, py = s.scale * y;
            if (s.markPoint) bg.PSet(px, py);
            if (s.markCircle) bg.Circle(px, py, s.circleSize);
        },
        [&](int x) {
            run.refresh();
            run.progress(x);
        });
}

}  // namespace vx
