#pragma once
// Copies between part slots: the copy buffer (Copy, Paste, Paste Into) and the Special Effects
// window's slot tools ("Copy to Part#", "Add to  Part #"). One copy serves all of them: faces and
// points of the source go into the destination behind a face and a point offset, corner numbers
// move by the point offset.
#include <string>

#include "model/Store.h"

namespace vx {

enum class CopyPlacement {
    Replace,  // offsets 0: the destination's records from 1 on are overwritten
    Append,   // offsets = the destination's counts: the source follows its own faces and points
};

struct PartCopy {
    int source = 0;
    int destination = 0;
    CopyPlacement placement = CopyPlacement::Replace;
    // The copy buffer carries the points-per-layer value along; the slot tools leave it.
    bool withPointsPerLayer = false;
};

// What the copy moves: of the header maxfaces (+ face offset), minfaces, PartName, minpoints,
// maxpoints (+ point offset) and, when asked, PtsPerLayerMinus1; of each face 1..maxfaces its
// corners (+ point offset), OnFlag, group and corner copies; of each point 1..maxpoints X, Y, Z,
// OnFlag and its selection. Texture coordinates, texture faces, their counts, LayerCount and the
// records above the new counts stay as the destination had them.
//
// A copy whose result would pass 23000 points or 7700 faces is refused: false, nothing changed.
bool CopyPartRecords(ModelStore& store, const PartCopy& copy);

// True when the copy fits the store.
bool PartCopyFits(const ModelStore& store, const PartCopy& copy);

// What the windows say when an append or an import is refused for its size.
std::string PartTooLargeMessage();

}  // namespace vx
