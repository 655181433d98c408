#pragma once
// What the Materials window shows and stores, without its widgets: every value of a material group
// sits behind one slider with a text beside it. A move of the slider stores the slider's value in
// the field (colours as value / 256, amounts as value / 100, the illumination and the map flags as
// they are) and shows what was stored; choosing a group shows the group's stored values and stores
// nothing.
#include <array>
#include <string>

#include "model/Store.h"

namespace vx {

// The fields of a material group that have a slider, in the window's order.
enum class MaterialField {
    KdRed, KdGreen, KdBlue,  // "Diffuse Color RGB"
    KaRed, KaGreen, KaBlue,  // "Ambiant Color RGB"
    KsRed, KsGreen, KsBlue,  // "Specular Color RGB"
    TfRed, TfGreen, TfBlue,  // "Transmissive Filtering RGB"
    DiffuseAmount,           // dif_amt
    AmbientAmount,           // amb_amt
    SpecularAmount,          // spec_amt
    BumpAmount,              // bump_amt
    ReflectionAmount,        // refl_amt
    Opacity,                 // d
    Shininess,               // Ns
    Illumination,            // illum
    UseBumpMap,              // UseMapBump
    UseDiffuseMap,           // UseMapKd
    UseAmbientMap,           // UseMapKa
    UseSpecularMap,          // UseMapKs
};
constexpr int MaterialFieldCount = 24;

enum class MaterialSliderKind { Colour, Amount, Illumination, MapFlag };

MaterialSliderKind SliderKindOf(MaterialField field);

struct SliderRange {
    int min = 0;
    int max = 0;
};
// Colours 0..255, amounts 0..100, the illumination 1..10, map flags 0..1.
SliderRange SliderRangeOf(MaterialField field);

// The stored value of the field.
double FieldValue(const MaterialRecord& material, MaterialField field);

// A move of the field's slider to `position`: stores position / 256 (colours), position / 100
// (amounts) or the position itself (illumination, map flags) and returns the text shown beside the
// slider, the stored value's number text.
std::string StoreSliderPosition(MaterialRecord& material, MaterialField field, int position);

// The number text of a stored value.
std::string StoredValueText(const MaterialRecord& material, MaterialField field);

// Where the slider stands for a stored value: colours at value x 256, amounts at value x 100, both
// rounded half to even on the value's 15-digit text (so k / 256 stands at k and 0.29 at 29), the
// illumination and the flags at their value; a value beyond the slider's range (or no number at
// all) puts it at the nearer end (NaN at the lower one).
int SliderPositionFor(const MaterialRecord& material, MaterialField field);

// The colour rows and their three fields.
enum class ColourRow { Diffuse, Ambient, Specular, Transmission };
std::array<MaterialField, 3> ColourRowFields(ColourRow row);
// The row of a colour field.
ColourRow ColourRowOf(MaterialField colour);

// One swatch component from a colour text: Int(t x 255) of the text's leading number, held in 0..255.
int SwatchComponent(const std::string& text);
// The swatch colour (R + 256 G + 65536 B) of a row's red, green and blue texts.
int SwatchColour(const std::string& red, const std::string& green, const std::string& blue);

// A group as the window shows it.
struct MaterialGroupView {
    std::array<int, MaterialFieldCount> positions{};
    std::array<std::string, MaterialFieldCount> texts;
    std::string name;
};
MaterialGroupView ViewOfGroup(const MaterialRecord& material);

}  // namespace vx
