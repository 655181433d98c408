#pragma once
// The reading side of DXF files. A DXF file is a sequence of pairs of lines: a group code (a whole
// number, often right-aligned with blanks) and its value. Each is one whole line with the blanks and
// tabs around it trimmed; a value may hold anything, commas and blanks included ("Hello, world", a
// layer "mesh, part 1"), and whether a line is a code or a value follows only from its place. Lines
// end with LF, CR LF or a lone CR. The lines are read where they stand, never copied.
#include <string_view>

#include "core/FileRules.h"

namespace vx {

struct DxfPair {
    int code = -1;               // -1: the code line holds no whole number
    std::string_view codeText;   // the code line, trimmed
    std::string_view value;      // the value line, trimmed
    int line = 0;                // the line the code stands on
};

class DxfPairs {
public:
    // `firstLine` is the number of the first line of `bytes` in its file.
    explicit DxfPairs(std::string_view bytes, int firstLine = 1);

    bool atEnd() const { return lines_.atEnd(); }
    // The next pair; false when the lines run out before a whole pair (a code without its value
    // counts as run out).
    bool next(DxfPair& pair);
    // The next line alone, trimmed, for readers that take a layout line by line; "" past the end.
    std::string_view nextLine();
    // The line the reader stands on, counted from 1.
    int lineNumber() const { return lines_.lineNumber(); }

private:
    TextLines lines_;
};

// The group code in a trimmed code line: a whole number of at most 6 digits; -1 for any other text.
int DxfGroupCode(std::string_view text);

// Passes the pairs up to and including the one that names the ENTITIES section: the pair (2,
// "ENTITIES") right after a pair (0, "SECTION"). Whatever stands in other sections (a text
// "ENTITIES" or "EOF", a block named ENTITIES) starts nothing. False when the file holds none.
bool SkipToDxfEntities(DxfPairs& in);

}  // namespace vx
