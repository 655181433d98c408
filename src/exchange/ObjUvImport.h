#pragma once
// The texture readings of an OBJ file: its "vt" lines and the texture numbers of its "f " lines
// ("#f" lines are comments here, so the rows follow the file's "f " lines). Two row shapes are read:
// u and v (further numbers ignored), or u, v and w (w 0 when a line leaves it out). Both go through
// the shared OBJ line reader with the record files vectors1.txt and faces1.txt, into a staging copy
// that is checked whole before anything changes:
//  - ImportObjUvs fills the part's texture tables (UvTable rows in the point records, UvFaceTable
//    rows in the face records) and nothing else;
//  - ImportObjUvsAsPart makes the texture layout a part: each "vt" line a point (u, v, w) - for rows
//    of two numbers (u, v, 10) - each triangle of texture numbers a face, scaled and moved so that
//    point 1 lies at (0, 0, 10).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/ObjTempFiles.h"
#include "model/PartOps.h"
#include "model/Store.h"

namespace vx {

class MessageService;

using UvTriangle = std::array<int32_t, 3>;

// The lines both texture readings keep: "vt" to the vectors (two numbers each), "f " to the faces,
// whose corners are their texture numbers; recorded in vectors1.txt and faces1.txt.
ObjReading ObjUvReading();
// The same lines read as u, v and w: the rows of an OBJ file written with three texture numbers.
ObjReading ObjUvwReading();

// The texture numbers of one face line ("f " and its groups "v/t" or "v/t/n"), one triangle per row:
// three groups give one, more give the fan (t1, t2, t3), (t1, t3, t4), ... A negative number counts
// back from the latest of the `vtBefore` "vt" lines above the line; a fraction becomes whole, halves
// to even. A line that is not a face line, a group without a texture number, or a number outside
// 1 .. `vtCount` fails with a CommandError naming line `lineNumber`.
std::vector<UvTriangle> ParseUvFaceLine(std::string_view line, int vtBefore, int vtCount, int lineNumber = 1);

struct UvRow {
    double U = 0;
    double V = 0;
};

// What the texture import writes.
struct StagedObjUvs {
    std::vector<UvRow> rows;          // one per "vt" line, in file order
    std::vector<UvTriangle> corners;  // one per triangle of the "f " lines
};

// Fails for a file without any texture coordinate line: the texture readings' refusal.
void RequireUvRows(const ObjLines& lines);

// Stages both passes (u and v of each row); fails for a file without any "vt" line.
StagedObjUvs StageObjUvs(const ObjLines& lines);

// The whole reading of a chosen file with `reading` (ObjUvReading or ObjUvwReading): a file that
// cannot be read, a bad line or a file without "vt" lines shows the read message once, one beyond the
// capacity TooLargeMessage; both give nothing.
std::optional<StagedObjUvs> LoadObjUvs(const std::string& name, MessageService& messages,
                                       const ObjReading& reading = ObjUvReading());

// UvCount, UvFaceCount, U and V of rows 1..UvCount with PointSelection 1 for points 1..UvCount, and
// UvCorner1..3 of rows 1..UvFaceCount. Nothing else of the part changes.
void CommitObjUvs(ModelStore& store, int part, const StagedObjUvs& staged);

// The height at which a texture layout lies.
constexpr double UvLayoutHeight = 10;

// What the layout import writes.
struct StagedUvLayout {
    std::vector<Point3> points;       // (u, v, w) times the scale, in file order
    std::vector<UvTriangle> corners;  // point numbers: point k is the k-th "vt" line
};

// Stages both passes at the scale; rows of two numbers lie at the height 10 before scaling. Fails for
// a file without any "vt" line; gives nothing, silently, when a scaled coordinate, or one after point
// 1 is moved to (0, 0, 10), would not be finite.
std::optional<StagedUvLayout> StageUvLayout(const ObjLines& lines, double scale);

// The whole reading of a chosen file, as LoadObjUvs; the silent refusal above gives nothing too.
std::optional<StagedUvLayout> LoadObjUvLayout(const std::string& name, double scale, MessageService& messages,
                                              const ObjReading& reading = ObjUvReading());

// maxpoints, maxfaces, points 1..N as staged (selected) and the corners of faces 1..F. The name,
// groups, texture tables, flags and the records above the new counts stay.
void CommitUvLayout(ModelStore& store, int part, const StagedUvLayout& staged);

// Moves points 1..maxpoints of the part by (-x, -y, 10 - z) of point 1, so that point 1 lies at
// (0, 0, 10), and selects them. The height is taken as (z - z of point 1) + 10, so a point at point
// 1's height (every point of a layout of two-number rows) ends at exactly z = 10.
void PlaceUvLayout(ModelStore& store, int part);

}  // namespace vx
