/*
 * Reads UVS layouts through the shared OBJ line reader, either as texture rows for a part or as a
 * flat part of its own, and writes such layouts from a part. Both readings use the same rules and
 * stage their result without changing the store; the caller commits it afterwards. Triangle
 * corners stay numbers counted from 1 throughout, so the order of the "vt" rows must be kept on
 * the way in and out.
 */
#include "exchange/UvsFile.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "exchange/ObjModelFile.h"

namespace vx {

ObjReading UvsReading() {
    ObjReading reading;
    // Texture rows are collected as the reader's main vectors, so the first number of a face group
    // refers to them. That is why the corner kind below is Vertex and why cornersOf takes the
    // vertex field.
    reading.rules.push_back({"vt ", ObjList::Vectors});
    reading.rules.push_back({"f ", ObjList::Faces});
    reading.numbersPerVector = 2;
    reading.corner = ObjCornerNumber::Vertex;
    reading.vectorName = "texture coordinate";
    return reading;
}

namespace {

std::vector<UvTriangle> cornersOf(const ObjLines& lines) {
    std::vector<UvTriangle> out;
    out.reserve(lines.triangles.size());
    for (const ObjTriangle& t : lines.triangles)
        out.push_back({t.corners[0].vertex, t.corners[1].vertex, t.corners[2].vertex});
    return out;
}

}  // namespace

StagedObjUvs StageUvsRows(const ObjLines& lines) {
    StagedObjUvs staged;
    const int count = lines.vectorCount();
    staged.rows.reserve(static_cast<size_t>(count));
    // The reader counts lines from 1 but the list starts at 0: the row for corner number 1 is
    // rows[0].
    for (int k = 1; k <= count; ++k) staged.rows.push_back(UvRow{lines.number(k, 0), lines.number(k, 1)});
    staged.corners = cornersOf(lines);
    return staged;
}

std::optional<StagedObjUvs> LoadUvsRows(const std::string& path, MessageService& messages) {
    return LoadStagedObjFile<StagedObjUvs>(path, UvsReading(), messages,
                                           [](const ObjLines& lines) { return StageUvsRows(lines); });
}

std::optional<StagedObjPart> StageUvsModel(const ModelStore& store, int part, const ObjLines& lines, double scale,
                                           const Point3& pivot, const std::string& partName) {
    RequireUvRows(lines);
    StagedObjPart staged;
    staged.name = partName;
    const int count = lines.vectorCount();
    staged.points.reserve(static_cast<size_t>(count));
    for (int k = 1; k <= count; ++k) {
        // At scale 100 the line "vt 0.25 0.5" becomes the point (25, 50, 10).
        const Point3 p{scale * lines.number(k, 0), scale * lines.number(k, 1), UvsLayoutHeight};
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return std::nullopt;
        staged.points.push_back(p);
    }
    staged.corners = cornersOf(lines);
    // Finite points can still overflow when moved to the pivot, so the move is tested here, before
    // the caller has anything to commit.
    if (!CenteringStaysFinite(store, part, staged.points, pivot)) return std::nullopt;
    return staged;
}

std::optional<StagedObjPart> LoadUvsModel(const ModelStore& store, int part, const std::string& path,
                                          double scale, const Point3& pivot, const std::string& partName,
                                          MessageService& messages) {
    return LoadStagedObjFile<StagedObjPart>(path, UvsReading(), messages, [&](const ObjLines& lines) {
        return StageUvsModel(store, part, lines, scale, pivot, partName);
    });
}

namespace {

void triangleLine(TextWriter& out, long long a, long long b, long long c) {
    out.line("f " + IntText(a) + " " + IntText(b) + " " + IntText(c));
}

}  // namespace

void WriteUvsRows(const ModelStore& store, int part, TextWriter& out) {
    const PartHeader& h = store.header(part);
    // Rows go out without gaps from 1, so the stored corner numbers serve as line numbers
    // unchanged. Leaving one out would shift the corners that name later rows.
    for (int k = 1; k <= h.UvCount; ++k) {
        const PointRecord& p = store.point(part, k);
        out.line("vt " + NumberText(p.U) + " " + NumberText(p.V));
    }
    for (int f = 1; f <= h.UvFaceCount; ++f) {
        const FaceRecord& r = store.face(part, f);
        triangleLine(out, r.UvCorner1, r.UvCorner2, r.UvCorner3);
    }
}

void WriteUvsTopView(const ModelStore& store, int part, TextWriter& out) {
    const PartHeader& h = store.header(part);
    // Every point gets a line, whether a face uses it or not, because point k must be the k-th
    // "vt" line for the corners below.
    for (int k = 1; k <= h.maxpoints; ++k) {
        const PointRecord& p = store.point(part, k);
        out.line("vt " + ObjNumber(p.X, 3) + " " + ObjNumber(p.Y, 2));
    }
    // Face 0, which a part counted from face 0 keeps as the slot held it, is no triangle of the
    // layout: its corners name no "vt" line, or point 1 three times.
    for (int f = std::max(1, static_cast<int>(h.minfaces)); f <= h.maxfaces; ++f) {
        const FaceRecord& r = store.face(part, f);
        if (r.OnFlag == 1) triangleLine(out, r.corner1pt, r.corner2pt, r.corner3pt);
    }
}

}  // namespace vx
