/*
 * Copies one part slot of the global program's store into plain vectors, so that states from two
 * moments can be compared with ==. Take one copy with of() before a command and another after it;
 * later writes to the store don't reach a copy already taken.
 */
#pragma once
// Every record of a part slot (points and selections 0..23000, faces 0..7700, the header), to show
// that a refused command left the part as it was.
#include <cstdint>
#include <vector>

#include "model/Program.h"
#include "model/Store.h"

namespace vxtest {

// What a refused import must leave as it was.
struct PartSnapshot {
    std::vector<vx::PointRecord> points;
    std::vector<int16_t> selection;
    std::vector<vx::FaceRecord> faces;
    vx::PartHeader header;

    static PartSnapshot of(int part) {
        const vx::ModelStore& s = vx::program().store;
        PartSnapshot p;
        // The bound is inclusive and starts at 0, so a record's number is also its vector index.
        // Running to the slot's limit instead of maxpoints also catches writes past the part's
        // count.
        for (int n = 0; n <= vx::MaxPointNumber; ++n) {
            p.points.push_back(s.point(part, n));
            p.selection.push_back(s.selection(part, n));
        }
        for (int f = 0; f <= vx::MaxFaceNumber; ++f) p.faces.push_back(s.face(part, f));
        p.header = s.header(part);
        return p;
    }
    // Both sides must come from of(), since o is indexed by this side's lengths. Fields compare as
    // numbers: -0.0 equals 0.0, and a NaN coordinate equals nothing, not even itself.
    bool operator==(const PartSnapshot& o) const {
        for (size_t n = 0; n < points.size(); ++n) {
            const vx::PointRecord &a = points[n], &b = o.points[n];
            if (a.X != b.X || a.Y != b.Y || a.Z != b.Z || a.OnFlag != b.OnFlag || a.U != b.U || a.V != b.V ||
                selection[n] != o.selection[n])
                return false;
        }
        for (size_t f = 0; f < faces.size(); ++f) {
            const vx::FaceRecord &a = faces[f], &b = o.faces[f];
            if (a.corner1pt != b.corner1pt || a.corner2pt != b.corner2pt || a.corner3pt != b.corner3pt ||
                a.OnFlag != b.OnFlag || a.group != b.group || a.UvCorner1 != b.UvCorner1 ||
                a.UvCorner2 != b.UvCorner2 || a.UvCorner3 != b.UvCorner3)
                return false;
            // Three coordinates per corner, so index 3 is the second corner's x.
            for (int i = 0; i < 9; ++i)
                if (a.CornerCoords[i] != b.CornerCoords[i]) return false;
        }
        const vx::PartHeader &a = header, &b = o.header;
        return a.minfaces == b.minfaces && a.maxfaces == b.maxfaces && a.maxpoints == b.maxpoints &&
               a.minpoints == b.minpoints && a.PartName == b.PartName && a.UvCount == b.UvCount &&
               a.UvFaceCount == b.UvFaceCount;
    }
};

}  // namespace vxtest
