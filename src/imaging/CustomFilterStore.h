#pragma once
// The layout of the custom filters in the registry (HKEY_CURRENT_USER):
//   CustomFilterSection, "CustomFilters": REG_DWORD, the number N of stored filters (missing: 0);
//   CustomFilterSection, "Filter" n (n = 1..N): the name of filter n, a string;
//   CustomFilterSection + "\Filter" n, "Weight": REG_DWORD, the weight;
//   CustomFilterSection + "\Filter" n, "Values": REG_BINARY, 98 bytes: for cell i = 0..48 (row
//   i / 7, column i mod 7 of the 7 x 7 grid), byte 2i is 1 for a negative value and 0 otherwise,
//   byte 2i + 1 the value's magnitude.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

constexpr const char* CustomFilterSection = "Software\\Corvalane\\Filtrexo";
constexpr int CustomFilterCellCount = 49;
// The dialog lists at most this many stored filters.
constexpr int32_t MaxListedCustomFilters = 9999;

using FilterCells = std::array<int32_t, CustomFilterCellCount>;

// The key of filter n.
std::string CustomFilterSectionOf(int32_t n);

// The 98 bytes of the cells; a magnitude above 255 is held at 255 (the dialog keeps cells in
// -255..255).
std::vector<uint8_t> FilterCellBytes(const FilterCells& cells);
// The cells of stored bytes; cells whose byte pair is missing are 0.
FilterCells FilterCellsFromBytes(const std::vector<uint8_t>& bytes);

}  // namespace vx
