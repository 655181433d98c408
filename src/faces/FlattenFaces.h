#pragma once
// "Flatten" of the Unfold window as a plan: face n of a part, or the pair n, n + 1, laid flat in the
// horizontal plane at the unfold elevation beside the edit pivot. Face n lies with its corner 1 on the
// pivot and its first side along +x; face n + 1 lies to -x of the pivot with its corner 2 there, so
// that the two meet. The plan holds the new corner positions in the order they are written and the
// coloured sides drawn on the view picture; the window applies both.
#include <cstdint>
#include <string>
#include <vector>

#include "faces/FaceDisplay.h"
#include "model/Store.h"
#include "view/DrawList.h"

namespace vx {

struct FlattenParams {
    int part = 0;
    int face = 1;             // n: "Face #"
    bool singleFace = false;  // "Single Face "
    // The edit pivot's x and y texts, read by their leading numbers (no number counts as 0).
    std::string pivotX = "0", pivotY = "0";
    int elevation = 10;      // "Z Elev"
    int panX = 0, panY = 0;  // the view pan, added where the top view draws a point
    int drawWidth = 1;       // the view picture's pen width, kept for the lines
};

struct PointMove {
    int32_t point = 0;
    double X = 0, Y = 0, Z = 0;
};

struct FlattenPlan {
    bool valid = false;  // false: nothing is drawn or moved
    bool pair = false;   // faces n and n + 1 were laid; the automatic spin follows
    std::vector<PointMove> moves;  // corners 1, 2, 3 of face n, then of face n + 1
    DrawList lines;                // three sides a face: red 1-2, green 1-3, blue 2-3
};

// The layout of a face with sides a (corner 1 to 2), b and c: the step search of the face display,
// passed the sides as they stand, so the third corner lies at distance b from the first. When the
// search runs out (c at least a + b) the third corner lies on the base line at (-b, 0), the point
// farthest from the second corner, instead of where the last step left it below the line.
FlatLayout UnfoldFaceLayout(double a, double b, double c);

// The plan for face n of the part, or the pair when single-face mode is off and face n + 1 is a face
// of the part (at the last face, face n alone). Invalid when n is no face of the part (below
// max(1, minfaces) or above the face count), when a corner names a point outside the store, or when a
// position would not be a finite number.
FlattenPlan PlanFlattenFaces(const ModelStore& store, const FlattenParams& params);

// Writes the plan's corner positions into the part's points in order, so that a point serving
// several corners ends where the last of them puts it.
void ApplyFlattenMoves(ModelStore& store, int part, const FlattenPlan& plan);

}  // namespace vx
