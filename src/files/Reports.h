#pragma once
// The reports written for the user to read and never read back: the face info report of one part or
// of both user parts, and the two profile reports of the whole profile grid. Each writes its lines on
// a TextWriter from the model alone; the windows save them with SaveLinesFile.
#include "core/FileRules.h"
#include "model/Store.h"

namespace vx {

// The line that heads every report: the program's name and version, as the main frame shows them.
constexpr const char* ReportBanner = "Vextorin2 Trimo v2.14";

// Face info of parts 0 and 1, each part's block and then the totals over both. Side lengths come from
// the faces' corner copies, not from the points: a face whose copies were not refreshed is reported
// where its copies stand. A face whose rounded sides no longer form a triangle counts as area 0.
void WriteObjInfoAllParts(const ModelStore& store, TextWriter& out);
// Face info of one part alone, without the totals.
void WriteObjInfoPart(const ModelStore& store, int part, TextWriter& out);

// Every profile's points with their locations and the length to the next point; the last point of a
// profile carries the length back to its point 0. A point count above 36 lists points 0..36; a
// negative one lists none.
void WriteProfileInfoReport(const ModelStore& store, TextWriter& out);
// The same point lines with each profile's extrude settings and each point's section settings.
void WriteParametricProfileReport(const ModelStore& store, TextWriter& out);

}  // namespace vx
