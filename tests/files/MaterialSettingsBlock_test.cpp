/*
 * Checks that material settings come back unchanged: one 24-line block against its exact text,
 * then the section of 41 materials without names, then names carried through a whole project file.
 * The later tests fill the written store with salt 0 and the store read into with salt 1, so their
 * material values differ by 5000 and a value the reader skipped shows. They compare the stores by
 * writing both blocks out as text, whose order the first test pins.
 */
#include "files/MaterialSettingsBlock.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/FileRules.h"
#include "files/ModelFiles.h"
#include "files/ProjectFile.h"
#include "support/CaseNames.h"
#include "support/FakePlatform.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

TEST(MaterialSettingsBlock, LinesRunInTheFilesOrder) {
    MaterialRecord m;
    m.Ns = 0.25;
    m.d = 1;
    m.illum = 2;
    m.bump_amt = 0.11;
    m.refl_amt = 0.05;
    m.amb_amt = 0.12;
    m.dif_amt = 0.75;
    m.spec_amt = 0.13;
    const double ka[3] = {0.1, 0.2, 0.3}, kd[3] = {0.4, 0.5, 0.6}, ks[3] = {0.7, 0.8, 0.9},
                 tf[3] = {0.2, 0.4, -0.6};
    for (int c = 0; c < 3; ++c) {
        m.Ka[c] = ka[c];
        m.Kd[c] = kd[c];
        m.Ks[c] = ks[c];
        m.Tf[c] = tf[c];
    }
    // Four different flags make their order in the text visible: they come out as 1, 4, 3, 5,
    // diffuse ahead of ambient, although Ka precedes Kd among the colours.
    m.UseMapBump = 1;
    m.UseMapKa = 3;
    m.UseMapKd = 4;
    m.UseMapKs = 5;
    m.GroupName = "never written";
    TextWriter out;
    MaterialSettingsBlock::write(m, out);
    EXPECT_EQ(
        out.str(),
        " 0.25 \r\n 1 \r\n 2 \r\n 0.11 \r\n 0.05 \r\n 0.12 \r\n 0.75 \r\n 0.13 \r\n"  // Ns d illum amounts
        " 0.1 \r\n 0.2 \r\n 0.3 \r\n 0.4 \r\n 0.5 \r\n 0.6 \r\n 0.7 \r\n 0.8 \r\n 0.9 \r\n"  // Ka Kd Ks
        " 0.2 \r\n 0.4 \r\n-0.6 \r\n"                                                        // Tf
        " 1 \r\n 4 \r\n 3 \r\n 5 \r\n");  // bump, diffuse, ambient, specular map flags

    MaterialRecord back;
    back.GroupName = "kept";
    ItemReader in(out.bytes());
    MaterialSettingsBlock::read(in, back);
    // The input must be used up here: read takes exactly what write produced, neither stopping
    // early nor asking for a name.
    EXPECT_TRUE(in.atEnd());
    TextWriter again;
    MaterialSettingsBlock::write(back, again);
    EXPECT_EQ(again.str(), out.str());
    EXPECT_EQ(back.Tf[0], 0.2);
    EXPECT_EQ(back.Tf[1], 0.4);
    EXPECT_EQ(back.UseMapKd, 4);
    EXPECT_EQ(back.GroupName, "kept");
}

TEST(MaterialSection, WithoutNamesHoldsOnly24LinesAMaterial) {
    auto written = std::make_unique<ModelStore>();
    fillModel(*written, 0, 0, 0, 0, 0);
    auto read = std::make_unique<ModelStore>();
    fillModel(*read, 1, 0, 0, 0, 0);
    TextWriter out;
    MaterialSection::write(*written, out, MaterialNames::Absent);
    EXPECT_EQ(linesOf(out.str()).size(), 41u * 24u);

    MaterialSection section(*read);
    ItemReader in(out.bytes());
    section.read(in, MaterialNames::Absent);
    section.applyTo(*read);
    for (int m = 0; m <= MaxUserMaterial; ++m) {
        TextWriter a, b;
        MaterialSettingsBlock::write(written->material(m), a);
        MaterialSettingsBlock::write(read->material(m), b);
        EXPECT_EQ(b.str(), a.str()) << "material " << m;
        EXPECT_EQ(read->material(m).GroupName, "material " + std::to_string(m) + " b") << "names stay";
    }
    // Salt 1 gave this Ns the value 1000 + 5000 + 984 + 0.5 = 6984.5, which must survive applyTo.
    EXPECT_EQ(read->material(41).Ns, 1000 + 5000 + 41 * 24 + 0.5) << "material 41 is no part of the file";
}

namespace {

struct NameCase {
    const char* what;
    std::string written;
    std::string read;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class MaterialNameTest : public ::testing::TestWithParam<NameCase> {};

}  // namespace

TEST_P(MaterialNameTest, ComesBackInItsOwnFieldAndLeavesTheNextMaterialAlone) {
    auto written = std::make_unique<ModelStore>();
    fillModel(*written, 0, 0, 0, 0, 0);
    written->material(7).GroupName = GetParam().written;
    auto read = std::make_unique<ModelStore>();
    fillModel(*read, 1, 0, 0, 0, 0);

    const std::string path = makeTempDir("names") + "/names.prj";
    FakeMessages messages;
    ASSERT_EQ(SaveProjectFile(*written, path, messages), FileOutcome::Done);
    ASSERT_EQ(LoadProjectFile(*read, path, messages), FileOutcome::Done) << messages.shown.at(0).text;
    EXPECT_EQ(read->material(7).GroupName, GetParam().read);
    // Material 7 is checked with both neighbours: a name taking up too much or too little of the
    // file would shift the values read for material 8.
    for (int m : {6, 7, 8}) {
        TextWriter a, b;
        MaterialSettingsBlock::write(written->material(m), a);
        MaterialSettingsBlock::write(read->material(m), b);
        EXPECT_EQ(b.str(), a.str()) << "material " << m;
    }
    // The store read into began with "material 8 b", so a name without that ending can only have
    // come from the file.
    EXPECT_EQ(read->material(8).GroupName, "material 8");
    EXPECT_EQ(read->material(40).GroupName, "material 40");
}

// In the last case each line break character turns into one blank: CR LF leaves two blanks after
// "two", the lone LF one after "lines".
INSTANTIATE_TEST_SUITE_P(
    Names, MaterialNameTest,
    ::testing::Values(NameCase{"empty", "", ""}, NameCase{"with a comma", "skin, pale", "skin, pale"},
                      NameCase{"blanks inside and after", "old  oak ", "old  oak "},
                      NameCase{"leading blanks dropped", "   chrome", "chrome"},
                      NameCase{"a number", "12.5", "12.5"}, NameCase{"quoted", "\"glass\"", "\"glass\""},
                      NameCase{"line breaks become blanks", "two\r\nlines\nhere", "two  lines here"}),
    PrintedName());
