// What a slider of the Materials window stores and shows, where a stored value puts it, and the
// swatch colour of a row's texts.
#include "materials/MaterialEditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/Numbers.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

// One row of the slider table: moving the slider of field to position must put stored in the
// record and return shown as the text.
struct MoveCase {
    const char* what;
    MaterialField field;
    int position;
    double stored;
    const char* shown;
};

// GoogleTest finds this overload through the type of its argument and prints the case's own words
// in a failure, where it would otherwise dump the struct's bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

class SliderMove : public ::testing::TestWithParam<MoveCase> {};

}  // namespace

TEST_P(SliderMove, StoresTheSlidersValueInItsFieldAloneAndShowsIt) {
    const MoveCase& c = GetParam();
    MaterialRecord m;
    MaterialRecord before = m;
    const std::string shown = StoreSliderPosition(m, c.field, c.position);
    // The doubles are compared exactly, so position 29 has to store the same double as the literal
    // 0.29, not one a rounding step away.
    EXPECT_EQ(FieldValue(m, c.field), c.stored);
    EXPECT_EQ(shown, c.shown);
    // The way back has to round. In doubles 0.29 * 100 comes out just below 29, so cutting off the
    // fraction would return the slider to 28.
    EXPECT_EQ(SliderPositionFor(m, c.field), c.position) << "shown again where it was moved to";
    for (int i = 0; i < MaterialFieldCount; ++i) {
        const auto other = static_cast<MaterialField>(i);
        if (other != c.field) EXPECT_EQ(FieldValue(m, other), FieldValue(before, other)) << "field " << i;
    }
}

// Colour positions are divided by 256, so the top position 255 stores 0.99609375 and not 1.
// Amounts and shininess are divided by 100, and illumination and map flags are stored as the whole
// number itself.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SliderMove,
    ::testing::Values(MoveCase{"colour 255", MaterialField::KdGreen, 255, 0.99609375, "0.99609375"},
                      MoveCase{"colour 128", MaterialField::TfBlue, 128, 0.5, "0.5"},
                      MoveCase{"colour 1", MaterialField::KaRed, 1, 0.00390625, "0.00390625"},
                      MoveCase{"amount 75", MaterialField::DiffuseAmount, 75, 0.75, "0.75"},
                      MoveCase{"amount 29", MaterialField::Opacity, 29, 0.29, "0.29"},
                      MoveCase{"shininess 100", MaterialField::Shininess, 100, 1, "1"},
                      MoveCase{"illumination 10", MaterialField::Illumination, 10, 10, "10"},
                      MoveCase{"map flag 1", MaterialField::UseAmbientMap, 1, 1, "1"}),
    PrintedName());

TEST(MaterialEditor, EveryFieldHasItsOwnSlider) {
    MaterialRecord m;
    // Field i gets position i + 1, so no two fields receive the same number and a swapped or
    // shared slider shows up below. Illumination gets 20 and the flags 21 to 24, beyond their
    // sliders' ends, which works because the store takes a position as given.
    for (int i = 0; i < MaterialFieldCount; ++i) StoreSliderPosition(m, static_cast<MaterialField>(i), i + 1);
    const double colours[4][3] = {{m.Kd[0], m.Kd[1], m.Kd[2]},
                                  {m.Ka[0], m.Ka[1], m.Ka[2]},
                                  {m.Ks[0], m.Ks[1], m.Ks[2]},
                                  {m.Tf[0], m.Tf[1], m.Tf[2]}};
    // The row is i / 3 and the component i % 3: i = 7 reads Ks[1], which must hold 8 / 256.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(colours[i / 3][i % 3], (i + 1) / 256.0) << "colour " << i;
    const double amounts[] = {m.dif_amt, m.amb_amt, m.spec_amt, m.bump_amt, m.refl_amt, m.d, m.Ns};
    // The amounts follow the twelve colours, so the first holds position 13 as 0.13 and the last,
    // Ns, position 19 as 0.19.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(amounts[i], (13 + i) / 100.0) << "amount " << i;
    EXPECT_EQ(m.illum, 20);
    EXPECT_EQ(m.UseMapBump, 21);
    EXPECT_EQ(m.UseMapKd, 22);
    EXPECT_EQ(m.UseMapKa, 23);
    EXPECT_EQ(m.UseMapKs, 24);
    // Both directions of the row mapping have to agree: each field that a row lists must name that
    // row again.
    for (ColourRow row : {ColourRow::Diffuse, ColourRow::Ambient, ColourRow::Specular, ColourRow::Transmission})
        for (MaterialField f : ColourRowFields(row)) EXPECT_EQ(ColourRowOf(f), row);
}

