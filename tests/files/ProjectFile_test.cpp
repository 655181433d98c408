/*
 * Checks how a whole model is written to a project file and read back, in the joined form and in
 * the quick save form. The text holds the counts and faces of both parts, then the points of both
 * parts, then the 7104 profile lines and last the materials; many expected positions below are
 * sums over that order. Most tests build a store, turn it into text, sometimes edit the lines, put
 * the result in a temporary folder and load it into a differently filled store. Failed loads must
 * leave the target store unchanged and show exactly one message.
 */
#include "files/ProjectFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "core/FileRules.h"
#include "core/ProgramFolder.h"
#include "files/ModelFiles.h"
#include "support/CaseNames.h"
#include "support/FakePlatform.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

namespace {

// Gives a model at its defaults, which hold no faces or points. Tests that need records raise the
// counts themselves.
std::unique_ptr<ModelStore> startUpModel() {
    auto store = std::make_unique<ModelStore>();
    Random rng;
    applyModelDefaults(*store, rng);
    return store;
}

// The counts go part by part, faces before points. Equal arguments must give equal models, because
// several tests call this twice and use the second result as the untouched or expected copy.
std::unique_ptr<ModelStore> filledModel(int salt, int faces0, int points0, int faces1, int points1) {
    auto store = std::make_unique<ModelStore>();
    fillModel(*store, salt, faces0, points0, faces1, points1);
    return store;
}

// Produces the file's text in memory. The quick save test compares it with the bytes on disk, so
// it can stand in for a saved file.
std::string projectText(const ModelStore& store, LineForm form = LineForm::Joined) {
    TextWriter out;
    ProjectFile::write(store, out, form);
    return out.str();
}

class ProjectFileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return dir + "/" + name; }
    // Hands the text over as raw bytes. The round trips with LF or CR line ends depend on those
    // ends reaching the disk as given.
    void put(const std::string& name, const std::string& text) const {
        writeRaw(QString::fromStdString(path(name)), QByteArray::fromStdString(text));
    }
    // GoogleTest builds a new fixture object for each test, so each one starts with its own folder
    // value and an empty message list.
    const std::string dir = makeTempDir("project");
    FakeMessages messages;
};

}  // namespace

