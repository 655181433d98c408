#pragma once
// The weld service. Its first stage snaps the points of a part that lie within a snap distance of a
// selected point onto that point; its second joins face corners whose points sit at exactly the same
// place, drops the points no face uses and the faces that have collapsed, and numbers what is left
// densely from 1. The same Special Effects frame carries a few point tools of the same kind.
#include <QString>
#include <functional>

#include "model/Store.h"

namespace vx {

class Random;

// The settings of the "Combine points" frame.
struct WeldSettings {
    double distance = 20;     // WeldDistance ("dist +")
    double randomAmount = 0;  // "Rnd Amnt": a random share of it is added to the distance per pair
    double seed = 145632;     // "Rnd seed value"
};

// How the weld finds the pairs it compares. Both give the same result; the pairwise form compares
// every pair and is kept to check and measure the grid against.
enum class WeldSearch { Grid, Pairwise };

// Snapping. The generator is reset and seeded; the draw of the pair (source i, target j) is the
// ((i - 1) M + j - 1)-th draw of that sequence (M the point count), whether or not other pairs were
// compared. For every selected point i = 1..M in turn (its position read when its turn comes) every
// point j = 1..M, on or off, within r x randomAmount + distance of it (inclusive) takes its exact
// position at once. `progress` hears every source number.
void SnapClosePoints(ModelStore& store, int part, const WeldSettings& settings, Random& rng,
                     WeldSearch search = WeldSearch::Grid, const std::function<void(int)>& progress = {});

// Where the corner join writes its renumbering tables for other programs (empty: not written).
// xyzinfo.txt: "x y z new old" per kept point; faceinfo.txt: the three renumbered corners per kept
// face. A file that cannot be written is skipped silently: the renumbering is done in memory.
struct RenumberFiles {
    QString points;
    QString faces;
};

struct ConjoinOutcome {
    bool renumbered = false;  // false: the part had no faces and was left as it was
    int points = 0;           // the counts afterwards
    int faces = 0;
};

// The corner join and renumbering over faces 1..maxfaces and points 1..maxpoints:
// - every corner takes the lowest point number among the corners whose points have exactly its x,
//   y and z (corners of a face whose corner numbers lie outside 0..maxpoints take no part);
// - points that faces refer to are kept (also those of faces about to be dropped), every other
//   point is dropped; kept points move down in their order and are selected; a point record keeps
//   its OnFlag and texture coordinates;
// - faces with two equal corners, and faces with a corner outside 0..maxpoints, are dropped; kept
//   faces move down whole (corners, group, texture corners) and are on;
// - records above the new counts keep what they held.
// A part without faces keeps its points and counts.
ConjoinOutcome JoinAndRenumber(ModelStore& store, int part, const RenumberFiles& files,
                               WeldSearch search = WeldSearch::Grid);

// "Copy" of the hidden frame: for each selected point i of `source`, every selected point of `part`
// within `distance` of it takes its position (the last source in point order wins).
void CopyPointsByDistance(ModelStore& store, int source, int part, double distance);

// Deselects points 1..maxpoints of the part, then selects the corners of faces 1..maxfaces.
void SelectFacePoints(ModelStore& store, int part);

// The corner-copy variant of the snap: for every ordered pair of faces of the part, a corner copy of
// the second within `distance` of a corner copy of the first takes its position.
void SnapCornerCopies(ModelStore& store, int part, double distance);

}  // namespace vx
