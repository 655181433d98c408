#pragma once
// Section tools of the profile grid, read as a grid of sections and layers: record (J, I) is profile
// point J (a layer) of profile I (a section). They copy the heights of one profile across others,
// turn heights into y values and scale them, lay flat grids, pull points towards the origin and
// lift or lower heights to a level. Only the X, Y and Z of a record are written.
//
// A run writes as it goes: the first record outside the grid (or a number that does not fit) fails
// the running command there and what was written before stays. None of them redraws.
#include <string>

#include "model/Store.h"
#include "sweep/GridLoops.h"
#include "sweep/Targets.h"

namespace vx {

// What the tools read of the revolve window and Precise Edit.
struct GridToolParams : GridRanges {
    int sourceProfile = 0;  // S: the hidden "Move Y" slider, as a profile number
    int partNumber = 0;     // "Part #": the target profile of CopyHeightsToPartProfile
    double foldScale = 0;   // the hidden "Angle " text: the scale of the fold
    std::string layerRangeStart = "0", layerRangeEnd = "62";  // the revolve window's hidden layer texts
    std::string editLayerStart = "0", editLayerEnd = "0";     // Precise Edit's LayerRange texts
};

// A layer number given as text: the whole text must be a number that fits 16 bits (halves to even).
int16_t LayerNumberText(const std::string& text);

// Z of record (layer, I) = Z of record (layer, source) for I = first, first + step, ... up to last.
void CopySourceHeights(ModelStore& store, long layer, long first, long last, long step, long source);

// The copies of the source heights over the profiles 0, N20, 2 N20, ... up to N10 when "Check15" is
// 1, over the layers LayerRange start .. end + 1; the values come by name from `source`.
void CopyHeightsByName(ModelStore& store, const GridToolParams& p, Target* source);
// The same, then, when "Check14" is 1, the regular heights J x zPerLayer over profiles 0..N10.
void CopyHeightsOrSpaceByName(ModelStore& store, const GridToolParams& p, Target* source);
// The source heights into the profile "Part #" names when the value of `v` is 1, over the LayerRange;
// then the regular heights into it with "Reg Spa Z".
void CopyHeightsToPartProfile(ModelStore& store, const GridToolParams& p, Target* v);
// Four passes over the LayerRange: the source heights over profiles 0..n, the heights as y, profile 0
// from profile n + 1, and x and y scaled by the fold scale.
void FoldHeightsIntoY(ModelStore& store, const GridToolParams& p);
// Every profile takes the height of profile 0 over the revolve window's hidden layer texts.
void SpreadProfileZeroHeights(ModelStore& store, const GridToolParams& p);
// Every height of the grid below `level` is raised to it.
void FloorProfileHeights(ModelStore& store, double level);
// Z of record (J, I) = the 16-bit product scale x J for every layer and the profiles 0..sections.
void CorkscrewProfileHeights(ModelStore& store, int scale, int sections);
// A flat grid over Precise Edit's layer texts and its PointRange: (10 I, 0, 10 J).
void FlatProfileGrid(ModelStore& store, const GridToolParams& p);
// The same with the axes exchanged, (10 J, 0, 10 I), the profiles stepped by "Profile #".
void FlatProfileGridTransposed(ModelStore& store, const GridToolParams& p);
// X and Y less 0.05 of their values rounded to 16-bit whole numbers, over the layers LayerRange start
// .. end + 1 and the profiles of the PointRange.
void CollapseProfilePoints(ModelStore& store, const GridToolParams& p);

// Reads every record of the grid through its checked accessor and changes nothing.
void WalkProfileGrid(const ModelStore& store);

}  // namespace vx