TEST_F(ProjectFileTest, PartsAreWrittenFaceByFaceThenPointByPoint) {
    auto store = startUpModel();
    PartHeader& h = store->header(0);
    h.maxpoints = 3;
    h.minpoints = 0;
    h.maxfaces = 1;
    h.minfaces = 1;
    h.PtsPerLayerMinus1 = 12;
    FaceRecord& f = store->face(0, 1);
    // Corner coordinates are rounded to two decimals on writing: 0.375 becomes 0.38, 7.777 becomes
    // 7.78, and -0.005 must come out as "0" without a minus sign.
    const double corners[9] = {0.125, 0.375, -0.125, 1, 2, 3, 1234.5, -0.005, 7.777};
    std::copy(corners, corners + 9, f.CornerCoords);
    f.corner1pt = 1;
    f.corner2pt = 2;
    f.corner3pt = 30000;
    f.group = 5;
    f.OnFlag = 0;
    store->point(0, 1) = PointRecord{0.125, 0.375, -2.5, 1, 0.4567, 0.5};
    store->point(0, 2) = PointRecord{1, 2, 3, 1, -0.25, 0.123456789012345};
    store->point(0, 3) = PointRecord{100.005, 0, 0, 1, 1, 1};
    // The point's own OnFlag stays 1 while its selection is 0. The expected line "1 2 3 0 ..."
    // shows that the fourth item is taken from the selection.
    store->selection(0, 2) = 0;
    store->header(1).maxpoints = 0;
    store->header(1).maxfaces = 0;

    const std::vector<std::string> lines = linesOf(projectText(*store));
    // A print zone is 14 columns wide and a number starts with a blank or a minus sign. After " 3"
    // in columns 1 and 2, 13 blanks fill columns 3 to 15, and the second number's digit lands in
    // column 16.
    const std::string gap(13, ' ');  // from after the first item to the second zone's number
    const std::vector<std::string> expected = {
        " 3" + gap + "0 ",  // count line: maxpoints, minpoints in print zones
        " 1" + gap + "1 ",  // maxfaces, minfaces
        "0.12 0.38 -0.12",
        "1 2 3",
        "1234.5 0 7.78",
        "1 2 30000 5 0",
        " 0" + gap + "1 ",
        " 0" + gap + "1 ",  // part 1: no points, no faces
        " 12 ",             // part 0's points per layer, then its points
        "0.12 0.38 -2.5 1 0.4567 0.5",
        "1 2 3 0 -0.25 0.123456789012345",
        "100 0 0 1 1 1",
        " 31 "};  // part 1
    // Must hold before the loop and the lookup at expected.size() index into lines.
    ASSERT_GT(lines.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(lines[k], expected[k]) << "line " << k + 1;
    // The one face adds 4 lines and the three points add one line each to the 8135 lines of a
    // model without either.
    EXPECT_EQ(lines.size(), 8135u + 4 + 3);
    EXPECT_EQ(lines[expected.size()], "0 0 0") << "the profile section follows";
    EXPECT_EQ(lines[8135 + 7 - 25], " 0.25 ") << "material 40 starts 25 lines before the end";
    EXPECT_EQ(lines.back(), "bone_40");
}

TEST_F(ProjectFileTest, AModelWithoutFacesAndPointsTakes8135Lines) {
    auto store = startUpModel();
    // The sum is 4 count lines, 2 points-per-layer lines, 7104 profile lines and 41 materials of
    // 25 lines: 4 + 2 + 7104 + 1025 = 8135.
    EXPECT_EQ(linesOf(projectText(*store)).size(), 8135u);
    EXPECT_EQ(EmptyProjectLines, 8135);
}

TEST_F(ProjectFileTest, ProfileSetFileIsSection3LineForLine) {
    auto store = filledModel(0, 4, 7, 2, 3);
    const std::vector<std::string> project = linesOf(projectText(*store));
    TextWriter section;
    ProfileSection::write(*store, section);
    // Counts the lines before the profiles: two count lines for each part, 4 lines for each of the
    // 4 and 2 faces, then for each part one points-per-layer line and its 7 or 3 points. That
    // makes 40.
    const size_t start = 2 + 2 + 4 * 4 + 2 * 4 + 1 + 7 + 1 + 3;
    EXPECT_EQ(joinLines(project, start, start + 7104), section.str());
}

TEST_F(ProjectFileTest, QuickSaveDiffersOnlyInTheSecondLineOfEveryProfileEntry) {
    auto store = filledModel(0, 4, 7, 2, 3);
    const std::vector<std::string> project = linesOf(projectText(*store));
    const std::vector<std::string> quick = linesOf(projectText(*store, LineForm::QuickSave));
    ASSERT_EQ(quick.size(), project.size());
    const size_t section = 2 + 2 + 4 * 4 + 2 * 4 + 1 + 7 + 1 + 3;
    size_t differing = 0;
    for (size_t k = 0; k < project.size(); ++k) {
        // Picks the second line of a five-line entry, past the 7 header lines of its block: offset
        // 8 gives (8 - 7) % 5 = 1. The test for k >= section must come first, since the unsigned
        // difference would wrap around below it.
        const bool entryLine2 = k >= section && k < section + 7104 && (k - section) % 192 >= 7 &&
                                ((k - section) % 192 - 7) % 5 == 1;
        if (!entryLine2) {
            EXPECT_EQ(quick[k], project[k]) << "line " << k + 1;
            continue;
        }
        ++differing;
        // The items are compared as numbers because the spacing differs between the forms. The
        // nine reads followed by atEnd also show that the quick save line has no extra item.
        ItemReader a(std::string_view(project[k])), b(std::string_view(quick[k]));
        for (int n = 0; n < 9; ++n) EXPECT_EQ(b.number(), a.number()) << "line " << k + 1;
        EXPECT_TRUE(b.atEnd()) << "line " << k + 1;
        // Each item starts at a print zone (columns 1, 15, 29 ...) with its blank or minus sign.
        const std::string& z = quick[k];
        // An item begins where a nonblank follows a blank. A minus sign sits on the zone's first
        // column itself, while a digit comes one column after it, hence c or c - 1. Starting at 1
        // keeps z[c - 1] inside the string.
        for (size_t c = 1; c < z.size(); ++c) {
            if (z[c] != ' ' && z[c - 1] == ' ') {
                EXPECT_EQ((z[c] == '-' ? c : c - 1) % 14, 0u) << z;
            }
        }
    }
    // One line for each of the 37 entries in each of the 37 blocks, 1369 in all. This guards
    // against a condition that picks too few lines and lets the loop pass.
    EXPECT_EQ(differing, 37u * 37u);
    EXPECT_EQ(quick[section + 8].substr(0, 27), " 3.123456789   4.123456789 ") << "zones of 14 columns";
}

namespace {

struct Form {
    const char* name;
    LineForm form;
    std::string (*lineEnds)(std::string crlf);  // rewrites the line ends of the written file
};

void PrintTo(const Form& f, std::ostream* os) { *os << f.name; }

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, because find would then match at each
// position and the loop would not end.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t k = s.find(from); k != std::string::npos; k = s.find(from, k + to.size()))
        s.replace(k, from.size(), to);
    return s;
}

// The fixture already derives from Test, so only the parameter interface is added here. TEST_P
// needs both.
class ProjectRoundTrip : public ProjectFileTest, public ::testing::WithParamInterface<Form> {};

}  // namespace

