/*
 * Turns the model store and the view settings into a list of drawing operations. RenderWireframe
 * clears the picture, draws the grid and picks the view; the flat, tri and pseudo-3D views meet in
 * DrawWireframeFamily, while the profile view has its own path, and both share DrawPartOutlines
 * and DrawProfileLayers. Model geometry passes through a Pen, which projects it, adds the offset
 * and drops what does not fit. Colour and width persist in the DrawList between calls, so the
 * order of set and draw calls decides how things look and which pen is left at the end.
 */
#include "view/Renderers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/Numbers.h"

namespace vx {

namespace {

constexpr int kGray = Rgb(100, 100, 100);
constexpr int kCurrentProfileGray = Rgb(150, 150, 150);
constexpr int kFrontFirstSegment = Rgb(220, 220, 220);
constexpr int kSelectedFaceColour = Rgb(240, 240, 240);
constexpr int kPartPointsColour = Rgb(100, 100, 200);
constexpr int kGridColour = Rgb(50, 50, 50);
constexpr int kPanAxesColour = Rgb(0, 0, 150);
constexpr int kCrossColour = Rgb(0, 0, 255);
constexpr int kLeftPenColour = Rgb(250, 250, 250);
constexpr int kGridLineLimit = 32767;  // the grid's line counter is a 16-bit number

// Round to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double v) { return std::nearbyint(v); }

// What one drawing pass needs to put model points on the picture. It holds references to the
// store, settings and list, so it must not outlive the call that builds it.
struct Pen {
    const ModelStore& store;
    const ViewParams& params;
    Projection projection;
    double ox;
    double oy;
    DrawList& out;

    // The fit is tested after the offset is added, on the final picture position. On false, cx may
    // already be written and cy not, so callers must use neither.
    bool at(double x, double y, double z, double& cx, double& cy) const {
        const ProjectedPoint p = Project(projection, x, y, z);
        return ToPictureCoordinate(ox + p.u, cx) && ToPictureCoordinate(oy + p.v, cy);
    }

    // The three edges of a face from its corner copies (its corner numbers play no part); a face with
    // a corner that does not fit the picture is left out whole.
    void face(const FaceRecord& f) const {
        double u[3], v[3];
        for (int c = 0; c < 3; ++c) {
            // Corner c has its x, y and z at 3c to 3c + 2, so corner 2 reads entries 6, 7 and 8.
            if (!at(f.CornerCoords[3 * c], f.CornerCoords[3 * c + 1], f.CornerCoords[3 * c + 2], u[c],
                    v[c])) {
                return;
            }
        }
        out.line(u[0], v[0], u[1], v[1]);
        out.line(u[1], v[1], u[2], v[2]);
        out.line(u[2], v[2], u[0], v[0]);
    }

    void partPoint(int part, int n) const {
        const PointRecord& p = store.point(part, n);
        double cx, cy;
        if (at(p.X, p.Y, p.Z, cx, cy)) out.dot(cx, cy);
    }

    bool profilePoint(int k, int j, double& cx, double& cy) const {
        const ProfilePoint& p = store.profilePoint(k, j);
        return at(p.X, p.Y, p.Z, cx, cy);
    }

    // Draws from point k to k + 1, so the caller must stop at the last point but one. If either
    // end does not fit, the segment is dropped, though the dot of the other end can still be
    // drawn.
    void profileLine(int k, int j) const {
        double x1, y1, x2, y2;
        if (profilePoint(k, j, x1, y1) && profilePoint(k + 1, j, x2, y2)) out.line(x1, y1, x2, y2);
    }

