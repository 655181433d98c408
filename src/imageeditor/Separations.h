#pragma once
// The per-pixel separations of the image editor, which no menu or control reaches but "solid (2nd)"
// and "yellow" (both hidden): a grid over the foreground's outer size at the effect steps, a pen
// colour and a test value at every sample, and a mark on the background where the value lies in the
// ValueRange. Also the random colour marks.
#include <cstdint>
#include <functional>

#include "imageeditor/Effects.h"

namespace vx {

// A sample's colour split into real parts: Bf = c / 65536, T = green with red below the point,
// B = floor(Bf), G and R; gB = floor((Bf + G + R) / 3), gT = floor((T + G + R) / 3). For -1 (outside
// the picture): B -1, G 255, R 255, gB 169, gT 255.
struct SampleSplit {
    double Bf = 0, T = 0;
    int B = 0, G = 0, R = 0;
    int gB = 0, gT = 0;
};
SampleSplit SplitSample(int32_t c);

enum class Separation {
    Red,             // RedSeparation
    InvertedGray,    // InvertedGraySeparation
    Yellow,          // the click of "yellow"
    AdditiveColour,  // AdditiveColourSeparation
    AdditiveGray,    // AdditiveGraySeparation
    RandomGray,      // RandomGrayMarks
    Solid,           // the click of "solid (2nd)"
};

struct SeparationExtras {
    int32_t chosenColour = 0x808080;  // the chosen-colour swatch (Solid)
};

// One member over the grid: the background resized to OutputScale times the foreground's outer
// size, shown, the progress at 0, then samples from (0, 0) or (1, 1) at the effect steps up to the
// outer size, both ends included; after each column the background's refresh and the progress
// (x, or x - 1 for the inverted gray and the additive colour members; the yellow one sets the
// progress before the refresh). Only Solid draws a box (an outline p wide).
void Separate(EffectRun& run, Separation member, const SeparationExtras& extras);

// RandomColourMarks: the generator restarted with 200, the background shown (its size kept), the
// progress at 0, then samples from (0, 0) up to the outer size, each marked in the colour
// Int(level x r) + 1 + the additive amount per channel (single precision, red, green, blue drawn in
// that order, each held to 0..255); after each column the refresh and the progress x.
void RandomColourMarks(EffectRun& run);

}  // namespace vx