TEST_P(ProjectRoundTrip, ReadsBackEveryFieldTheFileHolds) {
    auto written = filledModel(0, 6, 9, 4, 5);
    written->material(3).GroupName = "";
    put("model.prj", GetParam().lineEnds(projectText(*written, GetParam().form)));

    // The store it is read into holds larger parts: records above the new counts keep their contents.
    auto read = filledModel(1, 8, 12, 5, 7);
    // Starts as a copy of the store being read into, and then takes over only what the file
    // carries. Whatever is not copied below, such as face 7 of part 0, must therefore keep its old
    // contents after the load.
    auto expected = filledModel(1, 8, 12, 5, 7);
    for (int s = 0; s < 2; ++s) {
        const PartHeader& w = written->header(s);
        PartHeader& e = expected->header(s);
        // Just these five header fields are taken over. The rest of the part header has to stay as
        // the target store had it.
        e.maxfaces = w.maxfaces;
        e.minfaces = w.minfaces;
        e.maxpoints = w.maxpoints;
        e.minpoints = w.minpoints;
        e.PtsPerLayerMinus1 = w.PtsPerLayerMinus1;
        for (int f = 1; f <= w.maxfaces; ++f) {
            FaceRecord& r = expected->face(s, f);
            const FaceRecord& src = written->face(s, f);
            std::copy(src.CornerCoords, src.CornerCoords + 9, r.CornerCoords);
            r.corner1pt = src.corner1pt;
            r.corner2pt = src.corner2pt;
            r.corner3pt = src.corner3pt;
            r.group = src.group;
            r.OnFlag = src.OnFlag;  // UvCorner1..3 are not in the file
        }
        for (int i = 1; i <= w.maxpoints; ++i) {
            PointRecord& p = expected->point(s, i);
            const PointRecord& src = written->point(s, i);
            p.X = src.X;
            p.Y = src.Y;
            p.Z = src.Z;
            p.U = src.U;
            p.V = src.V;  // OnFlag is not in the file: the file carries the selection instead
            expected->selection(s, i) = written->selection(s, i);
        }
    }
    for (int j = 0; j <= MaxProfileNumber; ++j) {
        // Profile headers, profile points and materials are copied as whole records, so the
        // comparison demands that the file restores all of their fields.
        expected->profileHeader(j) = written->profileHeader(j);
        for (int k = 0; k <= MaxProfilePoint; ++k) expected->profilePoint(k, j) = written->profilePoint(k, j);
    }
    for (int m = 0; m <= MaxUserMaterial; ++m) expected->material(m) = written->material(m);

    EXPECT_EQ(LoadProjectFile(*read, path("model.prj"), messages), FileOutcome::Done);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(sameModel(*read, *expected));
    EXPECT_EQ(read->material(3).GroupName, "");
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ProjectRoundTrip,
    ::testing::Values(Form{"project CR LF", LineForm::Joined, [](std::string s) { return s; }},
                      Form{"quick save CR LF", LineForm::QuickSave, [](std::string s) { return s; }},
                      Form{"project LF", LineForm::Joined,
                           [](std::string s) { return replaceAll(std::move(s), "\r\n", "\n"); }},
                      Form{"quick save LF", LineForm::QuickSave,
                           [](std::string s) { return replaceAll(std::move(s), "\r\n", "\n"); }},
                      Form{"project CR", LineForm::Joined,
                           [](std::string s) { return replaceAll(std::move(s), "\r\n", "\r"); }}),
    PrintedName());

