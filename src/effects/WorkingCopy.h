#pragma once
// A run of points worked on apart from the store: the deformations and Mold Part change the copy and
// write it back only when no coordinate that was finite became infinite or undefined, so a command
// whose arithmetic overflows changes no point.
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/Store.h"

namespace vx {

// The coordinates and selection of a run of points, worked on apart from the store and written back
// when the work made no coordinate infinite or undefined.
class WorkingCopy {
public:
    struct Point {
        double c[3];
        int16_t selected;
    };

    WorkingCopy(const ModelStore& store, int part, int first, int last) : part_(part), first_(first) {
        if (last < first) return;
        points_.reserve(static_cast<size_t>(last - first + 1));
        for (int n = first; n <= last; ++n) {
            const PointRecord& p = store.point(part, n);
            points_.push_back(Point{{p.X, p.Y, p.Z}, store.selection(part, n)});
        }
    }

    int first() const { return first_; }
    int last() const { return first_ + static_cast<int>(points_.size()) - 1; }
    Point& at(int n) { return points_[static_cast<size_t>(n - first_)]; }
    std::vector<Point>& points() { return points_; }

    // Writes the copy back unless a coordinate that was finite in the store no longer is.
    bool commit(ModelStore& store) const {
        for (int n = first(); n <= last(); ++n) {
            const PointRecord& p = store.point(part_, n);
            const double* c = points_[static_cast<size_t>(n - first_)].c;
            const double was[3] = {p.X, p.Y, p.Z};
            for (int a = 0; a < 3; ++a)
                if (std::isfinite(was[a]) && !std::isfinite(c[a])) return false;
        }
        for (int n = first(); n <= last(); ++n) {
            const Point& w = points_[static_cast<size_t>(n - first_)];
            PointRecord& p = store.point(part_, n);
            p.X = w.c[0];
            p.Y = w.c[1];
            p.Z = w.c[2];
            store.selection(part_, n) = w.selected;
        }
        return true;
    }

private:
    int part_;
    int first_;
    std::vector<Point> points_;
};

}  // namespace vx
