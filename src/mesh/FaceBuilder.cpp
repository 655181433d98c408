#include "mesh/FaceBuilder.h"

#include <algorithm>

namespace vx {

namespace {

// The fan (hub, q(i), q(i + 1)) for i = first .. last.
template <class Q>
void fan(std::vector<CornerTriple>& out, long long hub, long long first, long long last, Q q) {
    for (long long i = first; i <= last; ++i) out.push_back({hub, q(i), q(i + 1)});
}

bool insideStore(long long corner) { return ModelStore::validPoint(corner); }

}  // namespace

std::vector<CornerTriple> FaceRunCorners(FaceRun run, const FaceRunSettings& s) {
    std::vector<CornerTriple> out;
    const long long w = static_cast<long long>(s.sections) + 1;  // points per layer
    const long long S = s.sections, L = s.layers;
    switch (run) {
        case FaceRun::EndcapBottom:
            fan(out, 1, 1, S - 1, [](long long k) { return 1 + k; });
            break;
        case FaceRun::EndcapTop: {
            const long long b = w * (L - 1) + 1;
            fan(out, b, 1, S - 1, [b](long long k) { return b + k; });
            break;
        }
        case FaceRun::SideCapStart:
            fan(out, 1, 1, L - 2, [w](long long j) { return j * w + 1; });
            break;
        case FaceRun::SideCapEnd:
            fan(out, w, 1, L - 2, [w](long long j) { return (j + 1) * w; });
            break;
    }
    return out;
}

AppendResult AppendFaces(ModelStore& store, int part, const std::vector<CornerTriple>& faces) {
    PartHeader& h = store.header(part);
    const long long n = h.maxfaces;
    if (n < 0 || n + static_cast<long long>(faces.size()) > MaxFaceNumber) return AppendResult::PastFaceLimit;
    for (const CornerTriple& c : faces)
        if (!std::all_of(c.begin(), c.end(), insideStore)) return AppendResult::CornerOutsideStore;
    long long f = n;
    for (const CornerTriple& c : faces) {
        FaceRecord& r = store.face(part, ++f);
        r.corner1pt = static_cast<int32_t>(c[0]);
        r.corner2pt = static_cast<int32_t>(c[1]);
        r.corner3pt = static_cast<int32_t>(c[2]);
        r.OnFlag = 1;
    }
    h.maxfaces = static_cast<int16_t>(f);
    return AppendResult::Appended;
}

int SettleFaceCount(ModelStore& store, int part) {
    PartHeader& h = store.header(part);
    if (h.maxfaces > MaxFaceNumber) h.maxfaces = MaxFaceNumber;
    h.minfaces = 1;
    return h.maxfaces;
}

AppendResult AppendFaceRun(ModelStore& store, int part, FaceRun run, const FaceRunSettings& s) {
    const AppendResult r = AppendFaces(store, part, FaceRunCorners(run, s));
    if (r == AppendResult::Appended) SettleFaceCount(store, part);
    return r;
}

}  // namespace vx
