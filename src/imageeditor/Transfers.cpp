/*
 * Carries the foreground to the background sample by sample under a colour rule. Each sample is
 * read into the run's split parts, turned into working values, passed through the optional colour
 * reducer, tested against the ValueRange and only then drawn. The transfer scan walks at the
 * effect steps and draws with the background's pen, while the resizes write pixels directly.
 * CopyPictureInto stands apart and replaces a whole picture.
 */
#include "imageeditor/Transfers.h"

#include "core/Numbers.h"
#include "imageeditor/GridWalk.h"

namespace vx {

namespace {

// A draw is taken even when n is 0, so the noise settings never change how far the generator moves
// on.
double noise(RandomSource& random, int n) { return Int(random.next() * n); }

// The working values of a sample after the colour reducer, when it is on.
void reduce(EffectRun& run, WorkingValues& v) {
    // Runs after the values are held to 0..256 and before the range test, so the ValueRange judges
    // the reduced value.
    if (run.settings.colourReducer && run.hooks.reduceColours) run.hooks.reduceColours(v);
}

}  // namespace

WorkingValues TransferValues(TransferMember member, int red, int green, int blue, const EffectSettings& s,
                             RandomSource& random) {
    WorkingValues v;
    // Integer division drops the remainder: parts 10, 20 and 31 give 61 / 3 = 20.
    const int gray = (red + green + blue) / 3;
    switch (member) {
        case TransferMember::Colour: {
            // Separate statements fix the order of the draws; another order would give a different
            // picture from the same seed.
            const double nr = noise(random, s.noiseRed);
            const double ng = noise(random, s.noiseGreen);
            const double nb = noise(random, s.noiseBlue);
            v.first = red + s.offset + s.addRed + nr;
            v.green = green + s.offset + s.addGreen + ng;
            v.blue = blue + s.offset + s.addBlue + nb;
            break;
        }
        case TransferMember::Gray:
            v.first = gray + noise(random, s.noiseLevel) + s.offset;
            v.grayOnly = true;
            break;
        case TransferMember::GrayNegative:
            // The offset counts before the negation, so raising it darkens the result: gray 100
            // with offset 20 gives 136.
            v.first = 256 - (gray + s.offset);
            v.grayOnly = true;
            break;
        case TransferMember::ColourNegative:
            v.first = 256 - (red + s.offset);
            v.green = 256 - (green + s.offset);
            v.blue = 256 - (blue + s.offset);
            break;
    }
    // The upper bound is 256, not 255: red 250 with offset 20 makes 270 and is held to 256, and an
    // unshifted negative of 0 also reaches 256.
    v.first = HeldTo256(v.first);
    v.green = HeldTo256(v.green);
    v.blue = HeldTo256(v.blue);
    return v;
}

WorkingValues AdjustedValues(int red, int green, int blue, const EffectSettings& s) {
    WorkingValues v;
    v.first = HeldTo256(red + s.offset + s.addRed);
    v.green = HeldTo256(green + s.offset + s.addGreen);
    v.blue = HeldTo256(blue + s.offset + s.addBlue);
    return v;
}

int32_t WorkingColour(const WorkingValues& v) {
    return v.grayOnly ? ComposeColour(v.first, v.first, v.first) : ComposeColour(v.first, v.green, v.blue);
}

void TransferScan(EffectRun& run, TransferMember member) {
    const EffectSettings& s = run.settings;
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    const bool gray = member == TransferMember::Gray || member == TransferMember::GrayNegative;
    run.showBackground();
    if (gray) run.progress(0);
    // One reseed serves the whole scan. Gray also draws noise but continues the generator from
    // where it stands.
    if (member == TransferMember::Colour) run.random.reseedFromClock();
    GridWalk walk;
    walk.stepX = s.stepX;
    walk.stepY = s.stepY;
    walk.limit = WalkLimit::Drawing;
    WalkGrid(
        walk, WalkLast(fg, walk.limit), bg,
        [&](int x, int y) {
            run.readPixel(fg, x, y);
            // The noise is drawn before the range test, so a refused sample still moves the
            // generator on.
            WorkingValues v = TransferValues(member, run.pixelRed, run.pixelGreen, run.pixelBlue, s, run.random);
            reduce(run, v);
            // A refused sample leaves the background and its pen colour as they were. For the
            // colour members the tested value is the red one.
            if (!InValueRange(v, s)) return;
            bg.setForeColor(WorkingColour(v));
            // Only Gray spreads or squeezes its positions: with grayFactorX 2, the sample at x 10
            // is drawn at 20.
            const double px = member == TransferMember::Gray ? s.grayFactorX * x : x;
            const double py = member == TransferMember::Gray ? s.grayFactorY * y : y;
            if (s.brushCircle)
                bg.Circle(px, py, s.circleSize);
            else
                bg.PSet(px, py);
        },
        [&](int x) {
            run.refresh();
            if (gray) run.progress(x);
        });
}

namespace {

// The resizes: the sample's adjusted colour, or -1 when the ValueRange refuses it.
int32_t resizedColour(EffectRun& run, int x, int y) {
    run.readPixel(run.foreground, x, y);
    WorkingValues v = AdjustedValues(run.pixelRed, run.pixelGreen, run.pixelBlue, run.settings);
    reduce(run, v);
    // The callers take a negative result as "draw nothing", so -1 must stay distinct from every
    // composed colour.
    return InValueRange(v, run.settings) ? WorkingColour(v) : -1;
}

}  // namespace

void HalfSizeCopy(EffectRun& run) {
    PictureCanvas& bg = run.background;
    run.showBackground();
    GridWalk walk;
    // The resizes ignore the effect steps in the settings. Stepping by 2 picks one pixel of each 2
    // by 2 block without averaging, so no two samples share a target: (6, 4) goes to (3, 2).
    walk.stepX = walk.stepY = 2;
    walk.limit = WalkLimit::Drawing;
    WalkGrid(
        walk, WalkLast(run.foreground, walk.limit), bg,
        [&](int x, int y) {
            const int32_t c = resizedColour(run, x, y);
            if (c >= 0) bg.setPixel(x / 2, y / 2, c);
        },
        [&](int) { run.refresh(); });
}

void DoubleSizeCopy(EffectRun& run) {
    PictureCanvas& bg = run.background;
    run.showBackground();
    GridWalk walk;
    walk.limit = WalkLimit::Drawing;
    WalkGrid(
        walk, WalkLast(run.foreground, walk.limit), bg,
        [&](int x, int y) {
            const int32_t c = resizedColour(run, x, y);
            if (c < 0) return;
            // Doubled in 64 bits so that the bound is tested before narrowing to int: x 16383
            // gives 32766 and 32767 and passes, x 16384 gives 32768 and is skipped.
            const long long bx = 2LL * x, by = 2LL * y;
            if (bx + 1 > 32767 || by + 1 > 32767) return;  // beyond every picture
            bg.setPixel(int(bx), int(by), c);
            bg.setPixel(int(bx) + 1, int(by), c);
            bg.setPixel(int(bx), int(by) + 1, c);
            bg.setPixel(int(bx) + 1, int(by) + 1, c);
        },
        [&](int) { run.refresh(); });
}

void CopyPictureInto(const PictureCanvas& from, PictureCanvas& to) {
    // A deep copy, so later drawing on the source cannot show through in the target.
    const QImage snapshot = from.image().copy();
    to.setLoadedPicture(snapshot);
}

}  // namespace vx
