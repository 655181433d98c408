/*
 * Checks what was typed into path and number boxes, and fills or clears part slots. The Read
 * functions change nothing in the store: they hand back a complete value, or nothing as soon as
 * one text fails, so a caller never gets half an edit. Whole numbers all pass through wholeIn,
 * which rounds first and tests the range afterwards.
 */
#include "files/PartLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/Numbers.h"
#include "core/Platform.h"
#include "core/ProgramFolder.h"
#include "model/PartOps.h"

namespace vx {

namespace {

// The leniently read value of a box rounded halves to even, when it lies within lo..hi.
std::optional<long long> wholeIn(const std::string& text, double lo, double hi) {
    // Because rounding comes first, "2.5" gives 2, "3.5" gives 4, and "23000.5" still passes a
    // limit of 23000. The test must stay ahead of the cast, which is undefined for a double that
    // is not finite or doesn't fit.
    const double v = RoundHalfEven(Val(text), 0);
    if (!std::isfinite(v) || v < lo || v > hi) return std::nullopt;
    return static_cast<long long>(v);
}

std::optional<int16_t> whole16(const std::string& text) {
    const auto v = wholeIn(text, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    if (!v) return std::nullopt;
    return static_cast<int16_t>(*v);
}

std::optional<int32_t> whole32(const std::string& text) {
    const auto v = wholeIn(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!v) return std::nullopt;
    return static_cast<int32_t>(*v);
}

}  // namespace

// Done means only that the name is acceptable; no file has been opened yet. A cancelled name ends
// without a message.
FileOutcome CheckPathBox(const std::string& path, PathUse use, MessageService& messages) {
    switch (CheckSaveName(path)) {
        case SaveNameCheck::Cancelled:
            return FileOutcome::Cancelled;
        case SaveNameCheck::NotAFileName:
            messages.show(use == PathUse::Read ? ReadFailureMessage(path, NotAFileNameReason)
                                               : WriteFailureMessage(path, NotAFileNameReason));
            return FileOutcome::Failed;
        case SaveNameCheck::Accepted:
            break;
    }
    return FileOutcome::Done;
}

std::string PartFolder(int n) { return ProgramPath("parts" + QString::number(n)).toStdString(); }

std::optional<std::string> PresetPartPath(const std::string& name) {
    // The length 3 is needed to get the NUL into the set, as the string would otherwise end before
    // it.
    if (name == "." || name == ".." || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return std::nullopt;
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
        return std::nullopt;
    const QString folder = QDir::cleanPath(ProgramPath("parts0"));
    const QString path = QDir::cleanPath(folder + "/" + QString::fromStdString(name) + ".obj");
    // Compares the folder the finished path really lies in, after both were cleaned to the same
    // form, so the file must sit directly in parts0.
    if (QFileInfo(path).absolutePath() != folder) return std::nullopt;
    return path.toStdString();
}

// The cube has a side of 200 about the origin, two triangles to each side: faces 1 and 2 share the
// diagonal from point 1 to point 3 and close the side at Y = 100. The tables count from 0 and the
// slots from 1, hence the n - 1 and f - 1, while the corner entries are point numbers already.
// Face groups and slots past the counts stay as they were.
void LayCube(ModelStore& store, int part) {
    static const double corners[CubePoints][3] = {{100, 100, 100},    {100, 100, -100}, {-100, 100, -100},
                                                  {-100, 100, 100},   {100, -100, 100}, {100, -100, -100},
                                                  {-100, -100, -100}, {-100, -100, 100}};
    static const int32_t faces[CubeFaces][3] = {{1, 2, 3}, {3, 4, 1}, {8, 7, 6}, {6, 5, 8},
                                                {1, 5, 6}, {6, 2, 1}, {6, 7, 3}, {3, 2, 6},
                                                {7, 8, 4}, {4, 3, 7}, {1, 4, 8}, {8, 5, 1}};
    PartHeader& h = store.header(part);
    h.maxfaces = CubeFaces;
    h.minfaces = 1;
    h.maxpoints = CubePoints;
    h.minpoints = 1;
    for (int n = 1; n <= CubePoints; ++n) {
        PointRecord& p = store.point(part, n);
        p.X = corners[n - 1][0];
        p.Y = corners[n - 1][1];
        p.Z = corners[n - 1][2];
        store.selection(part, n) = 1;
    }
    for (int f = 1; f <= CubeFaces; ++f) {
        FaceRecord& r = store.face(part, f);
        r.corner1pt = faces[f - 1][0];
        r.corner2pt = faces[f - 1][1];
        r.corner3pt = faces[f - 1][2];
        r.OnFlag = 1;
    }
}

void ResetAllPartSlots(ModelStore& store) {
    for (int part = 0; part < PartSlotCount; ++part) ErasePart(store, part);
}

std::optional<EditedPoint> ReadEditedPoint(const std::string& x, const std::string& y, const std::string& z,
                                           const std::string& selection) {
    const std::optional<int16_t> s = whole16(selection);
    if (!s) return std::nullopt;
    // Coordinates keep their fractions; only the selection is rounded to a whole number.
    EditedPoint p{Val(x), Val(y), Val(z), *s};
    if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) return std::nullopt;
    return p;
}

std::optional<EditedFace> ReadEditedFace(const std::string& c1, const std::string& c2, const std::string& c3,
                                         const std::string& onFlag) {
    // Corners are held to the 32-bit range alone; whether the part has such points isn't looked up
    // here.
    const std::optional<int32_t> a = whole32(c1), b = whole32(c2), c = whole32(c3);
    const std::optional<int16_t> on = whole16(onFlag);
    if (!a || !b || !c || !on) return std::nullopt;
    EditedFace f;
    f.corners[0] = *a;
    f.corners[1] = *b;
    f.corners[2] = *c;
    f.OnFlag = *on;
    return f;
}

std::optional<EditedCounts> ReadEditedCounts(const std::string& points, const std::string& faces) {
    // Zero is allowed for both counts, and the upper limits keep them within the header's 16-bit
    // fields.
    const auto p = wholeIn(points, 0, MaxPointNumber);
    const auto f = wholeIn(faces, 0, MaxFaceNumber);
    if (!p || !f) return std::nullopt;
    return EditedCounts{static_cast<int>(*p), static_cast<int>(*f)};
}

}  // namespace vx
