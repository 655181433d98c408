/*
 * Turns a run's settings into corner triples and appends them to a part, and separately turns
 * typed text into corners, flags and counts. FaceRunCorners does arithmetic only and may produce
 * numbers outside the store; AppendFaces tests them before writing, and AppendFaceRun chains both
 * with SettleFaceCount. On the typed side, RoutedCorner and RoutedCornersOutsideStore share
 * cornerNumber, so both judge a box by the same value. CommitRoutedFace joins the two sides,
 * writing one typed face and raising the count.
 */
#include "mesh/FaceBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Errors.h"
#include "core/Numbers.h"

namespace vx {

namespace {

// A fractional corner rounded halves to even; one far beyond any point number stays outside the
// store, so the append refuses it.
long long roundedCorner(double v) {
    // The negated comparison also catches NaN. The value returned is negative, so insideStore
    // fails for it.
    if (!(std::fabs(v) < 2147483647.0)) return std::numeric_limits<long long>::min();
    return CLng(v);
}

// The fan (hub, q(i), q(i + 1)) for i = first .. last.
template <class Q>
void fan(std::vector<CornerTriple>& out, long long hub, long long first, long long last, Q q) {
    for (long long i = first; i <= last; ++i) out.push_back({hub, q(i), q(i + 1)});
}

bool insideStore(long long corner) { return corner >= 0 && corner <= MaxPointNumber; }

}  // namespace

std::vector<CornerTriple> FaceRunCorners(FaceRun run, const FaceRunSettings& s) {
    std::vector<CornerTriple> out;
    const long long w = static_cast<long long>(s.sections) + 1;  // points per layer
    const long long S = s.sections, L = s.layers;
    const auto layerPoint = [w, &s](long long j) { return j * w + s.side; };  // Q(j)
    switch (run) {
        case FaceRun::EndcapFan: {
            const long long p = roundedCorner(s.start);
            // The last index is F + 1, so F = 2 from start 10 gives three faces: (10, 11, 12),
            // (10, 12, 13) and (10, 13, 14).
            fan(out, p, 1, static_cast<long long>(s.faces) + 1, [p](long long k) { return p + k; });
            break;
        }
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
        case FaceRun::SideCap: {
            const long long a = s.startLayer;
            // One less than the layer distance, because each face already reaches one layer
            // further. With 5 points a layer, side 2 and layers 0 to 3 this is 2: (2, 7, 12) and
            // (2, 12, 17).
            const long long faces = static_cast<long long>(s.endLayer) - a - 1;
            fan(out, layerPoint(a), 1, faces, [a, &layerPoint](long long i) { return layerPoint(a + i); });
            break;
        }
        case FaceRun::SidePiece: {
            const long long qa = layerPoint(s.startLayer), qe = layerPoint(s.endLayer);
            // Both triangles share the diagonal from qa + 1 to qe and run along it in opposite
            // directions, so they wind the same way.
            out.push_back({qa, qa + 1, qe});
            out.push_back({qa + 1, qe + 1, qe});
            break;
        }
        case FaceRun::Radiating:
            // Each corner is rounded after i is added, so a fractional start can skip or repeat
            // points: from 2.5, i = 1 gives (2, 4, 4) and i = 2 gives (2, 4, 6).
            for (long long i = 1; i <= s.faces; ++i)
                out.push_back({roundedCorner(s.start), roundedCorner(s.start + static_cast<double>(i)),
                               roundedCorner(s.start + static_cast<double>(i) + 1)});
            break;
        case FaceRun::Disjoined: {
            // Rounded once, unlike the radiating fan, so the corners stay consecutive whatever the
            // fraction.
            const long long p = roundedCorner(s.start);
            for (long long i = 0; i < s.faces; ++i) out.push_back({p + 3 * i, p + 3 * i + 1, p + 3 * i + 2});
            break;
        }
    }
    return out;
}

AppendResult AppendFaces(ModelStore& store, int part, const std::vector<CornerTriple>& faces) {
    PartHeader& h = store.header(part);
    const long long n = h.maxfaces;
    // Summed in 64 bits before anything is narrowed, so a very long list cannot wrap past the
    // limit.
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
    // A refused append leaves minfaces alone as well. An empty run on a valid count still counts
    // as appended and gets here.
    if (r == AppendResult::Appended) SettleFaceCount(store, part);
    return r;
}

bool SetFaceCountTo(ModelStore& store, int part, long long count) {
    if (count < 0 || count > MaxFaceNumber) return false;
    store.header(part).maxfaces = static_cast<int16_t>(count);
    return true;
}

std::optional<int> TypedFaceCount(const std::string& text) {
    try {
        // CInt throws when the number does not fit. A negative count passes through here and is
        // turned down by SetFaceCountTo.
        return CInt(Val(text));
    } catch (const CommandError&) {
        return std::nullopt;
    }
}

namespace {

// The number one corner box stands for, read the handler's way, before it is rounded: nothing when a
// whole text must be a number and is not.
std::optional<double> cornerNumber(const std::string& box, CornerReading reading, bool zeroAsOne) {
    if (reading == CornerReading::WholeText && !IsNumeric(box)) return std::nullopt;
    double v = Val(box);
    // Tested before rounding: 0.4 is not replaced and later rounds to 0.
    if (zeroAsOne && v == 0) v = 1;
    return v;
}

}  // namespace

std::optional<int32_t> RoutedCorner(const std::string& box, CornerReading reading, bool zeroAsOne) {
    const std::optional<double> v = cornerNumber(box, reading, zeroAsOne);
    // Stops NaN and huge values early; one such as 2147483647.6 passes but rounds out of range,
    // which the catch below turns into nothing.
    if (!v || !(std::fabs(*v) < 2147483648.0)) return std::nullopt;
    try {
        return CLng(*v);
    } catch (const CommandError&) {
        return std::nullopt;
    }
}

std::optional<std::array<int32_t, 3>> RoutedCorners(const std::array<std::string, 3>& boxes,
                                                    CornerReading reading, bool zeroAsOne) {
    std::array<int32_t, 3> corners{};
    for (size_t i = 0; i < 3; ++i) {
        const std::optional<int32_t> c = RoutedCorner(boxes[i], reading, zeroAsOne);
        if (!c) return std::nullopt;
        corners[i] = *c;
    }
    return corners;
}

std::array<bool, 3> RoutedCornersOutsideStore(const std::array<std::string, 3>& boxes, CornerReading reading,
                                              bool zeroAsOne) {
    std::array<bool, 3> outside{};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> v = cornerNumber(boxes[i], reading, zeroAsOne);
        // Stays in double, so numbers beyond 32 bits can be compared without conversion. The
        // rounded value decides: 23000.5 becomes 23000 and is inside.
        outside[i] = v && !(std::nearbyint(*v) >= 0 && std::nearbyint(*v) <= MaxPointNumber);
    }
    return outside;
}

