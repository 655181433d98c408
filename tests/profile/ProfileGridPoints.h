#pragma once
// Reading and filling profile points in the tests of the profile editor.
#include <array>
#include <vector>

#include "model/Store.h"

namespace vxtest {

using Xyz = std::array<double, 3>;

inline Xyz At(const vx::ModelStore& s, int k, int j) {
    const vx::ProfilePoint& p = s.profilePoint(k, j);
    return {p.X, p.Y, p.Z};
}

inline void Put(vx::ModelStore& s, int k, int j, Xyz v) {
    vx::ProfilePoint& p = s.profilePoint(k, j);
    p.X = v[0];
    p.Y = v[1];
    p.Z = v[2];
}

// Every slot of profile j holds a point of its own, (k + 1, 100 + k, 200 + k) at slot k.
inline void FillSlots(vx::ModelStore& s, int j) {
    for (int k = 0; k <= vx::MaxProfilePoint; ++k) Put(s, k, j, {k + 1.0, 100.0 + k, 200.0 + k});
}

inline std::vector<Xyz> Slots(const vx::ModelStore& s, int j) {
    std::vector<Xyz> v;
    for (int k = 0; k <= vx::MaxProfilePoint; ++k) v.push_back(At(s, k, j));
    return v;
}

}  // namespace vxtest
