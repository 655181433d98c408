#pragma once
// The effects layer of the image editor: the settings an effect reads (taken from the window's
// controls just before it runs), the two pictures it reads and draws through, the window's actions
// between columns, and the colour helpers the effects share. No effect reads a widget.
#include <cstdint>
#include <functional>

#include "core/PictureCanvas.h"
#include "core/RandomSource.h"

namespace vx {

struct EffectSettings {
    int stepX = 2, stepY = 2;  // EffectSteps (HScroll7, HScroll8)
    // The marks of the value scan (Option7 "point", Option8 "circle", Option32 "box").
    bool markPoint = true, markCircle = false, markBox = false;
    int low = 0, high = 256;  // ValueRange (HScroll13, HScroll14)
    int offset = 0;           // ValueOffset (HScroll26)
    int addRed = 0, addGreen = 0, addBlue = 0;        // AdditiveRgb (HScroll10, HScroll11, HScroll12)
    int noiseLevel = 0;                               // "Noise Lev" (HScroll29)
    int noiseRed = 0, noiseGreen = 0, noiseBlue = 0;  // HScroll28, HScroll21, HScroll27
    bool brushCircle = false;                         // Option2 "Circle" (else Option1 "Point")
    int circleSize = 1;                               // HScroll1
    int pointSize = 1;                                // HScroll5
    int levelRed = 150, levelGreen = 150, levelBlue = 150;  // the colour levels (HScroll2..HScroll4)
    double scale = 1;                                 // OutputScale (Option19..Option23)
    double grayFactorX = 1, grayFactorY = 1;          // Text12, Text14
    int diffusionThreshold = 128;                     // DiffusionThreshold (HScroll31)
    bool colourReducer = false;                       // Check10 "enable color reducer"
    bool cloneStar = false;                           // Check1 "clone star": no dots while set
    int levelStep = 1;                                // ColourLevelStep ("Coloration Levels")
    int canyonBlackToWhite = 254;                     // HScroll25 "Black to White", Colorize2's green noise
};

// The working values of a transfer, each 0..256: red (or the gray), green, blue. The gray transfers
// fill the first alone.
struct WorkingValues {
    double first = 0, green = 0, blue = 0;
    bool grayOnly = false;
};

// What the colour readout (the swatch and the hidden labels of the colour panel) shows for a
// sample of a scan: the colour number, the swatch, the three parts and, where the scan writes it,
// the gray. Only the state after a column can be seen, so a scan shows its column's last sample.
struct SampleReadout {
    int32_t colour = 0;
    int32_t swatch = 0;
    int blue = 0, green = 0, red = 0;
    bool writesGray = false;
    int gray = 0;
    bool swatchOnly = false;  // the swatch alone, the labels left as they are
};

// The swatch colour c + 1 of the scans, held to the colour range: -1 (outside) gives black, and
// white (whose c + 1 is no colour) white.
int32_t SwatchAfter(int32_t c);

// What the window does for an effect.
struct EffectHooks {
    std::function<void()> refresh;               // after a column: the display of the picture drawn on
    std::function<void()> refreshWindow;         // after a column: the whole window
    std::function<void(long long)> progressMax;  // ProgressBar1's maximum
    std::function<void(long long)> progress;     // ProgressBar1's value
    std::function<void(int32_t colour)> readout;  // the colour readout shows the last colour read
    std::function<void(const SampleReadout&)> sampleReadout;  // the readout of a scan's sample
    // The colour reducer, run while EffectSettings::colourReducer is on.
    std::function<void(WorkingValues&)> reduceColours;
};

// One run of an effect: the pictures, the settings, the generator and the shared values it writes.
struct EffectRun {
    PictureCanvas& foreground;
    PictureCanvas& background;
    EffectSettings settings;
    RandomSource& random;
    EffectHooks hooks;
    int32_t currentColour = 0;                  // CurrentColour: the last colour read
    int16_t pixelBlue = 0, pixelRed = 0, pixelGreen = 0;  // the parts of the last split colour
    bool readoutPending = false;
    SampleReadout pendingSample;
    bool samplePending = false;

    EffectRun(PictureCanvas& fg, PictureCanvas& bg, const EffectSettings& s, RandomSource& r)
        : foreground(fg), background(bg), settings(s), random(r) {}

    void refresh() const {
        if (hooks.refresh) hooks.refresh();
    }
    void refreshWindow() const {
        if (hooks.refreshWindow) hooks.refreshWindow();
    }
    void progress(long long value) const {
        if (hooks.progress) hooks.progress(value);
    }
    void progressMax(long long value) const {
        if (hooks.progressMax) hooks.progressMax(value);
    }
    // A colour read for the readout; the readout shows it after the column.
    void read(int32_t colour) {
        currentColour = colour;
        readoutPending = true;
    }
    // A scan's sample for the readout, shown after the column.
    void readSample(const SampleReadout& sample) {
        pendingSample = sample;
        samplePending = true;
    }
    // After a column: the readout shows what was read last.
    void showReadout() {
        if (readoutPending && hooks.readout) hooks.readout(currentColour);
        readoutPending = false;
        if (samplePending && hooks.sampleReadout) hooks.sampleReadout(pendingSample);
        samplePending = false;
    }
    // Splits with the editor's SplitColour and keeps the parts in pixelBlue, pixelRed, pixelGreen.
    void split(int32_t colour);
    // Reads the pixel (x, y) of a picture (-1 outside): CurrentColour takes it and split() its parts.
    int32_t readPixel(const PictureCanvas& picture, int x, int y) {
        const int32_t c = picture.pixel(x, y);
        currentColour = c;
        split(c);
        return c;
    }
    // Hides the foreground and shows the background.
    void showBackground();
};

// Floor((R + G + B) / 3) of a colour 0..16777215; -1 (a read outside a picture) gives 255.
inline int GrayOf(int32_t colour) {
    return ((colour & 0xFF) + ((colour >> 8) & 0xFF) + ((colour >> 16) & 0xFF)) / 3;
}
// R + 256 G + 65536 B, each part held to 0..255 first (below 0 as 0, above 255 as 255).
int32_t ComposeColour(double red, double green, double blue);
// Held to 0..256.
double HeldTo256(double v);
// Resizes a picture to a real outer size, rounded halves to even; a size the editor pictures refuse
// fails the effect with the picture as it was.
void ResizeEditorPicture(PictureCanvas& picture, double outerWidth, double outerHeight);

}  // namespace vx
