/*
 * Turns the vertex and face lines of an OBJ file into a staged part and writes such a part into
 * one slot of the store. A Load function chooses which lines to keep and hands the parsed numbers
 * to StageObjTriangles, which scales and checks them and only reads the store; a Commit function
 * then writes the staged copy. The pivot serves the check alone: the commits write the scaled
 * points as staged, so moving them onto the pivot is a separate step.
 */
#include "exchange/ObjTriangleImport.h"

#include <cmath>

#include "core/Errors.h"
#include "model/Refresh.h"

namespace vx {

namespace {

bool finite(const Point3& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

}  // namespace

ObjReading ObjTriangleReading(bool offFacesAsOn) {
    ObjReading reading;
    reading.rules.push_back({"v ", ObjList::Vectors});
    // ObjSlashFaceReading reaches this rule as rules[1], so it has to stay second.
    reading.rules.push_back({"f ", ObjList::Faces});
    // The tag ends without a blank, so the text kept of "#f 1 2 3" is " 1 2 3". The third value is
    // onlyFaces, which lets an ordinary comment that happens to start with "#f" be skipped instead
    // of refusing the file.
    if (offFacesAsOn) reading.rules.push_back({"#f", ObjList::Faces, true});
    reading.numbersPerVector = 3;
    reading.corner = ObjCornerNumber::Vertex;
    return reading;
}

std::optional<StagedObjPart> StageObjTriangles(const ModelStore& store, int part, const ObjLines& lines,
                                               const ObjTriangleImportSettings& settings,
                                               const std::string& name) {
    const int count = lines.vectorCount();
    // This failure reaches the user as the read message, while the empty results below refuse
    // silently; neither leaves a record file.
    if (count == 0) fail(ErrUser, "the file holds no vertex line (\"v \")");

    StagedObjPart staged;
    staged.name = name;
    staged.points.reserve(static_cast<size_t>(count));
    // At scale 2 the line "v 1 2 3" gives X 2, Y 6 and Z 4.
    for (int k = 1; k <= count; ++k) {
        // A vertex line holds x, z, y.
        const Point3 p{lines.number(k, 0) * settings.scale, lines.number(k, 2) * settings.scale,
                       lines.number(k, 1) * settings.scale};
        if (!finite(p)) return std::nullopt;
        staged.points.push_back(p);
    }
    // No range check is needed here: the reader has already resolved each vertex number to 1 ..
    // count.
    staged.corners.reserve(lines.triangles.size());
    for (const ObjTriangle& t : lines.triangles)
        staged.corners.push_back({t.corners[0].vertex, t.corners[1].vertex, t.corners[2].vertex});

    // The placement moves every record of the slot by the same offset: refuse when that would leave
    // a coordinate that was finite without a finite value.
    if (!CenteringStaysFinite(store, part, staged.points, settings.pivot)) return std::nullopt;
    return staged;
}

std::optional<StagedObjPart> LoadObjTriangles(const ModelStore& store, int part, const std::string& name,
                                              const ObjTriangleImportSettings& settings,
                                              MessageService& messages) {
    return LoadStagedObjFile<StagedObjPart>(
        name, ObjTriangleReading(settings.offFacesAsOn), messages,
        [&](const ObjLines& lines) { return StageObjTriangles(store, part, lines, settings, name); });
}

ObjReading ObjSlashFaceReading() {
    ObjReading reading = ObjTriangleReading(false);
    reading.rules[1].recordTag = true;
    return reading;
}

std::optional<StagedObjPart> LoadObjSlashFaces(const ModelStore& store, int part, const std::string& path,
                                               const std::string& partName, double scale, const Point3& pivot,
                                               MessageService& messages) {
    // offFacesAsOn keeps its default because staging uses only scale and pivot;
    // ObjSlashFaceReading decides which lines count.
    ObjTriangleImportSettings settings;
    settings.scale = scale;
    settings.pivot = pivot;
    return LoadStagedObjFile<StagedObjPart>(
        path, ObjSlashFaceReading(), messages,
        [&](const ObjLines& lines) { return StageObjTriangles(store, part, lines, settings, partName); });
}

namespace {
// Faces are numbered from 1, so the first triple goes to face 1. OnFlag is not touched, which is
// why callers that want the faces on set it themselves.
void WriteCorners(ModelStore& store, int part, const std::vector<std::array<int32_t, 3>>& corners) {
    int f = 0;
    for (const auto& c : corners) {
        FaceRecord& r = store.face(part, ++f);
        r.corner1pt = c[0];
        r.corner2pt = c[1];
        r.corner3pt = c[2];
    }
}
}  // namespace

void WriteObjPointsAndCorners(ModelStore& store, int part, const std::vector<Point3>& points,
                              const std::vector<std::array<int32_t, 3>>& corners) {
    PlaceSelectedPoints(store, part, points);
    WriteCorners(store, part, corners);
    PartHeader& h = store.header(part);
    h.maxfaces = static_cast<int16_t>(corners.size());
    h.maxpoints = static_cast<int16_t>(points.size());
}

void CommitObjTriangleRecords(ModelStore& store, int part, const StagedObjPart& staged) {
    PlaceSelectedPoints(store, part, staged.points);
    WriteCorners(store, part, staged.corners);
    for (int f = 1; f <= static_cast<int>(staged.corners.size()); ++f) store.face(part, f).OnFlag = 1;
}

void CommitObjSlashFaces(ModelStore& store, int part, const StagedObjPart& staged) {
    WriteObjPointsAndCorners(store, part, staged.points, staged.corners);
    PartHeader& h = store.header(part);
    h.minfaces = 1;
    h.minpoints = 1;
    h.PartName = staged.name;
}

void CommitObjTriangles(ModelStore& store, int part, const StagedObjPart& staged) {
    WriteObjPointsAndCorners(store, part, staged.points, staged.corners);
    for (int f = 1; f <= static_cast<int>(staged.corners.size()); ++f) store.face(part, f).OnFlag = 1;
    store.header(part).PartName = staged.name;
}

void SwitchOnFaceRange(ModelStore& store, int part, int first, int last) {
    // A face whose refresh gives false keeps its old flag, and a range with last below first
    // changes nothing.
    for (int f = first; f <= last; ++f)
        if (RefreshFaceCorner(store, part, f)) store.face(part, f).OnFlag = 1;
}

}  // namespace vx
