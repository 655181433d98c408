#pragma once
// The largest model the store holds: parts 0 and 1 full (23,000 points on a 150 x 150 grid and 7,700
// faces over them, in material groups 0..40), for the benchmarks.
#include "core/Random.h"
#include "model/Store.h"

namespace vxbench {

inline void FillTwoFullParts(vx::ModelStore& s) {
    vx::Random rng;
    vx::applyModelDefaults(s, rng);
    for (int part = 0; part <= 1; ++part) {
        vx::PartHeader& h = s.header(part);
        h.maxpoints = vx::MaxPointNumber;
        h.maxfaces = vx::MaxFaceNumber;
        for (int n = 1; n <= vx::MaxPointNumber; ++n) {
            vx::PointRecord& p = s.point(part, n);
            p.X = n % 150;
            p.Y = (n / 150) % 150;
            p.Z = part * 40;
        }
        for (int f = 1; f <= vx::MaxFaceNumber; ++f) {
            vx::FaceRecord& r = s.face(part, f);
            r.corner1pt = f;
            r.corner2pt = f + 1;
            r.corner3pt = f + 150;
            r.group = static_cast<int16_t>(f % 41);
            for (int c = 0; c < 3; ++c) {
                const vx::PointRecord& p = s.point(part, r.corner(c));
                r.CornerCoords[c * 3] = p.X;
                r.CornerCoords[c * 3 + 1] = p.Y;
                r.CornerCoords[c * 3 + 2] = p.Z;
            }
        }
    }
}

// One store with two full parts for the whole run.
inline vx::ModelStore& FullStore() {
    static vx::ModelStore* store = [] {
        auto* s = new vx::ModelStore;
        FillTwoFullParts(*s);
        return s;
    }();
    return *store;
}

}  // namespace vxbench
