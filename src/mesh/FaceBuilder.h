#pragma once
// The face builder's runs of faces over a layered part (the end caps and the side caps), and the
// append that writes them after the part's face count.
//
// The layered grid: a part of `layers` layers of `sections` + 1 points each, numbered from 1 layer
// after layer, so point s (1 .. sections + 1) of layer j (0 .. layers - 1) is j (sections + 1) + s.
// The runs read no coordinates, only point numbers.
#include <array>
#include <vector>

#include "model/Store.h"

namespace vx {

// Corner point numbers of one face, in winding order, before they are checked against the store.
using CornerTriple = std::array<long long, 3>;

enum class FaceRun {
    EndcapBottom,  // (1, 1 + k, 2 + k) for k = 1 .. S - 1: the fan over layer 0
    EndcapTop,     // the same fan over layer L - 1, from its first point
    SideCapStart,  // (1, j (S + 1) + 1, (j + 1) (S + 1) + 1) for j = 1 .. L - 2
    SideCapEnd,    // (S + 1, (j + 1) (S + 1), (j + 2) (S + 1)) for j = 1 .. L - 2
};

struct FaceRunSettings {
    int sections = 0;  // S (RevolveSections): a layer holds S + 1 points
    int layers = 0;    // L (LayersLimit)
};

// The faces of one run, in the order they are appended; none when the run's count is zero or less.
// The numbers are as computed: a top cap of no layers names points below 1.
std::vector<CornerTriple> FaceRunCorners(FaceRun run, const FaceRunSettings& s);

enum class AppendResult {
    Appended,
    PastFaceLimit,       // the faces would run past face 7700 (or the count stands below 0)
    CornerOutsideStore,  // a corner names no point record 0..23000
};

// Writes the triples as faces N + 1, N + 2, ... after the part's face count N: only their corners
// and OnFlag (1); group, corner coordinates and texture corners keep what the records held. Then
// maxfaces := N + their number. Refused whole, with nothing written, when a face would pass 7700 or
// a corner lies outside the store.
AppendResult AppendFaces(ModelStore& store, int part, const std::vector<CornerTriple>& faces);

// The store's part of the face builder's closing step: the face count kept at most 7700 and
// minfaces := 1. Returns the count.
int SettleFaceCount(ModelStore& store, int part);

// FaceRunCorners, AppendFaces and SettleFaceCount in one: what a cap button does to the store.
// The windows still refresh their selectors and the view.
AppendResult AppendFaceRun(ModelStore& store, int part, FaceRun run, const FaceRunSettings& s);

}  // namespace vx