TEST_F(ProjectFileTest, SavingRoundsCoordinatesOnlyAndOpeningKeepsWhatWasRead) {
    auto store = startUpModel();
    store->header(0).maxpoints = 2;
    // As a double, 2.675 lies slightly below the tie, yet 2.68 is expected. Rounding must
    // therefore treat it as the decimal 2.675 and go to the even neighbour. U and V are not
    // rounded.
    store->point(0, 1) = PointRecord{0.125, 0.375, 2.675, 1, 0.4567, 0.333333333333333};
    store->point(0, 2) = PointRecord{-1.005, 0, 0, 1, 0, 0};
    store->profilePoint(3, 2).X = 2.125;
    // An angle is not a coordinate and must keep its four significant digits, while the X set just
    // above is rounded to 2.12.
    store->profilePoint(3, 2).AngleY = 0.0001234;
    store->material(5).Tf[0] = 0.2;
    store->material(5).Tf[1] = 0.4;
    store->material(5).Tf[2] = 0.6;
    ASSERT_EQ(SaveProjectFile(*store, path("r.prj"), messages), FileOutcome::Done);
    auto read = startUpModel();
    ASSERT_EQ(LoadProjectFile(*read, path("r.prj"), messages), FileOutcome::Done);
    EXPECT_EQ(read->point(0, 1).X, 0.12);
    EXPECT_EQ(read->point(0, 1).Y, 0.38);
    EXPECT_EQ(read->point(0, 1).Z, 2.68);
    EXPECT_EQ(read->point(0, 1).U, 0.4567);
    EXPECT_EQ(read->point(0, 1).V, 0.333333333333333);
    EXPECT_EQ(read->point(0, 2).X, -1);
    EXPECT_EQ(read->profilePoint(3, 2).X, 2.12);
    EXPECT_EQ(read->profilePoint(3, 2).AngleY, 0.0001234);
    EXPECT_EQ(read->material(5).Tf[0], 0.2);
    EXPECT_EQ(read->material(5).Tf[1], 0.4);
    EXPECT_EQ(read->material(5).Tf[2], 0.6);
}

TEST_F(ProjectFileTest, LinesAfterTheLastNameAreIgnored) {
    auto written = filledModel(0, 2, 3, 1, 1);
    // The extra lines include text and bare commas that could not be read as numbers, so a load
    // that went on past the last name would fail.
    put("extra.prj", projectText(*written) + "more lines\r\n1 2 3\r\n,,,\r\n");
    auto read = startUpModel();
    EXPECT_EQ(LoadProjectFile(*read, path("extra.prj"), messages), FileOutcome::Done);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(read->material(40).GroupName, "material 40");
    // The models are compared through their text, because UV corners and point flags are not in
    // the file and may differ between the two stores.
    EXPECT_EQ(projectText(*read), projectText(*written));
}

TEST_F(ProjectFileTest, ANegativePartCountReadsAsNoRecords) {
    auto written = filledModel(0, 2, 3, 1, 2);
    std::vector<std::string> lines = linesOf(projectText(*written));
    // Part 1's counts start after part 0's 2 count lines and 2 faces; give it -3 points and -1 face
    // and drop its one face; drop its points as well.
    const size_t part1 = 2 + 2 * 4;
    lines[part1] = " -3           0 ";
    lines[part1 + 1] = "-1             0 ";
    lines.erase(lines.begin() + static_cast<long>(part1 + 2), lines.begin() + static_cast<long>(part1 + 6));
    // Computed for the list after the face was erased: index 16 is part 1's points-per-layer line.
    // That line stays, and the two points behind it go.
    const size_t points1 = part1 + 2 + 1 + 3;  // part 0's points-per-layer line and its 3 points
    lines.erase(lines.begin() + static_cast<long>(points1 + 1),
                lines.begin() + static_cast<long>(points1 + 3));
    put("negative.prj", joinLines(lines, 0, lines.size()));

    auto read = filledModel(1, 4, 4, 4, 4);
    ASSERT_EQ(LoadProjectFile(*read, path("negative.prj"), messages), FileOutcome::Done)
        << messages.shown.at(0).text;
    // The stored counts become 0 and not -3 and -1, so later loops over the records see an empty
    // part.
    EXPECT_EQ(read->header(1).maxpoints, 0);
    EXPECT_EQ(read->header(1).maxfaces, 0);
    EXPECT_EQ(read->header(0).maxfaces, 2);
    EXPECT_EQ(read->face(1, 1).corner1pt, filledModel(1, 4, 4, 4, 4)->face(1, 1).corner1pt) << "untouched";
    EXPECT_EQ(read->material(40).GroupName, "material 40");
}

