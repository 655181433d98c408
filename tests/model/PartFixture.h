#pragma once
// Small parts for the model tests: a store with its start values and helpers that lay out points
// and faces and read them back.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

#include "core/Random.h"
#include "model/Store.h"

namespace vxtest {

using Corners = std::array<int, 3>;

struct XYZ {
    double x, y, z;
    bool operator==(const XYZ& o) const { return x == o.x && y == o.y && z == o.z; }
};
inline std::ostream& operator<<(std::ostream& os, const XYZ& p) {
    return os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

// Every number of the profile grid, bit for bit: for checks that a refused command changed nothing.
inline std::vector<uint64_t> ProfileGridBits(const vx::ModelStore& store) {
    std::vector<uint64_t> out;
    auto add = [&out](const void* p, size_t n) {
        std::vector<uint64_t> words((n + 7) / 8);
        std::memcpy(words.data(), p, n);
        out.insert(out.end(), words.begin(), words.end());
    };
    for (int j = 0; j <= vx::MaxProfileNumber; ++j) {
        add(&store.profileHeader(j), sizeof(vx::ProfileHeader));
        for (int k = 0; k <= vx::MaxProfilePoint; ++k)
            add(&store.profilePoint(k, j), sizeof(vx::ProfilePoint));
    }
    return out;
}

// Points and faces 0..last of a part (coordinates, selection, corners) and its header, bit for bit.
inline std::vector<uint64_t> PartBits(const vx::ModelStore& store, int part, int last) {
    std::vector<uint64_t> out;
    auto add = [&out](double v) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        out.push_back(b);
    };
    for (int n = 0; n <= last; ++n) {
        const vx::PointRecord& p = store.point(part, n);
        for (double v : {p.X, p.Y, p.Z}) add(v);
        out.push_back(static_cast<uint64_t>(store.selection(part, n)));
    }
    for (int f = 0; f <= last && f <= vx::MaxFaceNumber; ++f) {
        const vx::FaceRecord& r = store.face(part, f);
        for (int32_t c : {r.corner1pt, r.corner2pt, r.corner3pt}) out.push_back(static_cast<uint64_t>(c));
    }
    const vx::PartHeader& h = store.header(part);
    for (int16_t v : {h.minfaces, h.maxfaces, h.maxpoints, h.minpoints, h.LayerCount, h.PtsPerLayerMinus1})
        out.push_back(static_cast<uint64_t>(v));
    return out;
}

// Points 1..n of the part, selected, and the point count.
inline void layPoints(vx::ModelStore& store, int part, const std::vector<XYZ>& points) {
    int n = 0;
    for (const XYZ& p : points) {
        vx::PointRecord& r = store.point(part, ++n);
        r.X = p.x;
        r.Y = p.y;
        r.Z = p.z;
        store.selection(part, n) = 1;
    }
    store.header(part).maxpoints = static_cast<int16_t>(n);
}

// Points 0..n-1 of profile j and its point count.
inline void layProfile(vx::ModelStore& store, int j, const std::vector<XYZ>& points) {
    int k = 0;
    for (const XYZ& p : points) {
        vx::ProfilePoint& r = store.profilePoint(k++, j);
        r.X = p.x;
        r.Y = p.y;
        r.Z = p.z;
    }
    store.profileHeader(j).PointCount = static_cast<int16_t>(k);
}

// Faces 1..n of the part, on, and the face count.
inline void layFaces(vx::ModelStore& store, int part, const std::vector<Corners>& faces) {
    int f = 0;
    for (const Corners& c : faces) {
        vx::FaceRecord& r = store.face(part, ++f);
        r.corner1pt = c[0];
        r.corner2pt = c[1];
        r.corner3pt = c[2];
        r.OnFlag = 1;
    }
    store.header(part).maxfaces = static_cast<int16_t>(f);
}

// Points 1..n of the part take the pattern's 0s and 1s as their selection, and as their OnFlag too
// when `onFlags` is set.
inline void markPoints(vx::ModelStore& store, int part, const std::vector<int>& pattern, bool onFlags) {
    for (size_t k = 0; k < pattern.size(); ++k) {
        const int n = static_cast<int>(k) + 1;
        store.selection(part, n) = static_cast<int16_t>(pattern[k]);
        if (onFlags) store.point(part, n).OnFlag = static_cast<int16_t>(pattern[k]);
    }
}

// A field of the records 1..count of a part, in order: the selection or OnFlag of points, the OnFlag
// or group of faces.
inline std::vector<int> selectionOf(const vx::ModelStore& store, int part, int count) {
    std::vector<int> v;
    for (int n = 1; n <= count; ++n) v.push_back(store.selection(part, n));
    return v;
}
inline std::vector<int> pointOnFlagsOf(const vx::ModelStore& store, int part, int count) {
    std::vector<int> v;
    for (int n = 1; n <= count; ++n) v.push_back(store.point(part, n).OnFlag);
    return v;
}
inline std::vector<int> faceOnFlagsOf(const vx::ModelStore& store, int part, int count) {
    std::vector<int> v;
    for (int f = 1; f <= count; ++f) v.push_back(store.face(part, f).OnFlag);
    return v;
}
inline std::vector<int> faceGroupsOf(const vx::ModelStore& store, int part, int count) {
    std::vector<int> v;
    for (int f = 1; f <= count; ++f) v.push_back(store.face(part, f).group);
    return v;
}

// A store with the start values in force after start-up.
struct StoreTest : ::testing::Test {
    std::unique_ptr<vx::ModelStore> owned = std::make_unique<vx::ModelStore>();
    vx::ModelStore& store = *owned;
    vx::Random rng;
    void SetUp() override { vx::applyModelDefaults(store, rng); }

    void setPoints(int part, std::initializer_list<XYZ> points) { setPoints(part, std::vector<XYZ>(points)); }
    void setPoints(int part, const std::vector<XYZ>& points) { layPoints(store, part, points); }
    void setFaces(int part, std::initializer_list<Corners> faces) {
        setFaces(part, std::vector<Corners>(faces));
    }
    void setFaces(int part, const std::vector<Corners>& faces) { layFaces(store, part, faces); }

    XYZ at(int part, int n) const {
        const vx::PointRecord& r = store.point(part, n);
        return XYZ{r.X, r.Y, r.Z};
    }
    Corners corners(int part, int f) const {
        const vx::FaceRecord& r = store.face(part, f);
        return Corners{r.corner1pt, r.corner2pt, r.corner3pt};
    }
    std::vector<Corners> faces(int part, int first, int last) const {
        std::vector<Corners> v;
        for (int f = first; f <= last; ++f) v.push_back(corners(part, f));
        return v;
    }
    std::vector<XYZ> points(int part) const {
        std::vector<XYZ> v;
        for (int n = 1; n <= store.header(part).maxpoints; ++n) v.push_back(at(part, n));
        return v;
    }
};

}  // namespace vxtest
