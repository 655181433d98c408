/*
 * Turns material records into lines of numbers and back. The lines carry no labels, so write and
 * read agree by order alone: a value added, dropped or moved in one needs the same change in the
 * other, and files already written then no longer match. Loading goes through a section's own
 * copies: it is built from the store, filled by read, and put back by applyTo, so a read that
 * breaks off leaves the store as it was.
 */
#include "files/MaterialSettingsBlock.h"

#include "core/FileRules.h"

namespace vx {

void MaterialSettingsBlock::write(const MaterialRecord& m, TextWriter& out, MaterialNumbers numbers) {
    for (double v : {m.Ns,
                     m.d,
                     static_cast<double>(m.illum),
                     m.bump_amt,
                     m.refl_amt,
                     m.amb_amt,
                     m.dif_amt,
                     m.spec_amt,
                     m.Ka[0],
                     m.Ka[1],
                     m.Ka[2],
                     m.Kd[0],
                     m.Kd[1],
                     m.Kd[2],
                     m.Ks[0],
                     m.Ks[1],
                     m.Ks[2],
                     m.Tf[0],
                     m.Tf[1],
                     m.Tf[2],
                     static_cast<double>(m.UseMapBump),
                     static_cast<double>(m.UseMapKd),
                     static_cast<double>(m.UseMapKa),
                     static_cast<double>(m.UseMapKs)}) {
        if (numbers == MaterialNumbers::Exact)
            out.printExact(v);
        else
            out.print(v);
    }
}

void MaterialSettingsBlock::read(ItemReader& in, MaterialRecord& m) {
    m.Ns = in.number();
    m.d = in.number();
    m.illum = in.number16();
    for (double* v : {&m.bump_amt, &m.refl_amt, &m.amb_amt, &m.dif_amt, &m.spec_amt}) *v = in.number();
    for (double* colour : {m.Ka, m.Kd, m.Ks, m.Tf})
        for (int c = 0; c < 3; ++c) colour[c] = in.number();
    // The flags and illum go out as doubles like the rest but come back through number16, because
    // their fields are 16 bits wide.
    for (int16_t* flag : {&m.UseMapBump, &m.UseMapKd, &m.UseMapKa, &m.UseMapKs}) *flag = in.number16();
}

std::string NameLineText(const std::string& name) {
    std::string line = name;
    // Each character is replaced on its own, so a CR LF pair becomes two blanks and the length
    // stays the same.
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    return line;
}

std::string ReadNameLine(ItemReader& in) {
    const std::string line = in.line();
    // Tabs count as blanks too. Blanks at the end stay, and a line of nothing but blanks gives an
    // empty name.
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : line.substr(first);
}

void MaterialSection::write(const ModelStore& store, TextWriter& out, MaterialNames names,
                            MaterialNumbers numbers) {
    for (int m = 0; m <= MaxUserMaterial; ++m) {
        const MaterialRecord& material = store.material(m);
        MaterialSettingsBlock::write(material, out, numbers);
        if (names == MaterialNames::Written) out.line(NameLineText(material.GroupName));
    }
}

MaterialSection::MaterialSection(const ModelStore& store) {
    // Whole records are copied because applyTo writes whole records: a GroupName that the text
    // doesn't hold goes back with the value it had here.
    for (int m = 0; m <= MaxUserMaterial; ++m) materials_[m] = store.material(m);
}

void MaterialSection::read(ItemReader& in, MaterialNames names) {
    for (MaterialRecord& material : materials_) {
        MaterialSettingsBlock::read(in, material);
        if (names == MaterialNames::Written) material.GroupName = ReadNameLine(in);
    }
}

void MaterialSection::applyTo(ModelStore& store) const {
    for (int m = 0; m <= MaxUserMaterial; ++m) store.material(m) = materials_[m];
}

}  // namespace vx
