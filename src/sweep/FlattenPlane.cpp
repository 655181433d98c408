/*
 * Computes planes through a pivot from rise and run slopes, then either moves a part's points by
 * them or draws one of them as dots. FlattenByPlane converts its texts once, at the first point,
 * and evaluates the plane at each point from the two coordinates the command leaves alone. The
 * preview takes its pivot from the view instead and touches no part.
 */
#include "sweep/FlattenPlane.h"

#include <cmath>
#include <optional>

#include "core/Numbers.h"
#include "model/Store.h"
#include "sweep/ProfileOverlay.h"

namespace vx {

double SlopeTerm(const Slope& s, double d) { return (s.rise * d) / (s.run + 0.0001); }

// With both slopes 1 over 1 and the pivot at the origin, x = 10, y = 0 gives about -9.999 and x =
// 0, y = 10 gives about 9.999: a positive x slope lowers the plane, a positive y slope raises it.
double HeightPlaneZ(const PlaneSlopes& p, double x, double y) {
    return p.pz - SlopeTerm(p.x, x - p.px) + SlopeTerm(p.y, y - p.py);
}

double PlaneX(const PlaneSlopes& p, double y, double z) {
    return p.px - SlopeTerm(p.y, y - p.py) + SlopeTerm(p.z, z - p.pz);
}

double PlaneY(const PlaneSlopes& p, double x, double z) {
    return p.py - SlopeTerm(p.x, x - p.px) + SlopeTerm(p.z, z - p.pz);
}

namespace {

Slope readRow(const PlaneTexts& t, int row) {
    return Slope{ParseNumberStrict(t.rise[row]), ParseNumberStrict(t.run[row])};
}

// The rows a command's plane uses, read strictly, and the pivot.
PlaneSlopes readPlane(const PlaneTexts& t, FlattenCommand command) {
    PlaneSlopes p;
    if (command != FlattenCommand::X) p.x = readRow(t, 0);
    if (command != FlattenCommand::Y) p.y = readRow(t, 1);
    if (command != FlattenCommand::SineZ) p.z = readRow(t, 2);
    p.px = ParseNumberStrict(t.pivot[0]);
    p.py = ParseNumberStrict(t.pivot[1]);
    p.pz = ParseNumberStrict(t.pivot[2]);
    return p;
}

}  // namespace

void FlattenByPlane(ModelStore& store, int part, FlattenCommand command, const PlaneTexts& texts,
                    int button) {
    const int last = store.header(part).maxpoints;
    std::optional<PlaneSlopes> plane;  // read at the first point
    for (int i = 1; i <= last; ++i) {
        if (!plane) plane = readPlane(texts, command);
        PointRecord& pt = store.point(part, i);
        int16_t& selected = store.selection(part, i);
        switch (command) {
            case FlattenCommand::X:
            case FlattenCommand::Y: {
                const bool alongX = command == FlattenCommand::X;
                double& c = alongX ? pt.X : pt.Y;
                const double onPlane =
                    Checked(alongX ? PlaneX(*plane, pt.Y, pt.Z) : PlaneY(*plane, pt.X, pt.Z));
                // The comparisons are strict, so a point already on the plane is neither moved nor
                // selected. If the x plane lies at 2, the left button pulls x = 5 down to 2 and
                // the right button leaves it.
                if ((button == 1 && c > onPlane) || (button == 2 && c < onPlane)) {
                    selected = 1;
                    c = onPlane;
                }
                break;
            }
            case FlattenCommand::SineZ: {
                // The height is checked before the selection is looked at, so an overflow at an
                // unselected point ends the run too.
                const double h = Checked(HeightPlaneZ(*plane, pt.X, pt.Y));
                if (selected != 1) break;
                if (button == 1) pt.Z = std::sin(pt.X) + 0.05 * h;
                if (button == 2) pt.Z = std::sin(pt.X) - 0.05 * h;
                break;
            }
        }
    }
}

void FlattenPlanePreview(const PlaneTexts& texts, const ViewParams& view, DrawList& out) {
    const std::optional<Projection> projection = WireframeProjection(view.viewMode);
    const Slope sx = readRow(texts, 0), sy = readRow(texts, 1);
    out.setColour(FlattenPreviewColour);
    out.setWidth(1);
    const double px = ParseNumberStrict(view.EditPivotX);
    const double py = ParseNumberStrict(view.EditPivotY);
    const double pz = ParseNumberStrict(view.EditPivotZ);
    // Leaving only after every text is converted makes a bad text fail in the modes without dots
    // as well.
    if (!projection) return;
    const double h = view.ViewPanX, v = view.ViewPanY;
    for (int dv = -FlattenPreviewHalfSpan; dv <= FlattenPreviewHalfSpan; dv += FlattenPreviewSpacing) {
        for (int du = -FlattenPreviewHalfSpan; du <= FlattenPreviewHalfSpan; du += FlattenPreviewSpacing) {
            // This is the height relative to the pivot, since du and dv are already offsets from
            // it; pz is added in the projection call.
            const double height = -SlopeTerm(sx, du) + SlopeTerm(sy, dv);
            const ProjectedPoint q = Project(*projection, px + du, py + dv, pz + height);
            out.dot(q.u + h, q.v + v);
        }
    }
}

}  // namespace vx
