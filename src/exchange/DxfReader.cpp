/*
 * Cuts DXF text into trimmed code and value pairs from one shared line position, so taking a
 * single line through nextLine shifts which line the next pair starts on.
 */
#include "exchange/DxfReader.h"

namespace vx {

DxfPairs::DxfPairs(std::string_view bytes, int firstLine) : lines_(bytes, firstLine) {}

std::string_view DxfPairs::nextLine() { return TrimBlanks(lines_.next()); }

bool DxfPairs::next(DxfPair& pair) {
    if (atEnd()) return false;
    pair.line = lineNumber();
    pair.codeText = nextLine();
    if (atEnd()) return false;
    pair.value = nextLine();
    pair.code = DxfGroupCode(pair.codeText);
    return true;
}

int DxfGroupCode(std::string_view text) {
    // Six digits keep the sum at 999999 at most, well inside an int.
    if (text.empty() || text.size() > 6) return -1;
    int code = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return -1;
        code = code * 10 + (ch - '0');
    }
    return code;
}

bool SkipToDxfEntities(DxfPairs& in) {
    DxfPair pair;
    bool sectionStart = false;
    while (in.next(pair)) {
        if (sectionStart && pair.code == 2 && pair.value == "ENTITIES") return true;
        // Set anew for each pair, so a pair between SECTION and ENTITIES clears it.
        sectionStart = pair.code == 0 && pair.value == "SECTION";
    }
    return false;
}

}  // namespace vx
