#pragma once
// The project window's hidden info files: the face-distance listing of part 0, the profile grid's
// coordinates (whole, or as the two triangles of each grid cell) and the two info layouts that are
// only read. Readers fill staging records; the model changes only after a complete read.
#include <array>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "model/Store.h"

namespace vx {

struct IndexSpan {
    int first = 0, last = -1;
};

// "triangle distances  for ea face of obj  " and, per face of the span, its corner distances, its
// corners (point 0 of the profile each corner number names) and a rule line. With `listFaces` false
// nothing is written. Face numbers are kept to 0..7700 and a face with a corner that is no profile
// number 0..36 is left out.
void WriteFaceDistanceListing(const ModelStore& store, bool listFaces, IndexSpan faces, TextWriter& out);

// The x, y and z of every profile point (k, j), k outer, j inner, unrounded.
void WriteProfileXyz(const ModelStore& store, TextWriter& out);

// The six corners of the two triangles of every grid cell (k, j), k over `layers` and j over
// `points` (both ends excluded): (k, j), (k, j+1), (k+1, j), (k, j+1), (k+1, j+1), (k+1, j), rounded.
// Cells that would leave the grid are skipped.
void WriteProfileQuadCorners(const ModelStore& store, IndexSpan layers, IndexSpan points, TextWriter& out);

// X, Y and Z of all profile points, read whole before the grid changes.
class ProfileCoordinates {
public:
    void readXyz(ItemReader& in);      // the layout WriteProfileXyz writes
    void readObjInfo(ItemReader& in);  // the object-info layout (text items around each point)
    void applyTo(ModelStore& store) const;

private:
    std::array<std::array<double, 3>, (MaxProfilePoint + 1) * (MaxProfileNumber + 1)> xyz_{};
};

// The separate-faces layout: a heading item, then groups of two items, three points (point 0 of
// profiles m + 1, m + 2 and m + 3) and a closing item, until the file ends. More than twelve groups
// would pass profile 36 and are refused whole as too large.
class SeparateFaceGroups {
public:
    static constexpr int MaxGroups = MaxProfileNumber / 3;
    static constexpr int SeparateFaceCount = 6000;

    void read(ItemReader& in);
    // Faces 1..6000 of part 0 get corners 3f - 2, 3f - 1, 3f; the profiles read get their point 0.
    void applyTo(ModelStore& store) const;
    int groups() const { return static_cast<int>(points_.size() / 3); }

private:
    std::vector<std::array<double, 3>> points_;
};

// The hidden info commands' readings of a chosen file (at most ModelFileMaxBytes), all or nothing:
// a file that cannot be read whole shows the read message and changes nothing.
FileOutcome LoadSeparateFaceGroups(ModelStore& store, const std::string& name, MessageService& messages);
FileOutcome LoadObjInfo(ModelStore& store, const std::string& name, MessageService& messages);
FileOutcome LoadProfileXyz(ModelStore& store, const std::string& name, MessageService& messages);

}  // namespace vx
