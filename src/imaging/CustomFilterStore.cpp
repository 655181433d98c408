/*
 * Converts filter cells to sign-and-magnitude byte pairs and back, and builds each filter's key
 * name, without touching the registry itself.
 */
#include "imaging/CustomFilterStore.h"

#include <algorithm>
#include <cstdlib>

#include "core/Numbers.h"

namespace vx {

std::string CustomFilterSectionOf(int32_t n) {
    return std::string(CustomFilterSection) + "\\Filter" + IntText(n);
}

std::vector<uint8_t> FilterCellBytes(const FilterCells& cells) {
    std::vector<uint8_t> bytes;
    bytes.reserve(2 * CustomFilterCellCount);
    for (const int32_t v : cells) {
        bytes.push_back(v < 0 ? 1 : 0);
        // llabs widens first, so even INT32_MIN has a magnitude; -300 becomes 1, 255 and reads
        // back as -255.
        bytes.push_back(static_cast<uint8_t>(std::min<int64_t>(std::llabs(v), 255)));
    }
    return bytes;
}

FilterCells FilterCellsFromBytes(const std::vector<uint8_t>& bytes) {
    FilterCells cells{};
    // An unpaired last byte is ignored: 5 bytes fill only cells 0 and 1.
    for (size_t i = 0; i < cells.size() && 2 * i + 1 < bytes.size(); ++i)
        cells[i] = bytes[2 * i] != 0 ? -bytes[2 * i + 1] : bytes[2 * i + 1];
    return cells;
}

}  // namespace vx
