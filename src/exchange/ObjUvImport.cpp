/*
 * Reads the texture coordinates of an OBJ file and stores them either as a part's texture tables
 * or as the points and faces of a flat or u, v, w layout. Both ways share the readings and take
 * the texture number of each face corner, so triangles refer to "vt" lines and not to vertices.
 * Staging finishes before a commit touches the store. For a layout, CommitUvLayout has to run
 * before PlaceUvLayout, which takes its point count from the header and shifts the points already
 * stored.
 */
#include "exchange/ObjUvImport.h"

#include <cmath>

#include "core/Errors.h"
#include "core/FileRules.h"
#include "exchange/ObjTriangleImport.h"

namespace vx {

namespace {

const char* const FaceTag = "f ";

// The numbers are resolved to 1 .. the "vt" count only under a reading whose corner is Texture;
// under a Vertex reading they would be as the file gives them.
std::vector<UvTriangle> textureCorners(const std::vector<ObjTriangle>& triangles) {
    std::vector<UvTriangle> out;
    out.reserve(triangles.size());
    for (const ObjTriangle& t : triangles)
        out.push_back({t.corners[0].texture, t.corners[1].texture, t.corners[2].texture});
    return out;
}

bool finite(const Point3& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

}  // namespace

void RequireUvRows(const ObjLines& lines) {
    if (lines.vectorCount() == 0) fail(ErrUser, "the file holds no texture coordinate line (\"vt\")");
}

ObjReading ObjUvReading() {
    ObjReading reading;
    reading.rules.push_back({"vt", ObjList::Vectors});
    // The last two values are onlyFaces off and recordTag on. ParseUvFaceLine takes this rule as
    // rules[1], so the order of the two rules matters.
    reading.rules.push_back({FaceTag, ObjList::Faces, false, true});
    reading.numbersPerVector = 2;
    reading.corner = ObjCornerNumber::Texture;
    reading.recordSuffix = "1";
    reading.vectorName = "texture coordinate";
    return reading;
}

ObjReading ObjUvwReading() {
    ObjReading reading = ObjUvReading();
    reading.numbersPerVector = 3;
    // The line "vt 0.5 0.25" is accepted and reads as w 0.
    reading.optionalNumbers = 1;
    return reading;
}

std::vector<UvTriangle> ParseUvFaceLine(std::string_view line, int vtBefore, int vtCount, int lineNumber) {
    // Built once and kept, so the rule pointer handed to the line reader stays valid.
    static const ObjReading reading = ObjUvReading();
    const ObjLineRule& faceRule = reading.rules[1];
    // A line shorter than the tag gives a shorter piece, which compares unequal and fails here
    // too.
    if (line.substr(0, faceRule.tag.size()) != faceRule.tag)
        fail(ErrTypeMismatch, "line " + std::to_string(lineNumber) + " is not a face line");
    ObjKeptLine kept;
    kept.text = line.substr(faceRule.tag.size());
    kept.rule = &faceRule;
    kept.lineNumber = lineNumber;
    kept.vectorsBefore = vtBefore;
    std::vector<ObjTriangle> triangles;
    // With enough "vt" lines, "f 1/4 2/5 3/6 4/7" gives (4, 5, 6) and (4, 6, 7). With vtBefore 4,
    // the texture number -1 means 4.
    ReadObjFaceLine(kept, reading, vtCount, triangles);
    return textureCorners(triangles);
}

StagedObjUvs StageObjUvs(const ObjLines& lines) {
    RequireUvRows(lines);
    StagedObjUvs staged;
    const int count = lines.vectorCount();
    staged.rows.reserve(static_cast<size_t>(count));
    for (int k = 1; k <= count; ++k) staged.rows.push_back(UvRow{lines.number(k, 0), lines.number(k, 1)});
    staged.corners = textureCorners(lines.triangles);
    return staged;
}

std::optional<StagedObjUvs> LoadObjUvs(const std::string& name, MessageService& messages,
                                       const ObjReading& reading) {
    return LoadStagedObjFile<StagedObjUvs>(name, reading, messages,
                                           [](const ObjLines& lines) { return StageObjUvs(lines); });
}

void CommitObjUvs(ModelStore& store, int part, const StagedObjUvs& staged) {
    // Row k shares its record with point k, so only U and V are written and the coordinates stay.
    // After each loop its counter equals the number of rows written and becomes the header count.
    int k = 0;
    for (const UvRow& row : staged.rows) {
        PointRecord& r = store.point(part, ++k);
        r.U = row.U;
        r.V = row.V;
        store.selection(part, k) = 1;
    }
    int f = 0;
    for (const UvTriangle& t : staged.corners) {
        FaceRecord& r = store.face(part, ++f);
        r.UvCorner1 = static_cast<int16_t>(t[0]);
        r.UvCorner2 = static_cast<int16_t>(t[1]);
        r.UvCorner3 = static_cast<int16_t>(t[2]);
    }
    PartHeader& h = store.header(part);
    h.UvCount = static_cast<int16_t>(k);
    h.UvFaceCount = static_cast<int16_t>(f);
}

std::optional<StagedUvLayout> StageUvLayout(const ObjLines& lines, double scale) {
    RequireUvRows(lines);
    StagedUvLayout staged;
    const int count = lines.vectorCount();
    const bool withW = lines.numbersPerVector >= 3;
    staged.points.reserve(static_cast<size_t>(count));
    for (int k = 1; k <= count; ++k) {
        // The default height is scaled as well: at scale 2 it is staged as 20, and PlaceUvLayout
        // later brings it back to 10. A three-number reading uses the file's w, even one left out
        // and read as 0.
        const double w = withW ? lines.number(k, 2) : UvLayoutHeight;
        const Point3 p{lines.number(k, 0) * scale, lines.number(k, 1) * scale, w * scale};
        if (!finite(p)) return std::nullopt;
        staged.points.push_back(p);
    }
    // Point 1 is moved to (0, 0, 10) afterwards: every point must stay finite on the way.
    const Point3& first = staged.points.front();
    // Repeats the arithmetic of PlaceUvLayout, since two finite coordinates can still have a
    // difference that overflows. RequireUvRows has made sure that a first point exists.
    for (const Point3& p : staged.points)
        if (!finite(Point3{p.X - first.X, p.Y - first.Y, (p.Z - first.Z) + UvLayoutHeight}))
            return std::nullopt;
    staged.corners = textureCorners(lines.triangles);
    return staged;
}

std::optional<StagedUvLayout> LoadObjUvLayout(const std::string& name, double scale, MessageService& messages,
                                              const ObjReading& reading) {
    return LoadStagedObjFile<StagedUvLayout>(
        name, reading, messages, [&](const ObjLines& lines) { return StageUvLayout(lines, scale); });
}

void CommitUvLayout(ModelStore& store, int part, const StagedUvLayout& staged) {
    WriteObjPointsAndCorners(store, part, staged.points, staged.corners);
}

void PlaceUvLayout(ModelStore& store, int part) {
    const int count = store.header(part).maxpoints;
    if (count < 1) return;
    // A copy is needed because the loop's first step rewrites point 1. With point 1 at (2, 3, 20),
    // point 2 at (5, 7, 20) moves to (3, 4, 10); through a reference it would be shifted by the
    // new (0, 0, 10) instead.
    const PointRecord first = store.point(part, 1);
    // The second condition stops the loop at the store's limit if the header count lies beyond it.
    for (int k = 1; k <= count && ModelStore::validPoint(k); ++k) {
        PointRecord& r = store.point(part, k);
        r.X -= first.X;
        r.Y -= first.Y;
        r.Z = (r.Z - first.Z) + UvLayoutHeight;
        store.selection(part, k) = 1;
    }
}

}  // namespace vx
