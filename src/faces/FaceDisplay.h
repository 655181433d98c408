#pragma once
// What the Face Info/Edit window shows of a face: its fields, its side lengths, the text of the face
// preview, and the face laid flat from its three side lengths, drawn on the view and on the preview.
// The window runs these steps in the order of its face display; its preview commands, the flat
// commands and the unfolding reuse them.
#include <array>
#include <string>
#include <vector>

#include "model/PartOps.h"
#include "model/Store.h"
#include "view/DrawList.h"

namespace vx {

// A face number is even when half of it is a whole number.
constexpr bool IsEvenFace(long f) { return f % 2 == 0; }

// The texts of the "Face Info" fields of a face: its corner point numbers and on/off flag, then its
// nine corner copies (x, y, z of corner 1, 2 and 3) rounded to 2 decimals, halves to even.
struct FaceFieldTexts {
    std::array<std::string, 4> numbers;
    std::array<std::string, 9> coords;
};
FaceFieldTexts FaceFields(const FaceRecord& face);

// The texts of the "Vertex info" boxes of a point: x, y and z rounded to 2 decimals, halves to even,
// and its selection entry.
std::array<std::string, 4> PointFields(const PointRecord& point, int16_t selection);

// The side lengths of a face in the order of the length labels "dist 1", "dist 2" and "dist 3",
// from its corner copies, each rounded to 2 decimals: d12, d23, d31, or with `exchange` (an even face
// in the face display) d12, d31, d23.
std::array<double, 3> LabelSideLengths(const FaceRecord& face, bool exchange);

// The gray of the preview text.
constexpr int PreviewTextColour = Rgb(150, 150, 150);

// The text of the face preview, one entry a line. `lengthTexts` are the three length labels as they
// stand: they end lines 6 to 8, and the perimeter and area are measured from their leading numbers.
// Lines 9 and 10 print the perimeter and area as print items; line 11 the preview's user height as a
// single. When the lengths give no area (they break the triangle inequality once rounded, a length is
// not a finite number, or the area is beyond the doubles) the text ends with the perimeter line and
// `complete` is false.
struct PreviewText {
    std::vector<std::string> lines;
    bool complete = true;
};
PreviewText FacePreviewText(int f, int faceCount, const std::array<int32_t, 3>& corners,
                            const std::array<std::string, 3>& lengthTexts, float userHeight);

// The face laid flat from its side lengths a, b and c: O at (0, 0), P at (a, 0), and Q at distance b
// from O, its angle growing from 0 by `step` degrees a pass (accumulated by repeated addition and turned
// into radians by DegToRad) until the distance from P reaches c, at most 2000 passes. Q keeps the
// position of its last pass: one step past the exact solution at most, or the 2000th angle (199.9
// degrees as accumulated for a step of 0.1) when c is never reached.
struct FlatLayout {
    static constexpr int MaxPasses = 2000;
    double px = 0;          // P = (px, 0)
    double qx = 0, qy = 0;  // Q
    double angle = 0;       // Q's angle in degrees
    int passes = 0;
    bool reached = false;  // the distance from P reached c
};
FlatLayout FlatTriangleLayout(double a, double b, double c, double step = 0.1);

// The colours of the three sides: O to P, O to Q and P to Q.
struct SideColours {
    int op, oq, pq;
};
constexpr SideColours FaceDisplayColours{Rgb(250, 10, 10), Rgb(10, 250, 10), Rgb(10, 10, 250)};
constexpr SideColours PreviewRefreshColours{Rgb(250, 100, 100), Rgb(100, 250, 100), Rgb(100, 100, 250)};

// The three sides of a layout with O at `origin`, each plane point (x, y) at origin + (x, y), in the
// list's pen width: O to P, O to Q, P to Q.
void FaceViewDrawing(DrawList& list, double ox, double oy, const FlatLayout& layout,
                     const SideColours& colours = FaceDisplayColours);
// The preview's drawing of a layout with O at `origin`: each side in width 1 followed by a dot of
// width 6 in its colour (red at P, green at O, blue at Q); the pen ends at width 1.
void FacePreviewDrawing(DrawList& list, double ox, double oy, const FlatLayout& layout);

// The position of corner k (1, 2 or 3) of face f of the part, from the point itself (not the corner
// copy). A face or point outside the store fails the command.
Point3 CornerPosition(const ModelStore& store, int part, int f, int k);
// The mean of face f's three corner points (the points themselves), each coordinate the sum of the
// three divided by 3.
Point3 FaceCentre(const ModelStore& store, int part, int f);

}  // namespace vx
