#pragma once
// The 24 value lines of one material, as the project file, the quick save and the Materials
// window's material settings file hold them, and the 41 blocks of materials 0 to 40 with or without
// the name line that follows each block in the project file.
#include <array>
#include <string>

#include "model/Store.h"

namespace vx {

class ItemReader;
class TextWriter;

constexpr int MaterialSettingsLines = 24;

// How the doubles of a block are written: as print items of 15 significant digits (the project file
// and the quick save), or as print items that read back to the very same double (the material
// settings file).
enum class MaterialNumbers { Print, Exact };

// One material's block: print lines, doubles unrounded, in the file's order (which is not the
// record's: the reflection, ambient and diffuse amounts come before the specular one, and the map
// flags run bump, diffuse, ambient, specular).
struct MaterialSettingsBlock {
    static void write(const MaterialRecord& material, TextWriter& out,
                      MaterialNumbers numbers = MaterialNumbers::Print);
    // Reads the 24 values into their fields of `material` (a staging record) and nothing else.
    static void read(ItemReader& in, MaterialRecord& material);
};

// A name line: the name as it is; a CR or LF inside it is written as a blank, so the line stays one.
std::string NameLineText(const std::string& name);
// The name a name line holds: the rest of the line, less its leading blanks. Commas stay; an empty
// line is an empty name and never takes the next line.
std::string ReadNameLine(ItemReader& in);

enum class MaterialNames { Absent, Written };

// Materials 0 to 40, each block followed by its name line where the file has one. Reading goes into
// staging records that start as the store's; applyTo writes back exactly what was read.
class MaterialSection {
public:
    static void write(const ModelStore& store, TextWriter& out, MaterialNames names,
                      MaterialNumbers numbers = MaterialNumbers::Print);

    explicit MaterialSection(const ModelStore& store);
    void read(ItemReader& in, MaterialNames names);
    void applyTo(ModelStore& store) const;

private:
    std::array<MaterialRecord, MaxUserMaterial + 1> materials_;
};

}  // namespace vx
