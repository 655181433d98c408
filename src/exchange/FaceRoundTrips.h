#pragma once
// Rebuilds of a part's faces through the 3DFACE layout: the faces are written out as 3DFACE entities
// and read back, so that every face gets three points of its own. Disjoin keeps the on faces as they
// are, subdivide splits each on face into three around its centroid, and the group extraction takes
// the on faces of one group from parts 0 and 1.
//
// The text goes to `tempFile` (temp.dxf in the program folder; an empty path writes nothing) as a
// whole, replacing the old file only when it was written completely, and is read back from memory:
// the result is what reading the file would give, and a folder that cannot be written loses nothing.
//
// Every rebuild counts what it will make before it changes anything and is refused, with nothing
// changed, when the part would pass 7,700 faces or 23,000 points. The part it makes holds N faces on
// the points 1 to 3N (face k on 3k - 2, 3k - 1, 3k), all on and selected, and the counts N and 3N.
// Every new face carries the group of the face it was made from; a face's texture corners, a point's
// OnFlag and texture coordinates, the name (but for the extraction) and the records above the new
// counts keep what the slots held.
#include <QString>

#include "model/PartOps.h"
#include "model/Store.h"

namespace vx {

struct RoundTripOutcome {
    bool done = false;  // false: refused for its size, nothing changed
    int faces = 0;      // the counts afterwards
    int points = 0;
};

// The on faces 1..maxfaces of `source`, each as one entity on the layer "3dface" with the colour 2
// and its corner copies as corners, read back into `target`.
RoundTripOutcome DisjoinPartFaces(ModelStore& store, int source, int target, const QString& tempFile);

// Each on face (C1, C2, C3) of the part, with its centroid G = ((C2 + C1 + C3) / 3), as the three
// entities (C1, C2, G), (C2, C3, G), (C3, C1, G), colour 1, the first on the layer "modelobj" and
// the part number, the others on "3dface": each winds the way its face does. Read back into the
// part, which then moves (every point record 1..23000) by `pivot` minus its point 1, each coordinate
// rounded to 2 decimals, halves to even.
RoundTripOutcome SubdividePartFaces(ModelStore& store, int part, const Point3& pivot,
                                    const QString& tempFile);

// The on faces of `group` of part 0, then of part 1 (each 1..maxfaces, by their corner copies), on
// the layers "modelobj0" and "modelobj1" with the colour `colour`, read back into `part`, which is
// named "group" followed by the group number.
RoundTripOutcome ExtractGroupFaces(ModelStore& store, int part, int group, int colour,
                                   const QString& tempFile);

}  // namespace vx
