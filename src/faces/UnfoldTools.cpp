/*
 * Measures and edits a part's points and faces directly in the store. UnfoldEdgeAngle gives the
 * angle that SpinAmount builds on, PairCentre averages corner points, and the last two functions
 * change records in place, one by selection and one by face range.
 */
#include "faces/UnfoldTools.h"

#include <algorithm>
#include <cmath>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "faces/FaceDisplay.h"

namespace vx {

double UnfoldEdgeAngle(const ModelStore& store, int part, int a, int b) {
    const PointRecord& pa = store.point(part, a);
    const PointRecord& pb = store.point(part, b);
    const double divisor = pa.Y - pb.Y + 0.0001;
    // Dividing by 0 would give an infinity, whose arctangent looks like a measured right angle.
    if (divisor == 0) fail(ErrDivisionByZero, "Division by zero");
    return RoundHalfEven(std::atan((pa.X - pb.X) / divisor) * RadToDeg, 2);
}

double SpinAmount(const ModelStore& store, int part, int face) {
    const FaceRecord& r = store.face(part, face);
    const double a = UnfoldEdgeAngle(store, part, r.corner2pt, r.corner3pt);
    // With corner 2 straight above corner 3 the edge angle is 0 and the spin is 90; straight
    // below, it is -90.
    return store.point(part, r.corner2pt).Y > store.point(part, r.corner3pt).Y ? 90 - a : -(a + 90);
}

Point3 PairCentre(const ModelStore& store, int part, int f) {
    Point3 sum{0, 0, 0};
    for (int face : {f, f + 1})
        for (int k = 1; k <= 3; ++k) {
            const Point3 c = CornerPosition(store, part, face, k);
            sum.X += c.X;
            sum.Y += c.Y;
            sum.Z += c.Z;
        }
    return Point3{sum.X / 6, sum.Y / 6, sum.Z / 6};
}

void ShiftSelectedRecords(ModelStore& store, int part, double dx, double dy) {
    for (int n = 1; n <= MaxPointNumber; ++n) {
        if (store.selection(part, n) != 1) continue;
        PointRecord& p = store.point(part, n);
        // Both sums pass Checked before either is stored, so a failure there never leaves a point
        // with only its X moved.
        const double x = Checked(p.X + dx), y = Checked(p.Y + dy);
        p.X = x;
        p.Y = y;
    }
}

void SetFacesOn(ModelStore& store, int part, int first, int last, bool on) {
    for (int f = std::max(first, 0); f <= std::min(last, MaxFaceNumber); ++f) store.face(part, f).OnFlag = on ? 1 : 0;
}

}  // namespace vx