namespace {

struct BadFile {
    const char* what;
    // Makes the file from the lines of a written project (parts 0 and 1: 3 faces and 4 points each).
    std::string (*make)(std::vector<std::string> lines);
    // The reason in the read message, or "" for the capacity message.
    const char* reason;
};

void PrintTo(const BadFile& f, std::ostream* os) { *os << f.what; }

// Where things stand in the written project, as line indices from 0 (the messages count from 1).
constexpr size_t kFaceCount = 1;                  // part 0's maxfaces, minfaces
constexpr size_t kFirstCornerNumbers = 2 + 3;     // face 1 of part 0: corner numbers, group, on flag
constexpr size_t kPointsStart = 2 * (2 + 3 * 4);  // part 0's points-per-layer line: index 28
// Each part adds its points-per-layer line and 4 points to the 28 lines before: 28 + 2 * 5 = 38.
constexpr size_t kProfileStart = kPointsStart + 2 * (1 + 4);  // index 38

class ProjectBadFileTest : public ProjectFileTest, public ::testing::WithParamInterface<BadFile> {};

}  // namespace

// The target differs from the file in salt and in its counts, so a load that applied some parts
// before it met the fault would show up in the comparison.
TEST_P(ProjectBadFileTest, ChangesNothingAndSaysWhy) {
    auto written = filledModel(0, 3, 4, 3, 4);
    put("bad.prj", GetParam().make(linesOf(projectText(*written))));
    auto store = filledModel(1, 5, 6, 2, 2);
    auto before = filledModel(1, 5, 6, 2, 2);

    EXPECT_EQ(LoadProjectFile(*store, path("bad.prj"), messages), FileOutcome::Failed);
    EXPECT_TRUE(sameModel(*store, *before));
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string reason = GetParam().reason;
    EXPECT_EQ(messages.shown[0].text, reason.empty() ? TooLargeMessage(path("bad.prj"))
                                                     : ReadFailureMessage(path("bad.prj"), reason));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProjectBadFileTest,
    ::testing::Values(BadFile{"cut inside block 5",
                              [](std::vector<std::string> l) {
                                  // Keeps 38 + 960 + 100 = 1098 lines, and the message names the
                                  // last line that is there.
                                  return joinLines(l, 0, kProfileStart + 192 * 5 + 100);
                              },
                              "the file ends at line 1098"},
                      BadFile{"cut inside the points",
                              [](std::vector<std::string> l) { return joinLines(l, 0, kPointsStart + 3); },
                              "the file ends at line 31"},
                      BadFile{"cut before the last name",
                              [](std::vector<std::string> l) { return joinLines(l, 0, l.size() - 1); },
                              "the file ends at line 8166"},
                      BadFile{"an item that is no number",
                              [](std::vector<std::string> l) {
                                  l[kPointsStart + 2] = "1 2 three 1 0 0";
                                  return joinLines(l, 0, l.size());
                              },
                              "line 31 is not a number"},
                      BadFile{"a group beyond 16 bits",
                              [](std::vector<std::string> l) {
                                  l[kFirstCornerNumbers] = "1 2 3 40000 1";
                                  return joinLines(l, 0, l.size());
                              },
                              "line 6 holds a number outside its field's range"},
                      BadFile{"a profile count beyond 16 bits",
                              [](std::vector<std::string> l) {
                                  l[kProfileStart + 192 * 1 + 7] = "0 0 0 0 32768";
                                  return joinLines(l, 0, l.size());
                              },
                              "line 238 holds a number outside its field's range"},
                      BadFile{"8000 faces",
                              [](std::vector<std::string> l) {
                                  // The file still holds only 3 faces. The capacity message is
                                  // expected, so the count itself has to be refused and not the
                                  // records that fail to follow.
                                  l[kFaceCount] = " 8000          1 ";
                                  return joinLines(l, 0, l.size());
                              },
                              ""},
                      BadFile{"23001 points in part 1",
                              [](std::vector<std::string> l) {
                                  // Index 14 follows part 0's two count lines and three faces, so
                                  // it is the line with part 1's point count.
                                  l[2 + 3 * 4] = " 23001         1 ";
                                  return joinLines(l, 0, l.size());
                              },
                              ""},
                      BadFile{"an empty file", [](std::vector<std::string>) { return std::string(); },
                              "the file is empty"}),
    PrintedName());

