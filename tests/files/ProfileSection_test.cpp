/*
 * Checks the profile section of the model's files, both as a round trip and as exact text. A store
 * is filled, saved through one of three save functions and loaded into a second store, whose
 * profile fields are then compared with the first. The text cases build one store, write its
 * section once into a shared list of lines and look up single lines by block and entry. The last
 * test cuts a section short and expects the load to fail with one message and leave the model as
 * it was.
 */
#include "files/ProfileSection.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/FileRules.h"
#include "files/ModelFiles.h"
#include "files/ProjectFile.h"
#include "support/CaseNames.h"
#include "support/FakePlatform.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

namespace {

// A file that carries the profile section, saved and opened by its own pair of functions.
struct SectionFile {
    const char* name;
    FileOutcome (*save)(const ModelStore&, const std::string&, MessageService&);
    FileOutcome (*load)(ModelStore&, const std::string&, MessageService&);
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so a case shows
// its name instead of the raw bytes of the struct.
void PrintTo(const SectionFile& f, std::ostream* os) { *os << f.name; }

const SectionFile kProfileSet{"profile set", SaveProfileSetFile, LoadProfileSetFile};
// SaveProjectFile can also take a LineForm, which the three-argument pointer in SectionFile has no
// place for. A lambda without captures converts to that pointer and settles the form inside its
// body.
const SectionFile kProject{
    "project",
    [](const ModelStore& s, const std::string& n, MessageService& m) { return SaveProjectFile(s, n, m); },
    LoadProjectFile};
const SectionFile kQuickSave{"quick save",
                             [](const ModelStore& s, const std::string& n, MessageService& m) {
                                 return SaveProjectFile(s, n, m, LineForm::QuickSave);
                             },
                             LoadProjectFile};

class ProfileRoundTrip : public ::testing::TestWithParam<SectionFile> {};

}  // namespace

TEST_P(ProfileRoundTrip, EveryFieldComesBackToItsOwnProfileAndPoint) {
    auto written = std::make_unique<ModelStore>();
    fillModel(*written, 0, 3, 5, 2, 4);
    auto read = std::make_unique<ModelStore>();
    // The target gets another salt and no faces or points, so the profile fields compared below
    // have to come from the file and not from an equal starting state.
    fillModel(*read, 1, 0, 0, 0, 0);

    const std::string path = makeTempDir("profiles") + "/grid.txt";
    FakeMessages messages;
    ASSERT_EQ(GetParam().save(*written, path, messages), FileOutcome::Done);
    ASSERT_EQ(GetParam().load(*read, path, messages), FileOutcome::Done);
    EXPECT_TRUE(messages.shown.empty());

    std::vector<std::string> wrong;
    for (int j = 0; j <= MaxProfileNumber; ++j) {
        const std::string profile = "profile " + std::to_string(j);
        // Pointers to members carry no printable name, so n counts the position in the list and
        // serves as the field's label in the failure text.
        int n = 0;
        for (auto f : profileHeaderDoubles()) {
            if (read->profileHeader(j).*f != written->profileHeader(j).*f)
                wrong.push_back(profile + " header double " + std::to_string(n));
            ++n;
        }
        n = 0;
        for (auto f : profileHeaderWholes()) {  // FirstPoint and PointCount come first
            if (read->profileHeader(j).*f != written->profileHeader(j).*f)
                wrong.push_back(profile + " header whole " + std::to_string(n));
            ++n;
        }
        for (int k = 0; k <= MaxProfilePoint; ++k) {
            n = 0;
            for (auto f : profilePointDoubles()) {
                if (read->profilePoint(k, j).*f != written->profilePoint(k, j).*f)
                    wrong.push_back(profile + " point " + std::to_string(k) + " field " + std::to_string(n));
                ++n;
            }
        }
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " fields differ, the first " << wrong.front();
}

INSTANTIATE_TEST_SUITE_P(Files, ProfileRoundTrip, ::testing::Values(kProfileSet, kProject, kQuickSave),
                         PrintedName());

namespace {

struct SectionLine {
    const char* what;
    int line;  // counted from 0 in the section
    const char* text;
};

void PrintTo(const SectionLine& c, std::ostream* os) { *os << c.what; }

class ProfileSectionText : public ::testing::TestWithParam<SectionLine> {
protected:
    // GoogleTest runs this once before the cases of the suite, not before each case. The cases
    // only read lines_, so their order does not matter.
    static void SetUpTestSuite() {
        auto store = std::make_unique<ModelStore>();
        Random rng;
        applyModelDefaults(*store, rng);
        ProfileHeader& h2 = store->profileHeader(2);
        h2.GeneralAngleX = 1.5;
        h2.GeneralAngleZ = -0.125;
        h2.BottomCap = 1;
        h2.TopCap = 2;
        h2.NumberOfLayers = 3;
        h2.OriginPathProfile = 4;
        h2.PtsPerLayerMinus1 = 5;
        h2.PathProfileX = 6;
        h2.PathProfileY = 7;
        h2.PathProfileZ = 8;
        h2.LayerSpacing = 0.123456789012345;
        h2.AdditiveProfile2Z = -9;
        // Both counts belong to a profile header but travel at the end of an entry's first line.
        // Entry 0 of block 1 therefore ends in "3 12", while entry 0 of block 0 ends in "0 0".
        store->profileHeader(0).FirstPoint = 3;
        store->profileHeader(0).PointCount = 12;
        store->profileHeader(4).FirstPoint = 0;
        store->profileHeader(4).PointCount = 4;
        ProfilePoint& p = store->profilePoint(1, 4);  // point 1 of profile 4: block 1, entry 4
        p.X = 1.5;
        p.Y = 2;
        p.Z = -0.25;
        ProfilePoint& q = store->profilePoint(5, 3);  // point 5 of profile 3: block 5, entry 3
        // 2.125 and 2.375 are exact in binary, so both are true ties at two decimals. Rounding
        // half to even gives 2.12 and 2.38, where rounding half up would give 2.13.
        q.X = 2.125;
        q.Y = 2.375;
        q.Z = 3.5;
        q.AngleX = 0.125;
        q.MultY = -2.5;
        // Only the coordinates are rounded to two decimals. This value must survive as 1E-07, and
        // BendMultY must keep its three decimals.
        q.MoveZ = 1e-7;
        q.AdditiveMult1Y = 7;
        q.MultZb = 0.375;
        q.BendMultY = 123456.789;
        store->profileHeader(5).PointCount = 9;  // not carried by block 5
        TextWriter out;
        ProfileSection::write(*store, out);
        lines_ = linesOf(out.str());
    }
    static std::vector<std::string> lines_;
};
std::vector<std::string> ProfileSectionText::lines_;

// Block b starts at line 192 b; entry i of a block at 7 + 5 i of the block.
constexpr int entry(int b, int i) { return 192 * b + 7 + 5 * i; }

}  // namespace

TEST_P(ProfileSectionText, Line) {
    // A block has 7 header lines and 37 entries of 5 lines, 192 in all, and 37 blocks make 7104.
    // The assertion stops the test before the index below could run past a shorter list.
    ASSERT_EQ(lines_.size(), 7104u);
    EXPECT_EQ(lines_[static_cast<size_t>(GetParam().line)], GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileSectionText,
    ::testing::Values(
        SectionLine{"block 0 general angles", 0, "0 0 0"},
        SectionLine{"block 0 general multipliers", 2, "1 1 1"},
        SectionLine{"block 2 general angles", 192 * 2, "1.5 0 -0.125"},
        SectionLine{"block 2 caps layers origin points per layer", 192 * 2 + 3, "1 2 3 4 5"},
        SectionLine{"block 2 paths and layer spacing", 192 * 2 + 4, "6 7 8 0.123456789012345"},
        SectionLine{"block 2 second additive profiles", 192 * 2 + 6, "30 30 -9"},
        SectionLine{"block 0 entry 0 carries no counts", entry(0, 0), "0 0 0 0 0"},
        SectionLine{"block 1 entry 4 is point 1 of profile 4 with its counts", entry(1, 4),
                    "1.5 2 -0.25 0 4"},
        SectionLine{"block 1 entry 0 carries profile 0s first point and count", entry(1, 0), "0 0 0 3 12"},
        SectionLine{"block 5 entry 3 is point 5 of profile 3 rounded", entry(5, 3), "2.12 2.38 3.5 0 0"},
        SectionLine{"block 5 entry 3 angles multipliers moves", entry(5, 3) + 1,
                    "0.125 0 0 1 -2.5 1 0 0 1E-07"},
        SectionLine{"block 5 entry 3 first additive multipliers", entry(5, 3) + 2, "0 7 0"},
        SectionLine{"block 5 entry 3 second additive multipliers", entry(5, 3) + 3, "0 0 0 0.375"},
        SectionLine{"block 5 entry 3 bending", entry(5, 3) + 4, "0 0 0 0 0 0 1 123456.789"},
        SectionLine{"block 5 entry 5 drops profile 5s point count", entry(5, 5), "0 0 0 0 0"},
        SectionLine{"last line", 7103, "0 0 0 0 0 0 1 1"}),
    PrintedName());

TEST(ProfileSetFile, CutInsideBlock5ChangesNothing) {
    auto written = std::make_unique<ModelStore>();
    fillModel(*written, 0, 0, 0, 0, 0);
    TextWriter out;
    ProfileSection::write(*written, out);
    const std::vector<std::string> lines = linesOf(out.str());
    // This is 1010 lines: five whole blocks and 50 lines of block 5. The last line kept is number
    // 1010 counted from 1, which is the number the message must name.
    const size_t kept = 192 * 5 + 50;
    const std::string path = makeTempDir("cut") + "/cut.txt";
    writeRaw(QString::fromStdString(path), QByteArray::fromStdString(joinLines(lines, 0, kept)));

    auto store = std::make_unique<ModelStore>();
    fillModel(*store, 1, 2, 3, 0, 0);
    // Filled with the same arguments as the store being loaded into, this twin stands for the
    // state before the failed load. Even a partly applied section would make the two differ.
    auto before = std::make_unique<ModelStore>();
    fillModel(*before, 1, 2, 3, 0, 0);
    FakeMessages messages;
    EXPECT_EQ(LoadProfileSetFile(*store, path, messages), FileOutcome::Failed);
    EXPECT_TRUE(sameModel(*store, *before));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Could not read " + path + ": the file ends at line " + std::to_string(kept));
}
