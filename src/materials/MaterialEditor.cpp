/*
 * Converts between the stored values of a material and the slider positions, texts and swatch
 * colours that show them. A field's place in MaterialField decides its kind, and the kind decides
 * scale and range, so the order of that enumeration carries meaning: 0 to 11 are colours, 12 to 18
 * amounts, 19 the illumination and 20 to 23 map flags. Reads and writes both reach the record
 * through two pointer lookups, one for doubles and one for whole numbers.
 */
#include "materials/MaterialEditor.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"

namespace vx {

namespace {

int index(MaterialField field) { return static_cast<int>(field); }

// The double field behind a colour or amount slider; null for the whole-number fields. (Record is
// MaterialRecord, const or not.)
template <class Record>
auto* doubleField(Record& m, MaterialField field) {
    const int i = index(field);
    if (i < 12) {
        // The decltype follows the constness of the record, so one template serves reading and
        // writing. KsGreen is 7: 7 / 3 picks Ks and 7 % 3 its entry 1.
        decltype(&m.Ns) rows[] = {m.Kd, m.Ka, m.Ks, m.Tf};
        return &rows[i / 3][i % 3];
    }
    switch (field) {
        case MaterialField::DiffuseAmount: return &m.dif_amt;
        case MaterialField::AmbientAmount: return &m.amb_amt;
        case MaterialField::SpecularAmount: return &m.spec_amt;
        case MaterialField::BumpAmount: return &m.bump_amt;
        case MaterialField::ReflectionAmount: return &m.refl_amt;
        case MaterialField::Opacity: return &m.d;
        case MaterialField::Shininess: return &m.Ns;
        // The cast gives this null the same type as the other returns, which the deduced return
        // type requires.
        default: return static_cast<decltype(&m.Ns)>(nullptr);
    }
}

template <class Record>
auto* wholeField(Record& m, MaterialField field) {
    switch (field) {
        case MaterialField::Illumination: return &m.illum;
        case MaterialField::UseBumpMap: return &m.UseMapBump;
        case MaterialField::UseDiffuseMap: return &m.UseMapKd;
        case MaterialField::UseAmbientMap: return &m.UseMapKa;
        case MaterialField::UseSpecularMap: return &m.UseMapKs;
        default: return static_cast<decltype(&m.illum)>(nullptr);
    }
}

// A value in slider units, rounded and held in the range.
int heldInRange(double units, SliderRange range) {
    // NaN is caught first, and the limits are applied before the cast, since converting a double
    // that does not fit an int is undefined.
    if (std::isnan(units)) return range.min;
    const double rounded = RoundHalfEven(units, 0);
    if (!(rounded >= range.min)) return range.min;
    if (!(rounded <= range.max)) return range.max;
    return static_cast<int>(rounded);
}

}  // namespace

MaterialSliderKind SliderKindOf(MaterialField field) {
    const int i = index(field);
    if (i < 12) return MaterialSliderKind::Colour;
    if (field == MaterialField::Illumination) return MaterialSliderKind::Illumination;
    // Illumination itself has already returned, so only the flags after it match here.
    if (i > index(MaterialField::Illumination)) return MaterialSliderKind::MapFlag;
    return MaterialSliderKind::Amount;
}

SliderRange SliderRangeOf(MaterialField field) {
    switch (SliderKindOf(field)) {
        case MaterialSliderKind::Colour: return {0, 255};
        case MaterialSliderKind::Amount: return {0, 100};
        case MaterialSliderKind::Illumination: return {1, 10};
        case MaterialSliderKind::MapFlag: return {0, 1};
    }
    return {};
}

double FieldValue(const MaterialRecord& material, MaterialField field) {
    // A null from the first lookup means a whole-number field, so the second lookup has a pointer
    // for every field of the enumeration.
    if (const double* v = doubleField(material, field)) return *v;
    return *wholeField(material, field);
}

std::string StoreSliderPosition(MaterialRecord& material, MaterialField field, int position) {
    switch (SliderKindOf(field)) {
        // Position 128 stores 0.5 and 255 stores 0.99609375, so a colour slider cannot store 1.
        case MaterialSliderKind::Colour:
            *doubleField(material, field) = position / 256.0;
            break;
        case MaterialSliderKind::Amount:
            *doubleField(material, field) = position / 100.0;
            break;
        case MaterialSliderKind::Illumination:
        case MaterialSliderKind::MapFlag:
            *wholeField(material, field) = static_cast<int16_t>(position);
            break;
    }
    // The text is read back from the record, so it shows the scaled value and not the position.
    return StoredValueText(material, field);
}

std::string StoredValueText(const MaterialRecord& material, MaterialField field) {
    return NumberText(FieldValue(material, field));
}

int SliderPositionFor(const MaterialRecord& material, MaterialField field) {
    const double v = FieldValue(material, field);
    const SliderRange range = SliderRangeOf(field);
    switch (SliderKindOf(field)) {
        // A stored 1 comes to 256 and is held at 255; 0.5 stands at 128.
        case MaterialSliderKind::Colour: return heldInRange(v * 256, range);
        case MaterialSliderKind::Amount: return heldInRange(v * 100, range);
        default: return heldInRange(v, range);
    }
}

std::array<MaterialField, 3> ColourRowFields(ColourRow row) {
    // Rows follow the enumeration in threes: Specular is 2, giving fields 6, 7 and 8.
    const int first = static_cast<int>(row) * 3;
    return {static_cast<MaterialField>(first), static_cast<MaterialField>(first + 1),
            static_cast<MaterialField>(first + 2)};
}

// Valid for colour fields only: an index of 12 or more divides to a number that is no ColourRow.
ColourRow ColourRowOf(MaterialField colour) { return static_cast<ColourRow>(index(colour) / 3); }

int SwatchComponent(const std::string& text) {
    // The swatch scales by 255, not 256, so "1" gives full 255, "0.5" gives 127 and "0.99609375"
    // gives 254.
    const double c = Int(Val(text) * 255);
    if (!(c > 0)) return 0;
    return c < 255 ? static_cast<int>(c) : 255;
}

int SwatchColour(const std::string& red, const std::string& green, const std::string& blue) {
    // Red takes the lowest byte: "1", "0.5" and "0" give 255 + 256 x 127 = 32767.
    return SwatchComponent(red) + 256 * SwatchComponent(green) + 65536 * SwatchComponent(blue);
}

MaterialGroupView ViewOfGroup(const MaterialRecord& material) {
    MaterialGroupView view;
    for (int i = 0; i < MaterialFieldCount; ++i) {
        const auto field = static_cast<MaterialField>(i);
        // Position and text can disagree: a stored amount of 2 stands at 100 but reads "2".
        view.positions[static_cast<size_t>(i)] = SliderPositionFor(material, field);
        view.texts[static_cast<size_t>(i)] = StoredValueText(material, field);
    }
    view.name = material.GroupName;
    return view;
}

}  // namespace vx
