#pragma once
// Profiles taken from a layered part (its layers, its sides, one layer) and the raise of profile
// points by the gray levels of a picture. A layered part numbers its points from 1, layer after
// layer, each layer as long as the others. None of these writes outside the profile grid: profiles
// and profile points beyond 0..36 are skipped, and so are part points beyond the store; a point count
// they write is the number of points written into that profile.
#include <cstdint>
#include <functional>

#include "model/Store.h"

namespace vx {

// The shape of the part's layered grid as the current profile's header keeps it.
struct PartLayerGrid {
    int part = 0;
    int layers = 0;          // NumberOfLayers: L
    int pointsPerLayer = 0;  // PtsPerLayerMinus1 + 1: P
};

// " \"Layers\"": profile j (0..L-1) takes part points 1 + jP .. jP + P as its points 0..P-1, with
// FirstPoint 0. A profile takes no header change when P is 0 or less.
void ProfilesFromPartLayers(ModelStore& store, const PartLayerGrid& grid);

// "\"Sides\" ": profiles L + 1 .. L + P (both ends lowered to 36) take one side each: the first from
// part points start, start + S, start + 2S, ..., the one of rank r >= 1 from r + 1, r + 1 + S, ...,
// L points each (S the points per layer). FirstPoint becomes 0 in each of them. Profile L stays.
void ProfilesFromPartSides(ModelStore& store, const PartLayerGrid& grid, int start, int pointsPerLayer);

// "Get Layer": the S points of layer `layer` (part points layer S + 1 .. layer S + S) become points
// 0..S-1 of the profile, with FirstPoint 0 and the count written as PointCount.
void ProfileFromPartLayer(ModelStore& store, int part, int profile, int layer, int pointsPerLayer);

struct GrayLevelRaise {
    int profile = 0;
    int first = 0, last = 36;   // the point range (EditPointRange)
    double factor = 0;          // the height factor ("ht scale" box)
    int button = 1;             // 1 left raises, 2 right lowers, any other changes nothing
    double panX = 0, panY = 0;  // the view's pan
};

// The colour of the gray-level picture at (column, row) in pixel units, -1 outside it.
using PictureColourAt = std::function<int32_t(double column, double row)>;
// The picture is 637 rows high; a profile point lies at column panX + X and row panY + Y + 637.
constexpr int GrayPictureRows = 637;

// Z of each point of the range moves by its gray level times the factor, up for the left button and
// down for the right. Points from PointCount on are changed like the others.
void RaiseByGrayLevels(ModelStore& store, const GrayLevelRaise& raise, const PictureColourAt& colourAt);

}  // namespace vx
