#include "model/LayeredFaces.h"

#include <algorithm>

namespace vx {

namespace {

int countWithin(long long count) { return static_cast<int>(std::clamp<long long>(count, 0, MaxFaceNumber)); }

// The running values of one builder call: the numbers of the next first and second triangle and
// the three corner counters of each.
class TriangleRun {
public:
    TriangleRun(ModelStore& store, int part, int a, int b, long long first[3], long long second[3])
        : store_(store), part_(part), a_(a), b_(b) {
        std::copy(first, first + 3, first_);
        std::copy(second, second + 3, second_);
    }

    // One step: both triangles, then every counter moves on by one. False when generation ends,
    // before the step (the first triangle's number reached the capacity) or after it (the second's).
    bool step(bool degenerate) {
        if (a_ >= MaxFaceNumber) return false;
        write(a_, first_, degenerate);
        a_ += 2;
        write(b_, second_, degenerate);
        b_ += 2;
        for (int i = 0; i < 3; ++i) {
            ++first_[i];
            ++second_[i];
        }
        return b_ < MaxFaceNumber;
    }

    int secondNumber() const { return b_; }

private:
    void write(int f, const long long corners[3], bool degenerate) {
        FaceRecord& r = store_.face(part_, f);
        auto stored = [degenerate](long long c) {
            return degenerate ? 1 : static_cast<int32_t>(std::min<long long>(c, MaxPointNumber));
        };
        r.corner1pt = stored(corners[0]);
        r.corner2pt = stored(corners[1]);
        r.corner3pt = stored(corners[2]);
        r.OnFlag = 1;
    }

    ModelStore& store_;
    int part_;
    int a_, b_;
    long long first_[3], second_[3];
};

}  // namespace

int WriteLayeredFaces(ModelStore& store, const LayerGrid& grid) {
    const long long s = grid.sections;
    const long long w = s + 1;
    long long first[3] = {1, 2, s + 2};
    long long second[3] = {2, s + 3, s + 2};
    const long long open = grid.openStep < 0 ? s : grid.openStep;
    TriangleRun run(store, grid.part, 1, 2, first, second);
    bool going = true;
    for (int r = 0; going && r < grid.layers; ++r)
        for (long long i = 0; going && i <= s; ++i) going = run.step(i == open && !grid.seam);
    return countWithin(2 * w * (static_cast<long long>(grid.layers) - 1) - 1);
}

int WriteProfileRangeFaces(ModelStore& store, const ProfileRangeRows& rows) {
    const long long n = store.profileHeader(rows.last).PointCount;
    const long long base = static_cast<long long>(rows.first) * (n + 1);
    int a = 1;
    if (rows.additive) a = std::max<int>(store.header(rows.part).maxfaces, 0) + 1;
    long long first[3] = {base + 1, base + 2, base + n + 2};
    long long second[3] = {base + 2, base + n + 3, base + n + 2};
    TriangleRun run(store, rows.part, a, a + 1, first, second);
    bool going = true;
    for (int j = rows.first; going && j < rows.last; ++j) {
        const int count = store.profileHeader(j).PointCount;
        for (int i = 0; going && i <= count; ++i) going = run.step(i == count - 1 || i == count);
    }
    return countWithin(run.secondNumber() - 2);
}

int WriteRowFaces(ModelStore& store, int part, int points, int width) {
    if (width < 2 || points < 2 * width) return 0;
    const int rows = points / width;
    int f = 0;
    auto face = [&](int32_t c1, int32_t c2, int32_t c3) {
        FaceRecord& r = store.face(part, ++f);
        r.corner1pt = c1;
        r.corner2pt = c2;
        r.corner3pt = c3;
        r.OnFlag = 1;
    };
    for (int r = 0; r + 1 < rows; ++r)
        for (int i = 0; i + 1 < width; ++i) {
            if (f + 2 >= MaxFaceNumber) return f;
            const int32_t k = r * width + i + 1;
            face(k, k + 1, k + width);
            face(k + 1, k + width + 1, k + width);
        }
    return f;
}

void StoreBuiltFaceCount(ModelStore& store, int part, int count) {
    PartHeader& h = store.header(part);
    h.maxfaces = static_cast<int16_t>(std::clamp(count, 0, MaxFaceNumber));
    // Face 0 joins the range only beside faces that were built: a build of no face (a sweep that
    // laid no point) leaves the part with no face in its range.
    h.minfaces = h.maxfaces > 0 ? 0 : 1;
}

}  // namespace vx
