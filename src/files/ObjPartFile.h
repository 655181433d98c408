#pragma once
// OBJ part files: single parts, or parts 0 and 1 together, as "v" lines (x, z, y at one hundredth
// of the model's size) and "f" lines of the faces that are on. Also the merge of two parts into
// one, which the part library keeps as the merge file parts1/temp.obj.
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "exchange/ObjTempFiles.h"
#include "exchange/ObjTriangleImport.h"
#include "model/PartOps.h"
#include "model/Store.h"

namespace vx {

class MessageService;
class TextWriter;

// How the vertex numbers of a file are written: part files hold 0.01 x the coordinate rounded to
// 3 decimals, the merge files the rounded coordinate itself.
enum class ObjPartScale { Hundredth, Model };

// The number text of one coordinate in a vertex line (never "-0").
std::string ObjPartCoordinateText(double value, ObjPartScale scale);

// The lines of the parts, in order: every part's vertex lines 1..maxpoints, then for each part its
// optional "g group" line and the "f" lines of its faces minfaces..maxfaces that are on, each corner
// plus the points of the parts before it.
void WriteObjPartLines(const ModelStore& store, const std::vector<int>& parts, bool useGroups,
                       ObjPartScale scale, TextWriter& out);

// "Save Single Part #" and "Save All Parts #": checks the save name, then writes the file whole or
// keeps the earlier one; a failure shows the write message.
FileOutcome ExportObjPart(const ModelStore& store, const std::string& path, const std::vector<int>& parts,
                          bool useGroups, MessageService& messages);

// The reading of a part file: "v " and "f " lines, recorded in vectors.txt and faces.txt.
ObjReading ObjPartReading();

struct ObjPartImportSettings {
    double scale = 100;  // the coordinates are multiplied by it
    Point3 pivot;        // where point 1 is placed afterwards (checked here so the placement stays finite)
};

// Reads and stages a part file (all or nothing): a file that cannot be read, a bad line or corner,
// or no vertex line shows the read message; more than 23000 points or 7700 faces the too-large
// message. Nothing is staged and the model is not touched.
std::optional<StagedObjPart> LoadObjPart(const ModelStore& store, int part, const std::string& path,
                                         const std::string& name, const ObjPartImportSettings& settings,
                                         MessageService& messages);

// The commit of a staged part in its three steps; callers update the range selectors between the
// first and the second step and after the third.
// 1. The name, points 1..V (selected) and faces 1..F (corners, on).
void CommitObjPartGeometry(ModelStore& store, int part, const StagedObjPart& staged);
// 2. maxfaces, minfaces 1, minpoints 1, maxpoints.
void CommitPartCounts(ModelStore& store, int part, int points, int faces);
// 3. Faces first..last: corner copies from their points, on, and in the part's own group.
void SetLoadedFaceState(ModelStore& store, int part, int first, int last);

// The placement of a loaded or merged part: moved so that point 1 lies on the pivot, and all 23000
// point slots switched on (OnFlag and selection).
void CenterLoadedPart(ModelStore& store, int part, const Point3& pivot);

// Which faces a merge takes: those that are on (the combine and the collapse) or every face. Files
// and merges never take a face that names point 0 (the empty face 0 of a part whose faces start at
// 0): OBJ texts count their points from 1.
enum class MergeFaces { OnOnly, Every };

struct MergedFace {
    std::array<int32_t, 3> corners{};
    int16_t group = 0;  // the group of the face it came from
};

struct MergedPart {
    std::vector<Point3> points;  // rounded to 3 decimals
    std::vector<MergedFace> faces;
};

// Parts `first` and `second` (which may be the same part) as one: the points of the first, then
// those of the second, every coordinate rounded to 3 decimals; the faces of the first, then those of
// the second with the first's point count added to their corners. Nothing when the result would
// hold more than 23000 points or 7700 faces.
std::optional<MergedPart> MergeParts(const ModelStore& store, int first, int second, MergeFaces faces);

// The merge file's text: what WriteObjPartLines writes for the two parts at model scale, no groups.
void WriteMergedPartLines(const MergedPart& merged, TextWriter& out);

// Writes the merge file in the part library folder parts1 (temp.obj, or temp2.obj for the suffix
// "2") and records its lines in vectors<suffix>.txt and faces<suffix>.txt. False when the merge file
// could not be written.
bool WriteMergeFile(const MergedPart& merged, const QString& suffix);
QString MergeFilePath(const QString& suffix);

// Points 1..V (selected) and faces 1..F (corners, on, their groups) of the part; nothing else.
void CommitMergedPart(ModelStore& store, int part, const MergedPart& merged);

}  // namespace vx
