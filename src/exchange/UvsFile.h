#pragma once
// UVMapper Classic UVS files: "vt u v" lines (texture coordinates) and "f a b c" lines (triangles whose
// corners count the file's "vt" lines from 1). They are read through the shared OBJ line reader with
// the exact tags "vt " and "f " (a tab after the tag, an upper-case tag or an indented line is no UVS
// line) and the record files vectors.txt and faces.txt: each line read whole, a "vt " line giving
// its first two numbers, an "f " line of more groups giving the fan, a group "a/t" its first number,
// a negative number counting back; a corner naming no "vt " line of the file refuses it. Two
// readings: the file's rows into a part's texture tables, or the file as a flat part. The writers
// give a part's texture tables, or its points seen from the top as a layout.
#include <optional>
#include <string>

#include "core/FileRules.h"
#include "exchange/ObjTempFiles.h"
#include "exchange/ObjTriangleImport.h"
#include "exchange/ObjUvImport.h"
#include "model/PartOps.h"

namespace vx {

class MessageService;

// The height at which a UVS layout read as a part lies before it is placed.
constexpr double UvsLayoutHeight = 10;

ObjReading UvsReading();

// The rows and triangles of the file; a file without any accepted line gives no rows.
StagedObjUvs StageUvsRows(const ObjLines& lines);
// The whole reading of a chosen file for the part's texture tables (commit with CommitObjUvs): a file
// that cannot be read shows the read message once, one beyond the capacity TooLargeMessage; both
// give nothing, and so does a cancel.
std::optional<StagedObjUvs> LoadUvsRows(const std::string& path, MessageService& messages);

// The file as a part: each "vt " line a point (s u, s v, 10), each triangle a face of those points,
// named `partName`. Fails for a file without "vt " lines; gives nothing, silently, when a coordinate
// of the slot would not stay finite once point 1 is moved onto `pivot`.
std::optional<StagedObjPart> StageUvsModel(const ModelStore& store, int part, const ObjLines& lines, double scale,
                                           const Point3& pivot, const std::string& partName);
// Its whole reading of a chosen file (commit with CommitObjTriangles), refusing as LoadUvsRows does.
std::optional<StagedObjPart> LoadUvsModel(const ModelStore& store, int part, const std::string& path,
                                          double scale, const Point3& pivot, const std::string& partName,
                                          MessageService& messages);

// "vt U V" for rows 1..UvCount of the part, unrounded, then "f a b c" for rows 1..UvFaceCount.
void WriteUvsRows(const ModelStore& store, int part, TextWriter& out);
// "vt x y" for points 1..maxpoints, x rounded to 3 decimals and y to 2 (halves to even), then
// "f a b c" for the faces that are on from minfaces, but never face 0, to maxfaces.
void WriteUvsTopView(const ModelStore& store, int part, TextWriter& out);

}  // namespace vx
