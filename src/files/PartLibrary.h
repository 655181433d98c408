#pragma once
// The part library's plain rules: the path box of the part windows, the preset parts of parts0, the
// cube and the slot reset of the hidden buttons, and the values of the hidden point and face editor.
#include <QString>
#include <optional>
#include <string>

#include "core/FileRules.h"
#include "model/Store.h"

namespace vx {

class MessageService;

enum class PathUse { Read, Write };

// The path box's text before a load or a save: empty is a cancel (nothing shown); a text holding
// '*' or '?', or naming a folder, is no file name and is refused with the read or write message.
// Done when it names a file.
FileOutcome CheckPathBox(const std::string& path, PathUse use, MessageService& messages);

// The folder of the part library partsN (N = 1..10) in the program folder, with "/" separators.
std::string PartFolder(int n);

// The file of the preset part `name`: parts0/<name>.obj in the program folder. Nothing for a name
// that is not a plain file name (a "/" or "\", "." or "..", a drive such as "C:", a NUL) or that
// would resolve outside parts0.
std::optional<std::string> PresetPartPath(const std::string& name);

// The hidden "Cube": points 1..8 (selected) at the corners of the cube of side 200 around the
// origin, faces 1..12 (on) with their corners, and the counts 8 points and 12 faces with minimum 1.
// Groups, names and the records above stay.
void LayCube(ModelStore& store, int part);
constexpr int CubePoints = 8;
constexpr int CubeFaces = 12;

// The hidden Command10: every part slot (0..3) reset as "Erase all" resets parts 0 and 1.
void ResetAllPartSlots(ModelStore& store);

// The hidden point and face editor. Each gives nothing when a value does not fit its field.
struct EditedPoint {
    double X = 0, Y = 0, Z = 0;
    int16_t selection = 0;
};
std::optional<EditedPoint> ReadEditedPoint(const std::string& x, const std::string& y, const std::string& z,
                                           const std::string& selection);
struct EditedFace {
    int32_t corners[3] = {0, 0, 0};
    int16_t OnFlag = 0;
};
std::optional<EditedFace> ReadEditedFace(const std::string& c1, const std::string& c2, const std::string& c3,
                                         const std::string& onFlag);
// The counts of Command5: points 0..23000 and faces 0..7700 (their boxes read leniently, rounded
// halves to even); nothing outside.
struct EditedCounts {
    int points = 0, faces = 0;
};
std::optional<EditedCounts> ReadEditedCounts(const std::string& points, const std::string& faces);

}  // namespace vx
