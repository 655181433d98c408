/*
 * Works out a cap's triangles from point numbers alone, then writes such a list into a part's face
 * records. CapFaces never sees the store, so its result may name points no record has; AppendFaces
 * tests the whole list before its first write.
 */
#include "mesh/Caps.h"

namespace vx {

std::vector<FaceCorners> CapFaces(CapKind kind, int sections, int layers) {
    const long long s = sections, l = layers, ring = s + 1;
    std::vector<FaceCorners> out;
    switch (kind) {
        case CapKind::EndcapBottom:
            for (long long k = 1; k <= s - 1; ++k) out.push_back({1, 1 + k, 2 + k});
            break;
        case CapKind::EndcapTop: {
            // With 4 sections and 3 layers a ring is 5 points, so b is 11 and the faces are (11,
            // 12, 13), (11, 13, 14) and (11, 14, 15).
            const long long b = ring * (l - 1) + 1;
            for (long long k = 1; k <= s - 1; ++k) out.push_back({b, b + k, b + k + 1});
            break;
        }
        case CapKind::SideCapStart:
            for (long long j = 1; j <= l - 2; ++j) out.push_back({1, j * ring + 1, (j + 1) * ring + 1});
            break;
        case CapKind::SideCapEnd:
            for (long long j = 1; j <= l - 2; ++j) out.push_back({ring, (j + 1) * ring, (j + 2) * ring});
            break;
    }
    return out;
}

bool AppendFaces(ModelStore& store, int part, const std::vector<FaceCorners>& faces) {
    PartHeader& h = store.header(part);
    const long long first = static_cast<long long>(h.maxfaces) + 1;
    const long long last = first + static_cast<long long>(faces.size()) - 1;
    // A count below 0 is refused here too, and the bound keeps the later narrowing to 16 bits
    // exact.
    if (first < 1 || last > MaxFaceNumber) return false;
    for (const FaceCorners& f : faces)
        for (long long c : {f.a, f.b, f.c})
            if (!ModelStore::validPoint(c)) return false;
    long long n = first;
    for (const FaceCorners& f : faces) {
        FaceRecord& r = store.face(part, n++);
        r.corner1pt = static_cast<int32_t>(f.a);
        r.corner2pt = static_cast<int32_t>(f.b);
        r.corner3pt = static_cast<int32_t>(f.c);
        r.OnFlag = 1;
    }
    h.maxfaces = static_cast<int16_t>(last);
    h.minfaces = 1;
    return true;
}

}  // namespace vx