TEST_F(ProjectFileTest, AMissingFileChangesNothing) {
    auto store = filledModel(1, 2, 2, 2, 2);
    auto before = filledModel(1, 2, 2, 2, 2);
    EXPECT_EQ(LoadProjectFile(*store, path("none.prj"), messages), FileOutcome::Failed);
    EXPECT_TRUE(sameModel(*store, *before));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, ReadFailureMessage(path("none.prj"), "file not found"));

    // Emptied so that the last check sees only what the second load shows.
    messages.shown.clear();
    EXPECT_EQ(LoadProjectFile(*store, "", messages), FileOutcome::Cancelled);
    EXPECT_TRUE(messages.shown.empty());
}

namespace {

struct SaveName {
    const char* what;
    // A function and not a plain string, because the test cases are registered before a fixture
    // exists and its temporary folder is known only when the test runs.
    std::string (*name)(const std::string& dir);
    FileOutcome outcome;
    const char* reason;  // the write message's reason; nullptr: any; "" no message at all
};

void PrintTo(const SaveName& c, std::ostream* os) { *os << c.what; }

class ProjectSaveNameTest : public ProjectFileTest, public ::testing::WithParamInterface<SaveName> {};

}  // namespace

TEST_P(ProjectSaveNameTest, RefusedNamesShowTheWriteMessageOnce) {
    auto store = filledModel(0, 2, 2, 2, 2);
    // Serves as the regular file that one case tries to use as a folder. Its contents are compared
    // at the end to show that a refused save did not touch it.
    put("plain.txt", "a regular file\r\n");
    QDir().mkpath(QString::fromStdString(path("folder")));
    const std::string name = GetParam().name(dir);
    EXPECT_EQ(SaveProjectFile(*store, name, messages), GetParam().outcome);
    // The pointer is tested first because building a std::string from a null pointer is undefined.
    if (GetParam().reason && std::string(GetParam().reason).empty()) {
        EXPECT_TRUE(messages.shown.empty());
        return;
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string prefix = "Could not write " + name + ": ";
    EXPECT_EQ(messages.shown[0].text.substr(0, prefix.size()), prefix);
    // With a null reason only the prefix above is checked, and the wording after it is left open.
    if (GetParam().reason) {
        EXPECT_EQ(messages.shown[0].text, prefix + GetParam().reason);
    }
    EXPECT_EQ(contentsOf(QString::fromStdString(path("plain.txt"))), "a regular file\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProjectSaveNameTest,
    ::testing::Values(
        SaveName{"below a regular file", [](const std::string& d) { return d + "/plain.txt/model.prj"; },
                 FileOutcome::Failed, nullptr},
        SaveName{"a wildcard", [](const std::string& d) { return d + "/*.prj"; }, FileOutcome::Failed,
                 "not a file name"},
        SaveName{"a question mark", [](const std::string& d) { return d + "/model?.prj"; },
                 FileOutcome::Failed, "not a file name"},
        SaveName{"a folder", [](const std::string& d) { return d + "/folder"; }, FileOutcome::Failed,
                 "not a file name"},
        SaveName{"empty", [](const std::string&) { return std::string(); }, FileOutcome::Cancelled, ""},
        SaveName{"a new file", [](const std::string& d) { return d + "/new.prj"; }, FileOutcome::Done, ""}),
    PrintedName());

TEST_F(ProjectFileTest, QuickSaveLivesInTheProgramFolder) {
    // The quick save goes into the program folder, which need not exist yet when the test starts.
    ASSERT_TRUE(QDir().mkpath(ProgramFolder()));
    auto written = filledModel(0, 3, 5, 1, 2);
    ASSERT_EQ(SaveQuickSave(*written, messages), FileOutcome::Done);
    EXPECT_EQ(QuickSavePath(), ProgramPath("qsave.txt"));
    EXPECT_EQ(contentsOf(QuickSavePath()).toStdString(), projectText(*written, LineForm::QuickSave));

    auto read = startUpModel();
    ASSERT_EQ(LoadQuickSave(*read, messages), FileOutcome::Done);
    // Both stores are written in the joined form here, so this compares the contents and not the
    // spacing of the quick save.
    EXPECT_EQ(projectText(*read), projectText(*written));
    EXPECT_TRUE(messages.shown.empty());
}
