#pragma once
// The wireframe renderers of the view picture and the redraw dispatch, as drawing lists.
// They read the model store and the parameter record only; they change nothing and never fail:
// an element that lies outside the stores (a face, point or profile number beyond its capacity) is
// left out and the rest is drawn. Faces are drawn from their corner copies, whatever their corner
// numbers hold. A face whose material group lies outside the material table takes the colour of
// group 0.
#include "model/Store.h"
#include "view/DrawList.h"
#include "view/ViewParams.h"

namespace vx {

// The horizontal and vertical amount a renderer adds to its projected coordinates.
struct DrawOffset {
    int x = 0;
    int y = 0;
};

// Flat projections of a model point: top (x, y), front (x, z), side (z, y), pseudo-3D (x, y * 0.25 + z).
enum class Projection { Top, Front, Side, Pseudo3D };
struct ProjectedPoint {
    double u = 0;
    double v = 0;
};
ProjectedPoint Project(Projection projection, double x, double y, double z);

// Colour codes of pickable points, read back by the view's mouse-down.
constexpr int PartPointColour(int n) { return n; }  // red n mod 256, green n div 256, blue 0
constexpr int ProfilePointColour(int k, int j) { return Rgb(100, 100 + k, 100 + j); }

// Edge colour of a face of the given material group: floor(Kd * 255) per component, each limited to
// 0..255; a group outside the material table takes group 0's colour.
int FaceEdgeColour(const ModelStore& store, int group);

// The number of profile points the drawing loops take for a profile: its PointCount, at most 37
// (points 0..36), none when negative.
int DrawnProfilePointCount(const ModelStore& store, int profile);

// Clears the picture to the background colour and draws the grid (when "Show grid" is on): lines
// (50, 50, 50) at multiples of the GridSpacing from the top-left corner.
void ClearViewGrid(const ViewParams& params, DrawList& out);

// The four projections of the wireframe family. DrawPseudo3DView places its drawing at the ViewPan;
// the other three at the DrawOffset given. The profile overlay is placed at the ViewPan in all four.
void DrawPseudo3DView(const ModelStore& store, const ViewParams& params, DrawList& out);
void DrawTopView(const ModelStore& store, const ViewParams& params, DrawOffset offset, DrawList& out);
void DrawFrontView(const ModelStore& store, const ViewParams& params, DrawOffset offset, DrawList& out);
void DrawSideView(const ModelStore& store, const ViewParams& params, DrawOffset offset, DrawList& out);

// The tri view: the top view at the ViewPan, the front view with the TriViewSeparation added to the
// vertical offset, the side view with it added to the horizontal offset; the title becomes "TRIVIEW".
void DrawTriView(const ModelStore& store, const ViewParams& params, DrawList& out);

// The profile editing view in the Edit Profile window's plane: part outlines (when "Show Parts in
// Profile Edit/View" is on), the profiles, the PanAxes and the pivot marker; it sets the view title.
// With the plane "Shaded" it draws nothing and leaves the title alone.
void DrawProfileView(const ModelStore& store, const ViewParams& params, DrawList& out);

// The pivot cross: a vertical then a horizontal segment reaching 20 units each side of (cx, cy),
// in the current pen.
void DrawOriginCross(double cx, double cy, DrawList& out);

// The PanAxes: a vertical line at the offset's x over the picture's height, then a horizontal line at
// its y over the picture's width, in the current pen.
void DrawPanAxes(const ViewParams& params, DrawOffset offset, DrawList& out);

// The wireframe part of the redraw, for every view mode but the shaded one (which adds nothing to the
// list): clear and grid, then the mode's renderer(s), then the pivot cross (when "Show Origin " is on)
// and, in the top, tesselated, front and side views, the PanAxes. The list is appended to; the pen it
// leaves is the fore colour and draw width the picture keeps.
void RenderWireframe(const ModelStore& store, const ViewParams& params, DrawList& out);

}  // namespace vx
