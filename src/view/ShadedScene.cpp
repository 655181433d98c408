/*
 * Turns the model store and the view parameters into a ShadedFrame, a plain list of coloured
 * vertices with its transform, which can be compared and projected without a graphics context.
 * BuildShadedFrame opens one primitive group for each pass that is switched on and fills it
 * through the small edge, segment and point helpers; the order in which groups are opened is the
 * drawing order. SameFrame compares two such frames, and ProjectShaded repeats a frame's transform
 * in arithmetic. The rest is the stepping of angle, offset, pan and zoom values by mouse button,
 * and the text form of the zoom.
 */
#include "view/ShadedScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/Numbers.h"
#include "view/ViewParams.h"

namespace vx {

namespace {

// The face counter runs from 0 to 60, so the added brightness runs from 0 to 0.60 before it starts
// again.
constexpr int kFaceColourCycle = 61;

GlColour Colour(double r, double g, double b) {
    return GlColour{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

void Vertex(GlPrimitive& prim, double x, double y, double z, GlColour c) {
    prim.vertices.push_back(GlVertex{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), c});
}

void Segment(GlPrimitive& prim, double x1, double y1, double z1, double x2, double y2, double z2,
             GlColour c) {
    Vertex(prim, x1, y1, z1, c);
    Vertex(prim, x2, y2, z2, c);
}

// The reference returned points into frame.prims. A later Open may reallocate that vector and
// leave the reference dangling, so a group must be filled before the next one is opened. An opened
// group stays in the frame even if it receives no vertices.
GlPrimitive& Open(ShadedFrame& frame, GlPrimitive::Mode mode, GlPrimitive::Pass pass, float pointSize = 0) {
    GlPrimitive prim;
    prim.mode = mode;
    prim.pass = pass;
    prim.pointSize = pointSize;
    frame.prims.push_back(prim);
    return frame.prims.back();
}

const MaterialRecord& FaceMaterial(const ModelStore& store, int group) {
    return store.material(ModelStore::validMaterial(group) ? group : 0);
}

// The three edges of a face from its corner copies (its corner numbers play no part).
void FaceEdges(GlPrimitive& prim, const FaceRecord& f, GlColour c) {
    // Corners lie at offsets 0, 3 and 6 as x, y, z. The third segment returns to the first corner
    // and closes the outline.
    const double* p = f.CornerCoords;
    Segment(prim, p[0], p[1], p[2], p[3], p[4], p[5], c);
    Segment(prim, p[3], p[4], p[5], p[6], p[7], p[8], c);
    Segment(prim, p[6], p[7], p[8], p[0], p[1], p[2], c);
}

// Faces 1..maxfaces of a part, on or off alike.
void PartEdges(const ModelStore& store, int part, GlPrimitive& prim, GlColour c) {
    // The smaller limit keeps a too large maxfaces from reading past the store; zero or a negative
    // count gives no edges.
    const int last = std::min<int>(store.header(part).maxfaces, MaxFaceNumber);
    for (int f = 1; f <= last; ++f) FaceEdges(prim, store.face(part, f), c);
}

int DrawnPointCount(const ModelStore& store, int profile) {
    if (!ModelStore::validProfile(profile)) return 0;
    // Points are numbered from 0, so a full profile holds MaxProfilePoint + 1 of them. A negative
    // count becomes 0, which leaves the loops of both callers empty.
    return std::clamp<int>(store.profileHeader(profile).PointCount, 0, MaxProfilePoint + 1);
}

void ProfileSegments(const ModelStore& store, int j, GlPrimitive& prim, GlColour c) {
    const int n = DrawnPointCount(store, j);
    // n points make n - 1 segments, so a profile of one point or none adds nothing. The last pass
    // reads point n - 1 as its end.
    for (int k = 0; k <= n - 2; ++k) {
        const ProfilePoint& a = store.profilePoint(k, j);
        const ProfilePoint& b = store.profilePoint(k + 1, j);
        Segment(prim, a.X, a.Y, a.Z, b.X, b.Y, b.Z, c);
    }
}

void ProfilePoints(const ModelStore& store, int j, GlPrimitive& prim, GlColour c) {
    const int n = DrawnPointCount(store, j);
    for (int k = 0; k <= n - 1; ++k) {
        const ProfilePoint& a = store.profilePoint(k, j);
        Vertex(prim, a.X, a.Y, a.Z, c);
    }
}

void PartPoints(const ModelStore& store, int part, int highlighted, GlPrimitive& prim) {
    const GlColour normal = Colour(0.7, 0, 0);
    const GlColour light = Colour(0.9, 0.9, 0.9);
    const int last = std::min<int>(store.header(part).maxpoints, MaxPointNumber);
    for (int n = 1; n <= last; ++n) {
        // Only points whose selection value is exactly 1 are shown; the highlighted point gets no
        // exception and stays hidden when it is not selected.
        if (store.selection(part, n) != 1) continue;
        const PointRecord& p = store.point(part, n);
        Vertex(prim, p.X, p.Y, p.Z, n == highlighted ? light : normal);
    }
}

// A value as a single; beyond the single range it becomes an infinity.
double AsSingle(double v) {
    if (std::isnan(v)) return v;
    // The range is tested before the cast because converting a double beyond the float range is
    // undefined; the sign is kept on the infinity.
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::copysign(std::numeric_limits<double>::infinity(), v);
    }
    return static_cast<double>(static_cast<float>(v));
}

// A single-precision extent times a factor, as a single (an infinity beyond the single range, which
// the picture refuses as a scale).
double SingleProduct(double extent, double factor) { return AsSingle(AsSingle(extent) * factor); }

double Radians(double degrees) { return degrees * 3.14159265358979323846 / 180.0; }

}  // namespace

ShadedFrame BuildShadedFrame(const ModelStore& store, const ShadedParams& params) {
    ShadedFrame frame;
    frame.zoom = static_cast<float>(params.ShadedZoom);
    frame.viewport[2] = params.GlViewportSize;
    frame.viewport[3] = params.GlViewportSize;
    for (int i = 0; i < 3; ++i) frame.translate[i] = static_cast<float>(params.ShadedViewOffset[i]);
    frame.rotations[0] = GlRotation{params.ShadedViewAngles[0], 1, 0, 0};
    frame.rotations[1] = GlRotation{params.ShadedViewAngles[1], 0, 1, 0};
    frame.rotations[2] = GlRotation{params.ShadedViewAngles[2], 0, 0, 1};

    const int current = params.CurrentPart;
    // The current part may be a number outside the store. The passes that read its header directly
    // are guarded by this flag, while the others only compare against it.
    const bool currentInStore = ModelStore::validSlot(current);

    if (params.ShowGrid) {
        GlPrimitive& grid = Open(frame, GlPrimitive::Lines, GlPrimitive::Grid);
        const GlColour c = Colour(0.3, 0.3, 0.3);
        const int g = params.GridSpacing;
        // A spacing of 0 would never advance the loops below. With 50 each direction gets 41
        // lines; with 300 the last line lies at 800, since the next step passes 1000.
        if (g > 0) {
            for (long i = -1000; i <= 1000; i += g) Segment(grid, -1000, i, 0, 1000, i, 0, c);
            for (long i = -1000; i <= 1000; i += g) Segment(grid, i, -1000, 0, i, 1000, 0, c);
        }
        // The three axis marks are added whatever the spacing. The x and y marks lie at z = 1,
        // just off the grid plane.
        Segment(grid, -40, 0, 1, 40, 0, 1, Colour(0.7, 0.2, 0.2));
        Segment(grid, 0, -40, 1, 0, 40, 1, Colour(0.2, 0.7, 0.2));
        Segment(grid, 0, 0, -40, 0, 0, 40, Colour(0.2, 0.2, 0.7));
    }

    if (params.ShowOrigin) {
        GlPrimitive& axes = Open(frame, GlPrimitive::Lines, GlPrimitive::PivotAxes);
        const double px = Val(params.EditPivotX);
        const double py = Val(params.EditPivotY);
        const double pz = Val(params.EditPivotZ);
        Segment(axes, px, py, pz, px + 700, py, pz, Colour(0.7, 0.2, 0.2));
        Segment(axes, px, py, pz, px, py + 700, pz, Colour(0.2, 0.7, 0.2));
        Segment(axes, px, py, pz, px, py, pz + 700, Colour(0.2, 0.2, 0.7));
    }

    if (params.ShowUnselected) {
        GlPrimitive& faces = Open(frame, GlPrimitive::Triangles, GlPrimitive::Faces);
        int n =
            0;  // faces visited, off faces included; the brightness step is 0.01 per face in a cycle of 61
        for (int part = 0; part <= 1; ++part) {
            const FaceSpan span = faceSpan(store, part);
            // The span is cut to the store's range, so an odd span in the store cannot lead to a
            // read outside the face table. A span whose first exceeds its last draws nothing.
            const int first = std::max(span.first, 0);
            const int last = std::min(span.last, MaxFaceNumber);
            for (int f = first; f <= last; ++f) {
                const FaceRecord& face = store.face(part, f);
                // The counter is not reset between the parts, so part 1 continues the shading
                // where part 0 stopped. The first face visited gets 0, the 61st gets 0.60 and the
                // 62nd gets 0 again.
                const double d = 0.01 * n;
                const MaterialRecord& m = FaceMaterial(store, face.group);
                GlColour c = Colour(m.Kd[0] + d, m.Kd[1] + d, m.Kd[2] + d);
                // The highlight replaces the material colour and the brightness step together. The
                // part is compared too, because the same face number exists in both parts.
                if (part == current && params.ShowSelectedFace && f == params.SelectedFace) {
                    c = Colour(0.9, 0.9, 0.9);
                }
                // A face that is off adds no vertices but still advances the counter below, so
                // switching it off leaves the shades of the faces after it unchanged.
                if (face.OnFlag == 1) {
                    const double* p = face.CornerCoords;
                    Vertex(faces, p[0], p[1], p[2], c);
                    Vertex(faces, p[3], p[4], p[5], c);
                    Vertex(faces, p[6], p[7], p[8], c);
                }
                if (++n == kFaceColourCycle) n = 0;
            }
        }
    }

    if (params.LinesSelPart) {
        GlPrimitive& edges = Open(frame, GlPrimitive::Lines, GlPrimitive::CurrentPartEdges);
        if (currentInStore) PartEdges(store, current, edges, Colour(0.5, 0.5, 0.5));
    }

    if (params.LinesUnsel) {
        GlPrimitive& edges = Open(frame, GlPrimitive::Lines, GlPrimitive::OtherPartEdges);
        for (int part = 0; part <= 1; ++part) {
            // When the current part is neither 0 nor 1, both parts count as other and both are
            // outlined.
            if (part != current) PartEdges(store, part, edges, Colour(0.2, 0.2, 0.2));
        }
    }

    if (params.ShowAllProfiles) {
        const GlColour c = Colour(0.4, 0.4, 0.4);
        GlPrimitive& lines = Open(frame, GlPrimitive::Lines, GlPrimitive::AllProfileLines);
        for (int j = 0; j <= MaxProfileNumber; ++j) ProfileSegments(store, j, lines, c);
        GlPrimitive& points = Open(frame, GlPrimitive::Points, GlPrimitive::AllProfilePoints, 2);
        for (int j = 0; j <= 34; ++j) ProfilePoints(store, j, points, c);
    }

    if (params.ShowProfile) {
        GlPrimitive& lines = Open(frame, GlPrimitive::Lines, GlPrimitive::CurrentProfileLines);
        ProfileSegments(store, params.CurrentProfile, lines, Colour(0.7, 0.7, 0.7));
        GlPrimitive& points = Open(frame, GlPrimitive::Points, GlPrimitive::CurrentProfilePoints, 3);
        ProfilePoints(store, params.CurrentProfile, points, Colour(0.7, 0, 0));
    }

    if (params.ShowPointsInCurrentObj) {
        GlPrimitive& points = Open(frame, GlPrimitive::Points, GlPrimitive::CurrentPartPoints, 3);
        if (currentInStore) PartPoints(store, current, params.SelectedVertex, points);
    }

    if (params.ShowPtsUnselParts) {
        GlPrimitive& points = Open(frame, GlPrimitive::Points, GlPrimitive::OtherPartPoints, 3);
        for (int part = 0; part <= 1; ++part) {
            // Point numbers start at 1, so -1 matches none and no point is highlighted here.
            if (part != current) PartPoints(store, part, -1, points);
        }
    }

    return frame;
}

namespace {

// For values without padding: floats, ints and arrays of them.
template <class T>
bool SameBits(const T& a, const T& b) {
    // Comparing bytes differs from ==: 0.0 and -0.0 count as different, while two NaNs with the
    // same bits count as equal.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Padding bytes have no defined value and could make equal frames look different, so these checks
// stop the build if a field or alignment change brings in extra bytes.
static_assert(sizeof(GlVertex) == 6 * sizeof(float), "vertices are compared bit for bit");
static_assert(sizeof(GlRotation) == 4 * sizeof(float), "rotations are compared bit for bit");

}  // namespace

// Sizes are compared before contents, because the loops index b by a's count and take the byte
// length from a's vertices. Any new field of ShadedFrame or GlPrimitive must be added here, or
// changes in it go unnoticed.
bool SameFrame(const ShadedFrame& a, const ShadedFrame& b) {
    if (!SameBits(a.clearColour.r, b.clearColour.r) || !SameBits(a.clearColour.g, b.clearColour.g) ||
        !SameBits(a.clearColour.b, b.clearColour.b) || !SameBits(a.zoom, b.zoom) ||
        !SameBits(a.viewport, b.viewport) || !SameBits(a.translate, b.translate) ||
        std::memcmp(a.rotations, b.rotations, sizeof a.rotations) != 0 || a.prims.size() != b.prims.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.prims.size(); ++i) {
        const GlPrimitive& p = a.prims[i];
        const GlPrimitive& q = b.prims[i];
        if (p.mode != q.mode || p.pass != q.pass || !SameBits(p.pointSize, q.pointSize) ||
            p.vertices.size() != q.vertices.size()) {
            return false;
        }
        // An empty vector may return a null data pointer, which memcmp must not be given even for
        // zero bytes.
        if (!p.vertices.empty() &&
            std::memcmp(p.vertices.data(), q.vertices.data(), p.vertices.size() * sizeof(GlVertex)) != 0) {
            return false;
        }
    }
    return true;
}

ShadedWindowPoint ProjectShaded(const ShadedFrame& frame, double x, double y, double z) {
    double v[3] = {x, y, z};
    // The model is turned about z first, then y, then x (the reverse of the calls).
    for (int r = 2; r >= 0; --r) {
        const double a = Radians(frame.rotations[r].angle);
        const double c = std::cos(a), s = std::sin(a);
        // The axis is taken from the first component that is not zero, and its length and sign are
        // ignored. This holds for the unit axes the frame builders set, not for a slanted axis.
        const int axis = frame.rotations[r].x != 0 ? 0 : (frame.rotations[r].y != 0 ? 1 : 2);
        // The two other axes are taken in cyclic order, which fixes the direction of the turn:
        // about z, i is x and j is y, so 90 degrees takes (1, 0, 0) to (0, 1, 0).
        const int i = (axis + 1) % 3, j = (axis + 2) % 3;
        // Both old values are copied first, since v[i] is overwritten before v[j] is computed from
        // it.
        const double vi = v[i], vj = v[j];
        v[i] = c * vi - s * vj;
        v[j] = s * vi + c * vj;
    }
    ShadedWindowPoint w;
    // The translation is added after the turns and is scaled by the zoom along with the point.
    // With zoom 0.001 and translate x -500, the model origin gets clip x -0.5, which is pixel 300
    // in a 1200 pixel viewport.
    const double clipX = frame.zoom * (v[0] + frame.translate[0]);
    const double clipY = frame.zoom * (v[1] + frame.translate[1]);
    w.depth = frame.zoom * (v[2] + frame.translate[2]);
    w.x = frame.viewport[0] + (clipX + 1) * frame.viewport[2] / 2.0;
    w.y = frame.viewport[1] + (clipY + 1) * frame.viewport[3] / 2.0;
    return w;
}

void StepShadedAngle(float& angle, int button) {
    // The angle is not wrapped at a full turn: 350 becomes 365.
    if (button == RightButton) angle = static_cast<float>(angle + 15.0);
    if (button == LeftButton) angle = static_cast<float>(angle - 15.0);
}

void StepShadedOffset(double& offset, int button) {
    if (button == LeftButton) offset += 50;
    if (button == RightButton) offset -= 50;
}

PanStep StepViewPan(int& pan, int button) {
    int next = pan;
    if (button == LeftButton) next = pan + 50;
    if (button == RightButton) next = pan - 50;
    // The range is tested on the candidate, so pan is untouched on refusal: a left click at 3180
    // would give 3230 and leaves 3180. The test comes before the check for no change, so a pan
    // already out of range is refused with any button.
    if (next < -3200 || next > 3200) return PanStep::Refused;
    if (next == pan) return PanStep::Unchanged;
    pan = next;
    return PanStep::Moved;
}

void StepWireframeZoom(double& scaleWidth, double& scaleHeight, int button) {
    // Zero stands for a button without a zoom step, and the extents are then left exactly as they
    // were, not even narrowed to single.
    double factor = 0;
    if (button == RightButton) factor = 1.25;
    if (button == LeftButton) factor = 0.75;
    if (factor == 0) return;
    scaleHeight = SingleProduct(scaleHeight, factor);
    scaleWidth = SingleProduct(scaleWidth, factor);
}

// Halves go down, also below zero: from 100 to 125 the result is -13, not -12.
int WireframeZoomPanShift(double h0, double h1) { return static_cast<int>(std::floor((h0 - h1) / 2)); }

// Other buttons return the text itself, not a reformatted copy. For the two zoom buttons, rounding
// to 15 digits hides the binary error of the sum, so "0.0007" steps to "0.0008".
std::string StepShadedZoom(const std::string& zoomText, int button) {
    if (button != LeftButton && button != RightButton) return zoomText;
    const double zoom = Val(zoomText);
    return FormatShadedZoom(button == LeftButton ? zoom + 0.0001 : zoom - 0.0001);
}

std::string FormatShadedZoom(double zoom) {
    if (!std::isfinite(zoom)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", zoom);  // 15 significant digits: d.dddddddddddddde±xx
    const std::string s(buf);
    const bool negative = s[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t e = s.find('e');
    // Joins the digit before the decimal point with those after it. For 0.0006 the digits are 6
    // and fourteen zeros with exponent -4; trimming the zeros at the end leaves "6".
    std::string digits = s.substr(start, 1) + s.substr(start + 2, e - start - 2);
    const int exponent = std::atoi(s.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Returning here also drops the sign of a negative zero.
    if (digits == "0") return "0";

    std::string out;
    // Exponent -4 puts three zeros between the point and the digits: "0.0006".
    if (exponent < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        // The digits end before the units place, so the trimmed zeros are put back: 1200 has
        // digits "12" and exponent 3 and gets two zeros.
        out = digits + std::string(exponent + 1 - digits.size(), '0');
    } else {
        // The point falls inside the digits: 12.5 has "125" and exponent 1, so two digits go
        // before it.
        out = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    return negative ? "-" + out : out;
}

ShadedFrame BuildShadedQuadsFrame(const ModelStore& store, int part, float zoom, const float angles[3],
                                  const double dragDelta[3]) {
    ShadedFrame frame;
    frame.zoom = zoom;
    frame.viewport[2] = 1200;
    frame.viewport[3] = 1200;
    frame.translate[0] = static_cast<float>(dragDelta[0]);
    frame.translate[1] = static_cast<float>(dragDelta[1]);
    frame.translate[2] = static_cast<float>(dragDelta[1]);
    frame.rotations[0] = GlRotation{angles[0], 1, 0, 0};
    frame.rotations[1] = GlRotation{angles[1], 0, 1, 0};
    frame.rotations[2] = GlRotation{angles[2], 0, 0, 1};
    // The group's starting gray 0.2 is replaced before the first vertex, so only the face grays show.
    GlPrimitive& quads = Open(frame, GlPrimitive::Quads, GlPrimitive::QuadFragment);
    // A part outside the store still gives the full transform and an empty quads group.
    if (!ModelStore::validSlot(part)) return frame;
    for (int f = 1; f <= 10; ++f) {
        const float g = 0.3f + 0.01f * static_cast<float>((f - 1) % 60);
        const double* c = store.face(part, f).CornerCoords;
        for (int i = 0; i < 3; ++i)
            quads.vertices.push_back(GlVertex{static_cast<float>(c[3 * i]), static_cast<float>(c[3 * i + 1]),
                                              static_cast<float>(c[3 * i + 2]), GlColour{g, g, g}});
    }
    return frame;
}

}  // namespace vx
