#include "app/ProfileShift.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

// The counter values start, start + step, ... up to end whose rounded index lies in 0..last, as a
// range of loop counts [first, stop).
struct Walk {
    double start = 0;
    double step = 1;
    long long first = 0;
    long long stop = 0;
};

Walk boundedWalk(double start, double end, double step, long last) {
    Walk w;
    w.start = start;
    w.step = step;
    // Beyond 2^53 the counter no longer moves by whole steps; such a start reaches no index here.
    constexpr double kExact = 9007199254740992.0;
    if (!std::isfinite(start) || !std::isfinite(end) || !(step >= 1) || end < start) return w;
    if (std::fabs(start) > kExact || step > kExact) return w;
    // Index i is reached by counters in [i - 0.5, i + 0.5]; only 0..last matter.
    const double lowest = std::max(0.0, std::ceil((-0.5 - start) / step));
    const double highest =
        std::min(std::floor((end - start) / step), std::floor((last + 0.5 - start) / step));
    if (highest < lowest) return w;
    w.first = static_cast<long long>(lowest);
    w.stop = static_cast<long long>(highest) + 1;
    return w;
}

long indexOf(double counter) { return std::lrint(counter); }  // rounds half to even

}  // namespace

int ShiftProfiles(ModelStore& store, const ProfileShift& shift) {
    int copied = 0;
    const Walk points = boundedWalk(shift.layerStart, shift.layerEnd, 1, MaxProfilePoint);
    const Walk profiles = boundedWalk(shift.pointStart, shift.pointEnd, shift.step, MaxProfileNumber);
    for (long long a = points.first; a < points.stop; ++a) {
        const long k = indexOf(points.start + static_cast<double>(a));
        if (!ModelStore::validProfilePoint(k)) continue;
        for (long long b = profiles.first; b < profiles.stop; ++b) {
            const long j = indexOf(profiles.start + static_cast<double>(b) * profiles.step);
            const long source = j + 65L * shift.part;
            if (!ModelStore::validProfile(j) || !ModelStore::validProfile(source)) continue;
            const ProfilePoint& from = store.profilePoint(k, source);
            ProfilePoint& to = store.profilePoint(k, j);
            to.X = from.X;
            to.Y = from.Y;
            to.Z = from.Z;
            ++copied;
        }
    }
    return copied;
}

}  // namespace vx
