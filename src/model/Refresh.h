#pragma once
// Derived data of the store: the face corner cache, the counts text and colour splitting.
#include <cstdint>
#include <string>

#include "model/Store.h"

namespace vx {

// "faces " + maxfaces + " points " + maxpoints of the part.
std::string PartCountsText(const ModelStore& store, int part);

// Copies the three points of face f into its CornerCoords; false (nothing copied) when the face or
// one of its corners lies outside the store.
bool RefreshFaceCorner(ModelStore& store, int part, int f);

// Copies, for each face minfaces..maxfaces of the part, its three points into CornerCoords.
// A face whose corner lies outside the store is skipped; the others are refreshed.
void RefreshFaceCornersOf(ModelStore& store, int part);

struct ColourParts {
    int16_t blue, red, green;  // in this order
};
// Splits R + 256 G + 65536 B into its components.
ColourParts SplitColour(int32_t c);

struct PixelColourParts {
    double blueWithFraction;   // c / 65536
    double greenWithFraction;  // green + red / 256
    int green;
    int red;
};
PixelColourParts SplitPixelColour(int32_t c);

// The gray level (0..255) of a picture colour R + 256 G + 65536 B from its split:
// floor((2 G + R + R / 256) / 3). Blue does not enter, a gray (v, v, v) gives v, and -1 (a read
// outside a picture) gives 255.
int ColorToGray(int32_t c);

// An empty step, called only by procedures that no control reaches.
inline void ReturnEmpty() {}

}  // namespace vx
