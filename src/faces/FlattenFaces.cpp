#include "faces/FlattenFaces.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Numbers.h"
#include "model/FaceMeasures.h"

namespace vx {

FlatLayout UnfoldFaceLayout(double a, double b, double c) {
    FlatLayout l = FlatTriangleLayout(a, b, c);
    if (!l.reached) {
        l.qx = -b;
        l.qy = 0;
    }
    return l;
}

namespace {

// One face laid with its corner 1 at offset `shift` along x from the pivot.
struct LaidFace {
    const FaceRecord* face;
    FlatLayout layout;
    double shift;
};

LaidFace layFace(const FaceRecord& face, bool shiftBack) {
    const std::array<double, 3> s = RoundedSideLengths(face.CornerCoords);
    return {&face, UnfoldFaceLayout(s[0], s[1], s[2]), shiftBack ? -s[0] : 0.0};
}

bool cornersInStore(const FaceRecord& face) {
    for (int k = 0; k < 3; ++k)
        if (!ModelStore::validPoint(face.corner(k))) return false;
    return true;
}

}  // namespace

FlattenPlan PlanFlattenFaces(const ModelStore& store, const FlattenParams& p) {
    FlattenPlan plan;
    const int n = p.face;
    // Face 0 is no face to lay flat, even where a part's faces are counted from it.
    const PartHeader& header = store.header(p.part);
    if (n < std::max(1, static_cast<int>(header.minfaces)) || n > header.maxfaces ||
        !ModelStore::validFace(n))
        return plan;
    const bool pair = !p.singleFace && n + 1 <= header.maxfaces && ModelStore::validFace(n + 1);

    std::vector<LaidFace> faces{layFace(store.face(p.part, n), false)};
    if (pair) faces.push_back(layFace(store.face(p.part, n + 1), true));
    for (const LaidFace& f : faces)
        if (!cornersInStore(*f.face)) return plan;

    const double h = p.panX, v = p.panY;
    const double px = Val(p.pivotX), py = Val(p.pivotY);
    plan.lines.setWidth(p.drawWidth);
    for (const LaidFace& f : faces) {
        // The pivot where the top view draws it; the points are the drawn positions less the pan.
        const double ox = px + h + f.shift, oy = py + v;
        FaceViewDrawing(plan.lines, ox, oy, f.layout);
        const double offsets[3][2] = {{0, 0}, {f.layout.px, 0}, {f.layout.qx, f.layout.qy}};
        for (int k = 0; k < 3; ++k) {
            const PointMove m{f.face->corner(k), (ox + offsets[k][0]) - h, (oy + offsets[k][1]) - v,
                              static_cast<double>(p.elevation)};
            if (!std::isfinite(m.X) || !std::isfinite(m.Y)) return FlattenPlan{};
            plan.moves.push_back(m);
        }
    }
    plan.pair = pair;
    plan.valid = true;
    return plan;
}

void ApplyFlattenMoves(ModelStore& store, int part, const FlattenPlan& plan) {
    for (const PointMove& m : plan.moves) {
        PointRecord& r = store.point(part, m.point);
        r.X = m.X;
        r.Y = m.Y;
        r.Z = m.Z;
    }
}

}  // namespace vx
