#pragma once
// Pieces of DXF text for the readers' tests: items one a line, the ENTITIES section's opening and
// closing lines.
#include <string>
#include <vector>

namespace vxtest {

inline std::string dxfLines(const std::vector<std::string>& items) {
    std::string s;
    for (const std::string& i : items) s += i + "\r\n";
    return s;
}

inline std::string dxfHeader() { return dxfLines({"0", "SECTION", "2", "ENTITIES", "0"}); }
inline std::string dxfTrailer() { return dxfLines({"ENDSEC", "0", "EOF"}); }

}  // namespace vxtest
