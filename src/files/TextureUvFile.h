#pragma once
// The texture-coordinate file (.tex): the texture tables of parts 0 and 1 apart from their geometry.
// In file order: for part 0, then part 1, a count line of UvCount, a count line of UvFaceCount and one
// line per texture triangle (its three texture-coordinate numbers joined); then the texture
// coordinates (U and V joined) of part 0, then of part 1. No header, no version: the counts alone say
// how many lines follow. A count of 0 or below gives no lines.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "model/Store.h"

namespace vx {

class MessageService;

constexpr int TexturePartCount = 2;  // the user's parts 0 and 1, whatever the current part

class TextureUvFile {
public:
    // A count beyond its table (more than 23000 texture coordinates or 7700 texture triangles)
    // throws TooLargeError before anything of that part is written.
    static void write(const ModelStore& store, TextWriter& out);

    // Staging records: read() takes every item of the file; a count beyond its table throws
    // TooLargeError; a negative count is kept as written and gives no rows. applyTo writes both
    // parts' counts and the rows read: rows above the new counts keep their contents.
    TextureUvFile() = default;
    void read(ItemReader& in);
    void applyTo(ModelStore& store) const;

private:
    struct Part {
        int16_t UvCount = 0, UvFaceCount = 0;
        std::vector<std::array<int16_t, 3>> triangles;  // texture triangles 1 .. UvFaceCount
        std::vector<std::array<double, 2>> coords;      // texture coordinates 1 .. UvCount
    };
    std::array<Part, TexturePartCount> parts_;
};

FileOutcome SaveTextureUvFile(const ModelStore& store, const std::string& name, MessageService& messages);
FileOutcome LoadTextureUvFile(ModelStore& store, const std::string& name, MessageService& messages);

}  // namespace vx