    void profileDot(int k, int j) const {
        double cx, cy;
        if (profilePoint(k, j, cx, cy)) out.dot(cx, cy);
    }
};

// Cuts the span to face numbers the store can hold before a loop indexes with them. An empty span
// stays empty, as first only grows and last only shrinks.
FaceSpan ClampedFaceSpan(const ModelStore& store, int part) {
    FaceSpan span = faceSpan(store, part);
    span.first = std::max(span.first, 0);
    span.last = std::min(span.last, MaxFaceNumber);
    return span;
}

int ClampedPointCount(const ModelStore& store, int part) {
    // Only the upper end is limited; a count of 0 or less makes the caller's loop from 1 empty.
    return std::min<int>(store.header(part).maxpoints, MaxPointNumber);
}

// The edge colour of every material group, worked out once for a drawing.
class FaceColours {
public:
    explicit FaceColours(const ModelStore& store) {
        for (int m = 0; m <= MaxMaterialIndex; ++m) colours_[m] = FaceEdgeColour(store, m);
    }
    // A group that is no valid material takes the colour of group 0, the same fallback as in
    // FaceEdgeColour, before it is used as an index.
    int operator()(int group) const { return colours_[ModelStore::validMaterial(group) ? group : 0]; }

private:
    std::array<int, MaxMaterialIndex + 1> colours_;
};

// The faces of parts 0 and 1 in their material colours; the pen colour is set for every face, before
// its on test.
void DrawPartOutlines(const Pen& pen) {
    const FaceColours colours(pen.store);
    for (int part = 0; part <= 1; ++part) {
        const FaceSpan span = ClampedFaceSpan(pen.store, part);
        for (int f = span.first; f <= span.last; ++f) {
            const FaceRecord& face = pen.store.face(part, f);
            pen.out.setColour(colours(face.group));
            if (face.OnFlag == 1) pen.face(face);
        }
    }
}

// The two profile layers: every profile in gray (segments of the others, dots at points 1..n-1 of all),
// then the CurrentProfile with its colour-coded dots over its segments.
void DrawProfileLayers(const Pen& pen, int firstSegmentColour) {
    const ModelStore& store = pen.store;
    const int current = pen.params.CurrentProfile;
    DrawList& out = pen.out;

    out.setWidth(1);
    out.setColour(kGray);
    for (int j = 0; j <= MaxProfileNumber; ++j) {
        const int n = DrawnProfilePointCount(store, j);
        // n points have n - 1 segments: n = 3 gives segments 0-1 and 1-2 with dots at 1 and 2. A
        // profile of one point or none draws nothing.
        for (int k = 0; k <= n - 2; ++k) {
            if (j != current) pen.profileLine(k, j);
            out.setWidth(3);
            pen.profileDot(k + 1, j);
            out.setWidth(1);
        }
    }

    // The current profile comes second so that it lies over the gray ones. A number that is no
    // profile leaves just the gray pass.
    if (!ModelStore::validProfile(current)) return;
    const int n = DrawnProfilePointCount(store, current);
    out.setWidth(1);
    out.setColour(firstSegmentColour);
    for (int k = 0; k <= n - 2; ++k) {
        // Uses the colour left by the round before: firstSegmentColour for k = 0, then the gray
        // set at the end of the loop. Each inner point is dotted in two rounds, because the next
        // segment starts on its dot and would otherwise cover part of it.
        pen.profileLine(k, current);
        out.setWidth(6);
        out.setColour(ProfilePointColour(k, current));
        pen.profileDot(k, current);
        out.setColour(ProfilePointColour(k + 1, current));
        pen.profileDot(k + 1, current);
        out.setWidth(1);
        out.setColour(kCurrentProfileGray);
    }
}

void DrawWireframeFamily(const ModelStore& store, const ViewParams& params, Projection projection,
                         DrawOffset offset, DrawList& out) {
    const Pen pen{store, params, projection, static_cast<double>(offset.x), static_cast<double>(offset.y),
                  out};
    const int part = params.CurrentPart;
    // The current part may lie outside the store; the selected face and the part's points are then
    // skipped while the rest is drawn.
    const bool partInStore = ModelStore::validSlot(part);

    out.setWidth(1);
    out.setColour(kGray);

    if (params.ShowUnselected) DrawPartOutlines(pen);

    // Follows the outlines so that the highlight covers the face's own material colour.
    if (params.ShowSelectedFace && partInStore && ModelStore::validFace(params.SelectedFace)) {
        const FaceRecord& face = store.face(part, params.SelectedFace);
        out.setColour(kSelectedFaceColour);
        if (face.OnFlag == 1) pen.face(face);
    }

    if (params.ShowPtsUnselParts) {
        out.setColour(kPartPointsColour);
        out.setWidth(6);
        for (int p = 0; p <= 1; ++p) {
            const int last = ClampedPointCount(store, p);
            for (int n = 1; n <= last; ++n) {
                if (store.selection(p, n) == 1) pen.partPoint(p, n);
            }
        }
    }

    if (params.ShowPointsInCurrentObj && partInStore) {
        // The range is limited to valid point numbers, not to the part's point count, so the
        // selection test alone decides what is drawn. It may start at point 0, while the loop
        // above starts at 1. A start past the end draws nothing.
        const long first = std::max(params.PointRangeStart, 0);
        const long last = std::min(params.PointRangeEnd, MaxPointNumber);
        for (long n = first; n <= last; ++n) {
            out.setColour(PartPointColour(static_cast<int>(n)));
            out.setWidth(n == params.SelectedVertex ? 8 : 6);
            if (store.selection(part, n) == 1) pen.partPoint(part, static_cast<int>(n));
        }
    }

    out.setWidth(1);

    if (params.ShowAllProfiles || params.ShowProfile) {
        // The profiles take the plain view pan and not the offset passed in. Under RenderWireframe
        // the two differ in the tri view, whose front and side panes are shifted while their
        // profiles are not.
        const Pen overlay{store,
                          params,
                          projection,
                          static_cast<double>(params.ViewPanX),
                          static_cast<double>(params.ViewPanY),
                          out};
        DrawProfileLayers(overlay,
                          projection == Projection::Front ? kFrontFirstSegment : kCurrentProfileGray);
    }
}

struct EditPivot {
    double x, y, z;
};
EditPivot ReadEditPivot(const ViewParams& p) {
    return EditPivot{Val(p.EditPivotX), Val(p.EditPivotY), Val(p.EditPivotZ)};
}

// The pivot cross and the PanAxes after a flat view.
void CrossAndAxesTail(const ViewParams& params, DrawOffset offset, double cx, double cy, DrawList& out) {
    out.setColour(kCrossColour);
    out.setWidth(1);
    // The axes follow the cross, so they lie on top where the two meet. The colours are set
    // outside the test, so the pen left behind is the same with or without the cross.
    if (params.ShowOrigin) DrawOriginCross(cx, cy, out);
    out.setColour(kPanAxesColour);
    out.setWidth(1);
    DrawPanAxes(params, offset, out);
    out.setColour(Rgb(150, 150, 150));
    out.setColour(kLeftPenColour);
}

}  // namespace

ProjectedPoint Project(Projection projection, double x, double y, double z) {
    switch (projection) {
        case Projection::Top:
            return {x, y};
        case Projection::Front:
            return {x, z};
        case Projection::Side:
            return {z, y};
        case Projection::Pseudo3D:
            // A fixed oblique view: y is shortened to a quarter and added to the height. The point
            // (10, 8, 3) lands at (10, 5), against (10, 8) from the top, (10, 3) from the front
            // and (3, 8) from the side.
            return {x, y * 0.25 + z};
    }
    return {x, y};
}

int FaceEdgeColour(const ModelStore& store, int group) {
    if (!ModelStore::validMaterial(group)) group = 0;
    const MaterialRecord& m = store.material(group);
    int c[3];
    for (int i = 0; i < 3; ++i) {
        const double v = std::floor(m.Kd[i] * 255.0);
        // A Kd of 0.5 gives 127.5 and so 127; 1.2 gives 306 and is cut to 255. NaN and infinity
        // become 0; the test must come before the cast, since converting NaN to int is undefined.
        c[i] = std::isfinite(v) ? static_cast<int>(std::clamp(v, 0.0, 255.0)) : 0;
    }
    return Rgb(c[0], c[1], c[2]);
}

int DrawnProfilePointCount(const ModelStore& store, int profile) {
    if (!ModelStore::validProfile(profile)) return 0;
    const int n = store.profileHeader(profile).PointCount;
    // Points are numbered from 0, so the largest count is one above the highest point number. A
    // negative count in the header is treated as 0.
    return std::clamp(n, 0, MaxProfilePoint + 1);
}

void ClearViewGrid(const ViewParams& params, DrawList& out) {
    out.cls(ViewBackgroundColour);
    out.setWidth(1);
    out.setColour(kGridColour);
    const double s = params.GridSpacing;
    // A spacing of 0 would draw the same line over and over until the counter limit, so no grid is
    // drawn unless the spacing is positive.
    if (params.ShowGrid && s > 0) {
        // The height is negative, since y grows upwards from the top edge. A height of -250.4
        // rounds to -250, and a spacing of 100 gives lines at 0, -100 and -200.
        const double h = RoundHalfEven(params.ScaleHeight);
        for (int i = 0; i <= kGridLineLimit && 0 - i * s >= h; ++i) {
            const double y = 0 - i * s;
            out.line(0, y, params.ScaleWidth, y);
        }
        // Rounding can let in a line just past the edge: a width of 299.6 becomes 300, so a
        // spacing of 100 still draws the line at 300.
        const double w = RoundHalfEven(params.ScaleWidth);
        for (int i = 0; i <= kGridLineLimit && i * s <= w; ++i) {
            out.line(i * s, 0, i * s, params.ScaleHeight);
        }
    }
    out.setWidth(1);
}

void DrawPseudo3DView(const ModelStore& store, const ViewParams& params, DrawList& out) {
    DrawWireframeFamily(store, params, Projection::Pseudo3D, DrawOffset{params.ViewPanX, params.ViewPanY},
                        out);
}

void DrawTopView(const ModelStore& store, const ViewParams& params, DrawOffset offset, DrawList& out) {
    DrawWireframeFamily(store, params, Projection::Top, offset, out);
}

void DrawFrontView(const ModelStore& store, const ViewParams& params, DrawOffset offset, DrawList& out) {
    DrawWireframeFamily(store, params, Projection::Front, offset, out);
}

void DrawSideView(const ModelStore& store, const ViewParams& params, DrawOffset offset, DrawList& out) {
    DrawWireframeFamily(store, params, Projection::Side, offset, out);
}

void DrawTriView(const ModelStore& store, const ViewParams& params, DrawList& out) {
    // With pan (100, -200) and a separation of 300, the top view starts at (100, -200), the front
    // view above it at (100, 100) and the side view to its right at (400, -200).
    const int s = params.TriViewSeparation;
    DrawTopView(store, params, DrawOffset{params.ViewPanX, params.ViewPanY}, out);
    DrawFrontView(store, params, DrawOffset{params.ViewPanX, params.ViewPanY + s}, out);
    DrawSideView(store, params, DrawOffset{params.ViewPanX + s, params.ViewPanY}, out);
    out.setTitle("TRIVIEW");
}

void DrawOriginCross(double cx, double cy, DrawList& out) {
    out.line(cx, cy - 20, cx, cy + 20);
    out.line(cx - 20, cy, cx + 20, cy);
}

void DrawPanAxes(const ViewParams& params, DrawOffset offset, DrawList& out) {
    out.line(offset.x, 0, offset.x, params.ScaleHeight);
    out.line(0, offset.y, params.ScaleWidth, offset.y);
}

void DrawProfileView(const ModelStore& store, const ViewParams& params, DrawList& out) {
    // These starting values serve the planes that do not override them, so a change here also
    // reaches those cases below that stay silent about a value.
    Projection projection = Projection::Front;
    const char* title = "";
    int firstSegment = kCurrentProfileGray;
    int crossColour = kCrossColour;
    int leftColour = Rgb(250, 0, 0);
    switch (params.profileViewPlane) {
        case ProfileViewPlane::Front:
            projection = Projection::Front;
            title = " PROFILE VIEW--Front ";
            firstSegment = kFrontFirstSegment;
            break;
        case ProfileViewPlane::Top:
            projection = Projection::Top;
            title = " PROFILE VIEW--Top ";
            break;
        case ProfileViewPlane::Side:
            projection = Projection::Side;
            title = " PROFILE VIEW--Side ";
            crossColour = Rgb(0, 0, 250);
            leftColour = Rgb(0, 0, 250);
            break;
        case ProfileViewPlane::ThreeD:
            projection = Projection::Pseudo3D;
            title = " PROFILE VIEW--3D ";
            break;
        case ProfileViewPlane::Shaded:
            // Leaves before the title is set or anything is drawn; under RenderWireframe the
            // picture then holds only the cleared background and the grid.
            return;
    }

    out.setTitle(title);
    const DrawOffset pan{params.ViewPanX, params.ViewPanY};
    const Pen pen{store, params, projection, static_cast<double>(pan.x), static_cast<double>(pan.y), out};
    out.setWidth(1);

    if (params.ShowPartsInProfileView) DrawPartOutlines(pen);

    // Not tied to ShowProfile or ShowAllProfiles, which the other views test first.
    DrawProfileLayers(pen, firstSegment);

    const bool flat = projection != Projection::Pseudo3D;
    if (flat) {
        out.setColour(kPanAxesColour);
        out.setWidth(1);
        DrawPanAxes(params, pan, out);
    }

    if (params.ShowOrigin) {
        const EditPivot p = ReadEditPivot(params);
        const ProjectedPoint c = Project(projection, p.x, p.y, p.z);
        // The flat planes mark the pivot with a cross, the 3D one with a dot 8 pixels wide.
        if (flat) {
            out.setColour(crossColour);
            out.setWidth(1);
            DrawOriginCross(pan.x + c.u, pan.y + c.v, out);
        } else {
            out.setWidth(8);
            out.setColour(kCrossColour);
            out.dot(pan.x + c.u, pan.y + c.v);
        }
    }

    out.setWidth(1);
    out.setColour(leftColour);
}

void RenderWireframe(const ModelStore& store, const ViewParams& params, DrawList& out) {
    // Tested before ClearViewGrid, so in shaded mode the list is left exactly as it came in.
    if (params.viewMode == ViewMode::Shaded) return;

    ClearViewGrid(params, out);
    const DrawOffset pan{params.ViewPanX, params.ViewPanY};
    const EditPivot pivot = ReadEditPivot(params);

    switch (params.viewMode) {
        case ViewMode::Profile:
            DrawProfileView(store, params, out);
            break;
        case ViewMode::Pseudo3D:
            out.setWidth(1);
            DrawPseudo3DView(store, params, out);
            out.setColour(kCrossColour);
            out.setWidth(1);
            // Repeats the pseudo-3D formula of Project by hand; the two must change together or
            // the cross leaves the pivot's place in the drawing.
            if (params.ShowOrigin) DrawOriginCross(pan.x + pivot.x, pan.y + 0.25 * pivot.y + pivot.z, out);
            out.setColour(kLeftPenColour);
            break;
        case ViewMode::Top:
        case ViewMode::Tesselated:
            DrawTopView(store, params, pan, out);
            CrossAndAxesTail(params, pan, pan.x + pivot.x, pan.y + pivot.y, out);
            break;
        case ViewMode::Front:
            DrawFrontView(store, params, pan, out);
            CrossAndAxesTail(params, pan, pan.x + pivot.x, pan.y + pivot.z, out);
            break;
        case ViewMode::Side:
            DrawSideView(store, params, pan, out);
            // The pivot is picked by the same axes as the view, here z across and y up.
            CrossAndAxesTail(params, pan, pan.x + pivot.z, pan.y + pivot.y, out);
            break;
        case ViewMode::TriView:
            DrawTriView(store, params, out);
            break;
        case ViewMode::Shaded:
            break;
    }
}

}  // namespace vx
