#pragma once
// Ultimate Unwrap 3D TUV layouts as flat parts. A TUV file is a stream of items separated by commas,
// blanks or line ends: four header items, then one record per texture triangle (a corner count,
// taken as text whatever it holds, then u and v of three corners). Every record becomes one flat
// triangle with three points of its own: the layout goes, scaled, through the triangle DXF text of
// the 3DFACE layout ("3dfacedxf.dxf", layer "flatpattern", colour 2, z = 1) and is read back from
// that text, so the part holds what the file holds.
//
// Also the writer of the TUV window: the four header items the reading passes over, then for each
// face that is on, of part 0 and then of part 1, the lines "3" and the x and y of its three corner
// copies, so that the import reads back every face written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/Face3dDxf.h"
#include "model/PartOps.h"
#include "model/Store.h"

namespace vx {

class MessageService;
class TextWriter;

// The u and v of the three corners of one record.
struct TuvTriangle {
    double u[3] = {0, 0, 0};
    double v[3] = {0, 0, 0};
};

// The records of a TUV file's bytes. Blanks and line ends after the last record count for nothing.
// Fails with a CommandError naming its line when the file ends before its four header items or
// inside a record, or where a coordinate is no number; with TooLargeError past Face3dMaxFaces
// records.
std::vector<TuvTriangle> ParseTuvFile(std::string_view bytes);
// The whole reading of a chosen file: one message and nothing for a file that cannot be read whole.
std::optional<std::vector<TuvTriangle>> LoadTuvFile(const std::string& path, MessageService& messages);

// The layout at the scale as the 3DFACE text: each corner (u s, v s, 1). Nothing when a scaled
// coordinate would not be finite.
std::optional<std::string> TuvFlatPatternDxf(const std::vector<TuvTriangle>& records, double scale);

// Every point record 1..23000 of the part at the part's texture row of the same number moved so that
// row 1 lies on the pivot's x and y, rounded to 2 decimals (halves to even); z stays.
void PlaceOnUvRowsRounded(ModelStore& store, int part, const Point3& pivot);
// Whether that placement leaves every x and y finite.
bool UvPlacementStaysFinite(const ModelStore& store, int part, const Point3& pivot);

// The header lines "TUV", "1", "0" and "512"; then for part 0, then part 1, faces 1..maxfaces that
// are on: "3", then "x y" of each corner copy.
void WriteTuvFaces(const ModelStore& store, TextWriter& out);

}  // namespace vx
