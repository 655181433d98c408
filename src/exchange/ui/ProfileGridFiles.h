#pragma once
// The hidden profile-grid writers of the exchange windows: the quads of the profile grid inside
// Precise Edit's layer and point ranges, written without a dialog to the file a window's path box
// names, each replacing the file only when it was written whole (a failure shows the write message).
#include <string>

#include "exchange/ProfileGridObjFile.h"

namespace vx {

// The grid in one of its layouts; `groups`: the "g layer" lines of the triangle layouts.
void SaveProfileGridObj(const std::string& path, GridObjLayout layout, bool groups);
// The whole grid rounded to 2 decimals in place, then its reversed triangles.
void SaveRoundedProfileGridObj(const std::string& path, bool groups);
// An empty file.
void SaveEmptyGridFile(const std::string& path);

// The triangles, then the bottom cap (`firstCap`, row 0) and the top cap (`lastCap`, the layer range's
// end), each naming its own vertices; the file ends there.
void SaveProfileGridObjWithCaps(const std::string& path, bool groups, bool firstCap, bool lastCap);

}  // namespace vx
