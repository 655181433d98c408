#pragma once
// The commands that merge parts into the current part (the combine of the ".obj parts" window, the
// view window's hidden collapse and Special Effects' hidden "Combine Parts") and the placement of a
// loaded part on the edit pivot. Each writes its merge file into parts1 first; when that cannot be
// written, or the merged part would not fit a part slot, the command ends with nothing changed.
#include <functional>

namespace vx {

// The ".obj parts" window's hidden "Center": the current part moved so that point 1 lies on the edit
// pivot, every point slot switched on, then the corner copies and the view.
void CenterCurrentLoadedPart();

// "Combine All  into Part #": parts 0 and 1 (faces that are on) into the current part; with
// eraseAll both parts are erased before the merged part is written back. Ends with "Center".
void CombineAllParts(bool eraseAll);
// The same with the caller's own erase step (none when empty), run after the merge file was written
// and before the merged part is written back.
void CombineAllPartsErasing(const std::function<void()>& erase);

// The view window's hidden "Collapse into part#": parts 0 and 1 into the current part, the other
// part erased and the current profile emptied; then centred on the pivot.
void CollapseIntoPart();

// Special Effects' hidden "Combine Parts": every face and point of part `chosen` appended to the
// current part (the current part itself is doubled); then centred on the pivot.
void CombineParts(int chosen);

}  // namespace vx