namespace {

struct PositionCase {
    const char* what;
    MaterialField field;
    double stored;
    int position;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.what; }

class StoredValuePosition : public ::testing::TestWithParam<PositionCase> {};

}  // namespace

TEST_P(StoredValuePosition, StandsWhereTheValueBelongsOrAtTheNearerEnd) {
    const PositionCase& c = GetParam();
    MaterialRecord m;
    StoreSliderPosition(m, c.field, SliderRangeOf(c.field).min);
    // Only the fields written in these two branches receive the case's value. A new case for
    // another field needs an assignment here, or the test would look at a field left at its
    // slider's minimum.
    if (SliderKindOf(c.field) == MaterialSliderKind::Colour || SliderKindOf(c.field) == MaterialSliderKind::Amount) {
        // Stored as a file may hold it.
        m.Kd[0] = m.Tf[1] = m.dif_amt = m.Ns = c.stored;
    } else {
        // The cast means that a case for illumination or a map flag must hold a whole number that
        // fits 16 bits.
        m.illum = m.UseMapKs = static_cast<int16_t>(c.stored);
    }
    EXPECT_EQ(SliderPositionFor(m, c.field), c.position);
    // The view indexes its positions and texts by field number, and its positions must agree with
    // what SliderPositionFor gives for one field.
    const MaterialGroupView view = ViewOfGroup(m);
    EXPECT_EQ(view.positions[static_cast<size_t>(c.field)], c.position);
    // Comparing texts also covers the case that is not a number, where comparing the two doubles
    // would fail because NaN differs from itself.
    EXPECT_EQ(view.texts[static_cast<size_t>(c.field)], NumberText(c.stored)) << "the text shows the stored value";
}

// Halves go to the even neighbour: 0.125 * 100 is 12.5 and gives 12, while 0.135 * 100 is 13.5 and
// gives 14. A stored colour of 1 would be position 256 and is held at 255. The value 1e300 fits no
// int, so it has to be held in range before it is converted.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredValuePosition,
    ::testing::Values(PositionCase{"colour 77 of 256", MaterialField::KdRed, 77 / 256.0, 77},
                      PositionCase{"colour 255 of 256", MaterialField::TfGreen, 255 / 256.0, 255},
                      PositionCase{"colour 1", MaterialField::TfGreen, 1.0, 255},
                      PositionCase{"colour half a step rounds to even", MaterialField::KdRed, 2.5 / 256, 2},
                      PositionCase{"colour below 0", MaterialField::KdRed, -0.2, 0},
                      PositionCase{"colour far above 1", MaterialField::KdRed, 1e300, 255},
                      PositionCase{"colour not a number", MaterialField::KdRed,
                                   std::numeric_limits<double>::quiet_NaN(), 0},
                      PositionCase{"amount 0.29", MaterialField::DiffuseAmount, 0.29, 29},
                      PositionCase{"amount 0.135 rounds to even", MaterialField::DiffuseAmount, 0.135, 14},
                      PositionCase{"amount 0.125 rounds to even", MaterialField::Shininess, 0.125, 12},
                      PositionCase{"amount 1.5", MaterialField::Shininess, 1.5, 100},
                      PositionCase{"amount below 0", MaterialField::Shininess, -0.01, 0},
                      PositionCase{"illumination 12", MaterialField::Illumination, 12, 10},
                      PositionCase{"illumination 0", MaterialField::Illumination, 0, 1},
                      PositionCase{"map flag 3", MaterialField::UseSpecularMap, 3, 1},
                      PositionCase{"map flag -1", MaterialField::UseSpecularMap, -1, 0}),
    PrintedName());

// The product is neither cut off nor rounded like a slider position: 0.99609375 * 255 is about
// 253.998 and gives 254, yet 0.5 * 255 is 127.5 and gives 127. Text after a leading number is
// ignored, and a text without a number counts as 0.
TEST(MaterialEditor, SwatchComponentsAreTheTextsTimes255HeldInRange) {
    const struct {
        const char* text;
        int component;
    } cases[] = {{"0.99609375", 254}, {"1", 255},     {"0.5", 127}, {"0", 0},    {"-0.5", 0},
                 {"2", 255},          {"0.5 red", 127}, {"red", 0},  {"", 0},     {"NaN", 0}};
    for (const auto& c : cases) EXPECT_EQ(SwatchComponent(c.text), c.component) << '"' << c.text << '"';
    // Red is the lowest byte, green the next and blue the third, so the sum here is 16678911.
    EXPECT_EQ(SwatchColour("1", "0.5", "0.99609375"), 255 + 256 * 127 + 65536 * 254);
}