void WriteFaceCorners(ModelStore& store, int part, int face, const std::array<int32_t, 3>& corners) {
    FaceRecord& r = store.face(part, face);
    r.corner1pt = corners[0];
    r.corner2pt = corners[1];
    r.corner3pt = corners[2];
}

OnFlagEntry RoutedOnFlag(const std::string& box) {
    OnFlagEntry e{box, 0};
    const double v = Val(box);
    // Clamping the text before CInt reads it keeps a huge entry from overflowing. A fraction
    // between 0 and 1 stays in the box while its rounded value is stored: 0.7 stores 1.
    if (v > 1) e.box = "1";
    if (v < 0) e.box = "0";
    e.value = CInt(Val(e.box));
    return e;
}

std::string ToggledMaxFacesText(const std::string& text) {
    const double v = Val(text);
    if (v == 1) return "0";
    // Text without a leading number reads as 0 and so becomes "1".
    if (v == 0) return "1";
    return "0";
}

CommitResult CommitRoutedFace(ModelStore& store, int part, int face,
                              const std::array<std::string, 3>& boxes) {
    const std::optional<std::array<int32_t, 3>> corners =
        RoutedCorners(boxes, CornerReading::WholeText, false);
    // Also the answer for a number too large for 32 bits, since RoutedCorners returns nothing in
    // both cases.
    if (!corners) return CommitResult::NotANumber;
    if (!std::all_of(corners->begin(), corners->end(), [](int32_t c) { return insideStore(c); }))
        return CommitResult::CornerOutsideStore;
    PartHeader& h = store.header(part);
    // The last test before the first write; at 7700 the count has no room for one more.
    if (h.maxfaces < 0 || h.maxfaces >= MaxFaceNumber) return CommitResult::PastFaceLimit;
    WriteFaceCorners(store, part, face, *corners);
    store.face(part, face).OnFlag = 1;
    h.maxfaces = static_cast<int16_t>(h.maxfaces + 1);
    return CommitResult::Committed;
}

}  // namespace vx
