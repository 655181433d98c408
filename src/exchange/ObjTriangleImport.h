#pragma once
// The plain triangle import of an OBJ file into one part slot: "v " lines become the part's points
// (x, z, y in file order), "f " lines its faces (quads and longer rows as fans), and, when asked, the
// "#f" faces that an export wrote as off become faces that are on. The file is read into a staging
// copy and checked first; the part changes only when the whole file was read and fits.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "exchange/ObjTempFiles.h"
#include "model/PartOps.h"
#include "model/Store.h"

namespace vx {

class MessageService;

struct ObjTriangleImportSettings {
    double scale = 1;           // every coordinate is multiplied by it
    Point3 pivot;               // point 1 is placed there (EditPivot)
    bool offFacesAsOn = false;  // "Import faces off as on": "#f" lines that read as faces are faces
};

// The lines the import keeps: "v " to the points, "f " (and "#f" when asked) to the faces.
ObjReading ObjTriangleReading(bool offFacesAsOn);

// A file read, scaled and checked, ready to replace a part.
struct StagedObjPart {
    std::string name;                             // the file's full path, the part's new name
    std::vector<Point3> points;                   // scaled, in file order
    std::vector<std::array<int32_t, 3>> corners;  // the triangles' point numbers
};

// Stages what both passes read. Fails (as the passes do) for a file without vertex lines. Gives
// nothing, silently, when a scaled coordinate, or a coordinate of the slot after placing point 1 on
// the pivot, would not be finite.
std::optional<StagedObjPart> StageObjTriangles(const ModelStore& store, int part, const ObjLines& lines,
                                               const ObjTriangleImportSettings& settings,
                                               const std::string& name);

// The whole reading of a chosen file: read, recorded in vectors.txt and faces.txt, staged. A file that
// cannot be read shows the read message once, one beyond the capacity TooLargeMessage; both give
// nothing, and so does the silent refusal above.
std::optional<StagedObjPart> LoadObjTriangles(const ModelStore& store, int part, const std::string& name,
                                              const ObjTriangleImportSettings& settings,
                                              MessageService& messages);

// The slash-group import: the same "v " and "f " lines (faces of groups "v", "v/t", "v//n", "v/t/n"
// give their vertex numbers), no "#f" lines; faces.txt records each face line whole, with its tag.
ObjReading ObjSlashFaceReading();

// The slash-group import's reading of the file at `path` into a staged part named `partName`,
// scaled and checked against the placement on `pivot`, with the refusals of LoadObjTriangles.
std::optional<StagedObjPart> LoadObjSlashFaces(const ModelStore& store, int part, const std::string& path,
                                               const std::string& partName, double scale, const Point3& pivot,
                                               MessageService& messages);

// Points 1..N (selected) and the corners of faces 1..F of the staged part, maxpoints N, maxfaces F,
// minpoints and minfaces 1 and the name. The faces' flags, groups and texture data, the points'
// OnFlag and the records above the new counts stay.
void CommitObjSlashFaces(ModelStore& store, int part, const StagedObjPart& staged);

// Points 1..N (selected) and faces 1..F (corners, on) of the staged part; nothing else.
void CommitObjTriangleRecords(ModelStore& store, int part, const StagedObjPart& staged);
// Points 1..N of the part (selected) and the corners of faces 1..F, with maxpoints N and maxfaces F;
// nothing else of the part changes.
void WriteObjPointsAndCorners(ModelStore& store, int part, const std::vector<Point3>& points,
                              const std::vector<std::array<int32_t, 3>>& corners);

// Replaces the part by the staged one: points 1..N (selected), faces 1..F (corners, on), maxpoints,
// maxfaces and the name. Groups, texture data, the points' OnFlag and the records above the new
// counts stay.
void CommitObjTriangles(ModelStore& store, int part, const StagedObjPart& staged);

// Faces first..last of the part on, with their corner copies taken from their points; a face whose
// record or corner lies outside the store is skipped.
void SwitchOnFaceRange(ModelStore& store, int part, int first, int last);

}  // namespace vx
