#pragma once
// The short quick-save layout of the view window: per part 0 and 1 the count lines and the faces (three
// corner copies rounded to 2 decimals, then the three corner numbers), then per part its points (x, y
// and z rounded). No groups, on flags, selections, texture coordinates, profiles or materials.
#include <array>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "model/Store.h"

namespace vx {

class ShortQuickSave {
public:
    static constexpr int PartCount = 2;
    static void write(const ModelStore& store, TextWriter& out);

    // Reads the whole layout into staging records; a count above the store's capacity is refused as
    // too large, a negative count as unreadable. applyTo writes the counts, the corner copies and
    // corner numbers of faces 1..maxfaces and the positions of points 1..maxpoints, nothing else.
    void read(ItemReader& in);
    void applyTo(ModelStore& store) const;

private:
    struct Face {
        std::array<double, 9> corners{};
        int32_t c1 = 0, c2 = 0, c3 = 0;
    };
    struct Part {
        int16_t maxpoints = 0, minpoints = 0, maxfaces = 0, minfaces = 0;
        std::vector<Face> faces;
        std::vector<std::array<double, 3>> points;
    };
    std::array<Part, PartCount> parts_;
};

// The view window's hidden quick get of the file at `name` (at most ModelFileMaxBytes), all or
// nothing: a file that cannot be read whole shows the read message and changes nothing.
FileOutcome LoadShortQuickSave(ModelStore& store, const std::string& name, MessageService& messages);

}  // namespace vx
