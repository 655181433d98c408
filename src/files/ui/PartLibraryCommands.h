#pragma once
// The part library's loads and saves with their window updates: OBJ parts into the current part
// ("Get Shape" and the preset parts), and TXT part files to and from a part slot.
#include <string>

namespace vx {

// Whether "Get Shape" sets the face-range end to the part's face count once more at its end (after
// the Face Info/Edit face display may have narrowed the face range to one face).
enum class FaceRangeRestore { AtEnd, No };

// "Get Shape" after its path check: the OBJ part file read into the current part (all or nothing;
// a refusal shows its message and changes nothing), then the range selectors, the 3D view in place
// of a profile view, the counts, the loaded faces on and in the part's group, the Face Info/Edit
// selectors at 1, the placement on the edit pivot with every point slot on, the corner copies and
// the view, and, when asked, the face-range end once more.
void GetObjPart(const std::string& path, const std::string& name, double scale, FaceRangeRestore restore);

// Preset Parts: parts0/<name>.obj at scale 100 into the current part, as "Get Shape" loads it. A name
// that is not a plain file name inside parts0 is refused with the read message ("not a file name").
void LoadPresetPart(const std::string& name);

// SaveTxtPart: part slot `part` to the path (checked as the path box is), then the view is redrawn,
// whatever the save's outcome.
void SaveTxtPart(const std::string& path, int part);

// How a TXT part load ends: the TXT Parts window copies the points' on/off value into their OnFlag
// and refreshes the corner copies before the redraw; the ".obj parts" window's hidden button does
// neither.
enum class TxtLoadFinish { Full, RedrawOnly };

// LoadTxtPart: the file read into part slot `part` (all or nothing); then the face-range limits from
// the slot, the other selectors and the counts text from the current part, the corner copies and the
// view.
void LoadTxtPart(const std::string& path, int part, TxtLoadFinish finish = TxtLoadFinish::Full);

}  // namespace vx
