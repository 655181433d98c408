/*
 * Builds small models directly in a ModelStore and turns draw lists into plain values that tests
 * can compare and print. A model is made in steps: write points and faces, set the part header's
 * ranges, then call RefreshCorners, which depends on both. The setters for points and faces leave
 * the header alone, so a caller that adds elements must widen the ranges itself. For draw lists,
 * Ops converts what was drawn into Drawn values, while L, D, Tri and Cat put together the expected
 * list in the same form.
 */
#pragma once
// Small model fixtures and helpers for the view tests.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <vector>

#include "model/Store.h"
#include "view/DrawList.h"

namespace vxtest {

// One drawn element reduced to what a test compares.
struct Drawn {
    vx::DrawOp::Kind kind;
    double x1, y1, x2, y2;
    int colour;
    int width;
    // Coordinates are compared exactly and in order, so the same line drawn from its other end
    // counts as different.
    bool operator==(const Drawn& o) const {
        return kind == o.kind && x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && colour == o.colour &&
               width == o.width;
    }
};
inline std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    // The array is indexed by the kind's number, so its order must follow DrawOp::Kind; a new kind
    // needs a name here.
    static const char* names[] = {"Cls", "Line", "Dot", "Box", "Circle", "Text"};
    // The colour holds red in the lowest byte, then green, then blue; printing the three apart
    // makes a mismatch readable.
    return os << names[d.kind] << "(" << d.x1 << ", " << d.y1 << ", " << d.x2 << ", " << d.y2 << ") colour "
              << (d.colour & 255) << "," << ((d.colour >> 8) & 255) << "," << ((d.colour >> 16) & 255)
              << " width " << d.width;
}

inline Drawn L(double x1, double y1, double x2, double y2, int colour, int width = 1) {
    return Drawn{vx::DrawOp::Line, x1, y1, x2, y2, colour, width};
}
inline Drawn D(double x, double y, int colour, int width) {
    // The unused second point is zero, so a drawn dot matches only if its operation also holds
    // zeros there.
    return Drawn{vx::DrawOp::Dot, x, y, 0, 0, colour, width};
}
// The three edges of a triangle a-b-c.
inline std::vector<Drawn> Tri(double ax, double ay, double bx, double by, double cx, double cy, int colour) {
    // The edges run a to b, b to c and c back to a, with width 1. Both their order and direction
    // count in a comparison.
    return {L(ax, ay, bx, by, colour), L(bx, by, cx, cy, colour), L(cx, cy, ax, ay, colour)};
}

// With from set to an earlier list size, only the operations added since then are returned; past
// the end the result is empty.
inline std::vector<Drawn> Ops(const vx::DrawList& list, std::size_t from = 0) {
    std::vector<Drawn> v;
    for (std::size_t i = from; i < list.size(); ++i) {
        const vx::DrawOp& op = list[i];
        v.push_back(Drawn{op.kind, op.x1, op.y1, op.x2, op.y2, op.colour, op.width});
    }
    return v;
}

inline std::vector<Drawn> Cat(std::initializer_list<std::vector<Drawn>> parts) {
    std::vector<Drawn> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// Copies the points of a face's corners into its corner copies, as the refresh after an edit does.
inline void RefreshCorners(vx::ModelStore& s, int part) {
    const vx::PartHeader& h = s.header(part);
    // Both bounds are included, so a part with maxfaces below minfaces is left untouched.
    for (int f = h.minfaces; f <= h.maxfaces; ++f) {
        vx::FaceRecord& face = s.face(part, f);
        for (int c = 0; c < 3; ++c) {
            const vx::PointRecord& p = s.point(part, face.corner(c));
            // The nine copies are stored corner by corner, so corner c starts at 3 * c: the third
            // corner takes 6, 7 and 8.
            face.CornerCoords[3 * c] = p.X;
            face.CornerCoords[3 * c + 1] = p.Y;
            face.CornerCoords[3 * c + 2] = p.Z;
        }
    }
}

inline void SetPoint(vx::ModelStore& s, int part, int n, double x, double y, double z, bool selected = true) {
    vx::PointRecord& p = s.point(part, n);
    p.X = x;
    p.Y = y;
    p.Z = z;
    p.OnFlag = selected ? 1 : 0;
    // The selection is kept apart from the point's own flag, and both are set so that they agree.
    s.selection(part, n) = selected ? 1 : 0;
}

inline void SetFace(vx::ModelStore& s, int part, int f, int a, int b, int c, int group, bool on = true) {
    vx::FaceRecord& face = s.face(part, f);
    face.corner1pt = a;
    face.corner2pt = b;
    face.corner3pt = c;
    face.group = static_cast<int16_t>(group);
    face.OnFlag = on ? 1 : 0;
}

inline void SetKd(vx::ModelStore& s, int m, double r, double g, double b) {
    vx::MaterialRecord& mat = s.material(m);
    mat.Kd[0] = r;
    mat.Kd[1] = g;
    mat.Kd[2] = b;
}

// Part 0 holds one face (points 1, 2, 3) of material 5, whose Kd (1, 0.5, 0) gives edges (255, 127, 0);
// part 1 is empty. The points are (10, 40, 5), (100, 8, 20) and (50, 80, -30).
inline std::unique_ptr<vx::ModelStore> OneFacePart() {
    auto s = std::make_unique<vx::ModelStore>();
    // Faces whose group lies outside the material table take this colour, so it differs from
    // material 5.
    SetKd(*s, 0, 0.2, 0.4, 0.6);
    SetKd(*s, 5, 1.0, 0.5, 0.0);
    SetPoint(*s, 0, 1, 10, 40, 5);
    SetPoint(*s, 0, 2, 100, 8, 20);
    SetPoint(*s, 0, 3, 50, 80, -30);
    SetFace(*s, 0, 1, 1, 2, 3, 5);
    vx::PartHeader& h = s->header(0);
    h.minfaces = 1;
    h.maxfaces = 1;
    h.maxpoints = 3;
    h.minpoints = 1;
    vx::PartHeader& h1 = s->header(1);
    // A range from 1 to 0 makes loops over the faces of part 1 end at once.
    h1.minfaces = 1;
    h1.maxfaces = 0;
    h1.maxpoints = 0;
    RefreshCorners(*s, 0);
    return s;
}

// Profile j with the given points (PointCount set to their number).
inline void SetProfile(vx::ModelStore& s, int j, const std::vector<std::array<double, 3>>& pts) {
    for (std::size_t k = 0; k < pts.size(); ++k) {
        // The point number comes first and the profile second, the reverse of the part and point
        // order above. Points count from 0, so three points take 0 to 2.
        vx::ProfilePoint& p = s.profilePoint(static_cast<long>(k), j);
        p.X = pts[k][0];
        p.Y = pts[k][1];
        p.Z = pts[k][2];
    }
    s.profileHeader(j).PointCount = static_cast<int16_t>(pts.size());
}

}  // namespace vxtest
