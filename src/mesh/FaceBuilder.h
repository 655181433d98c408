#pragma once
// The face builder's runs of faces: end caps and side caps over a layered part, the end-cap fan,
// fans and separate triangles from runs of point numbers; the append that writes them after the
// part's face count; the face count set by hand; and single faces written from typed corner numbers.
//
// The layered grid: a part of `layers` layers of `sections` + 1 points each, numbered from 1 layer
// after layer, so point s (1 .. sections + 1) of layer j (0 .. layers - 1) is j (sections + 1) + s.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/Store.h"

namespace vx {

// Corner point numbers of one face, in winding order, before they are checked against the store.
using CornerTriple = std::array<long long, 3>;

enum class FaceRun {
    EndcapFan,     // (P, P + k, P + k + 1) for k = 1 .. F + 1: F + 1 faces from "Start pt"
    EndcapBottom,  // (1, 1 + k, 2 + k) for k = 1 .. S - 1: the fan over layer 0
    EndcapTop,     // the same fan over layer L - 1, from its first point
    SideCapStart,  // (1, j (S + 1) + 1, (j + 1) (S + 1) + 1) for j = 1 .. L - 2
    SideCapEnd,    // (S + 1, (j + 1) (S + 1), (j + 2) (S + 1)) for j = 1 .. L - 2
    SideCap,       // the fan from point s of the start layer over point s of the layers up to the end layer
    SidePiece,     // the quad between points s and s + 1 of the start and the end layer
    Radiating,     // (P, P + i, P + i + 1) for i = 1 .. n: a fan around P
    Disjoined,     // (P + 3i, P + 3i + 1, P + 3i + 2) for i = 0 .. n - 1: separate triangles
};

struct FaceRunSettings {
    int sections = 0;    // S (RevolveSections): a layer holds S + 1 points
    int layers = 0;      // L (LayersLimit)
    double start = 0;    // P: the end-cap fan's "Start pt", the fans' and triangles' start point; a
                         // fractional start (a typed "Start Point") rounds each corner, halves to even
    int faces = 0;       // F of the end-cap fan, n of the fans and triangles
    int side = 0;        // s: the point on the layer of the side cap and the side piece
    int startLayer = 0;  // a
    int endLayer = 0;    // e
};

// The faces of one run, in the order they are appended. The side cap writes i = 1 .. e - a - 1, so
// it ends on the end layer. None when the run's count is zero or less.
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

// The face count set by hand: false, and nothing changed, outside 0..7700. Only maxfaces changes.
bool SetFaceCountTo(ModelStore& store, int part, long long count);
// A typed face count ("Set Total Faces"): its leading number rounded halves to even; nothing when
// it does not fit 16 bits.
std::optional<int> TypedFaceCount(const std::string& text);

// How a Face Routing handler reads the three corner boxes.
enum class CornerReading {
    Leading,    // the leading number of each text, 0 when there is none
    WholeText,  // each whole text must be a number
};
// The corner one box stands for, read as below; nothing when it is no number under WholeText or does
// not fit 32 bits.
std::optional<int32_t> RoutedCorner(const std::string& box, CornerReading reading, bool zeroAsOne);
// The corners the boxes stand for: `zeroAsOne` stores a value of 0 as 1; each value is rounded
// halves to even. Nothing when a box is not a number under WholeText or a value does not fit 32
// bits: all three are converted before any is used.
std::optional<std::array<int32_t, 3>> RoutedCorners(const std::array<std::string, 3>& boxes,
                                                    CornerReading reading, bool zeroAsOne);
// The boxes whose corner, read the same way, lies outside the point store 0..23000 (beyond 32 bits
// included; a whole text that is no number is not among them). Face Routing stores no corner while
// one box holds such a number.
std::array<bool, 3> RoutedCornersOutsideStore(const std::array<std::string, 3>& boxes, CornerReading reading,
                                              bool zeroAsOne);
// Corners of one face, as given; nothing else of the record changes.
void WriteFaceCorners(ModelStore& store, int part, int face, const std::array<int32_t, 3>& corners);

// The "Face On/Off" box: above 1 it becomes "1", below 0 "0"; the stored value is its number
// rounded halves to even, so only 0 and 1 are ever stored.
struct OnFlagEntry {
    std::string box;  // the box's text afterwards
    int16_t value = 0;
};
OnFlagEntry RoutedOnFlag(const std::string& box);

// The "Max faces" double click: 1 becomes "0", 0 becomes "1", any other number "0".
std::string ToggledMaxFacesText(const std::string& text);

enum class CommitResult { Committed, NotANumber, PastFaceLimit, CornerOutsideStore };
// The hidden commit: the three boxes as whole numbers become the corners of `face`, which is
// switched on, and the face count rises by one. Refused whole when a box is not a number or does not
// fit 32 bits, a corner lies outside the store or the count would pass 7700.
CommitResult CommitRoutedFace(ModelStore& store, int part, int face, const std::array<std::string, 3>& boxes);

}  // namespace vx
