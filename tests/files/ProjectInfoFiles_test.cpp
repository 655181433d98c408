// The project window's info files: the face-distance listing, the profile coordinates written whole
// or per grid cell, and the two read-only layouts, each read whole before the model changes.
#include "files/ProjectInfoFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "support/FakePlatform.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

namespace {

// Shared ground for the info file tests: a store with a recognisable value in each profile point,
// a folder, and a message list. The load helpers first read into a staging object and then apply
// it to the store.
class ProjectInfoFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<ModelStore>();
        // Profile point (k, j) at (k + j / 100 + 0.004, -k, j * 1.5), distinct and with a third decimal.
        for (int k = 0; k <= MaxProfilePoint; ++k)
            for (int j = 0; j <= MaxProfileNumber; ++j) {
                // Point 2 of profile 3 gets X 2.034, Y -2 and Z 4.5. The last 0.004 disappears
                // when X is rounded to two decimals, which tells the rounded listings from the
                // unrounded ones.
                ProfilePoint& p = store->profilePoint(k, j);
                p.X = k + j / 100.0 + 0.004;
                p.Y = -k;
                p.Z = j * 1.5;
            }
    }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    std::string put(const std::string& name, const std::string& text) const {
        writeRaw(QString::fromStdString(path(name)), QByteArray::fromStdString(text));
        return path(name);
    }
    // Builds the line a rounded listing should contain for one point, so the tests can state which
    // points are expected and in which order without spelling out the numbers.
    std::string roundedLine(int k, int j) const {
        const ProfilePoint& p = store->profilePoint(k, j);
        return ZonedNumbers({RoundHalfEven(p.X, 2), RoundHalfEven(p.Y, 2), RoundHalfEven(p.Z, 2)});
    }
    FileOutcome loadXyz(const std::string& name) {
        // The first callback fills this object and the second copies it into the store. A read
        // that fails part way has then touched only the staged copy. Both callbacks hold
        // references, so the object has to live until LoadItemsFile returns.
        auto staged = std::make_unique<ProfileCoordinates>();
        return LoadItemsFile(
            name, messages, [&](ItemReader& in) { staged->readXyz(in); }, [&] { staged->applyTo(*store); });
    }
    FileOutcome loadSeparateFaces(const std::string& name) {
        // Uses the same two steps as loadXyz, with a staging object that also changes faces of
        // part 0 when it is applied.
        auto staged = std::make_unique<SeparateFaceGroups>();
        return LoadItemsFile(
            name, messages, [&](ItemReader& in) { staged->read(in); }, [&] { staged->applyTo(*store); });
    }

    std::unique_ptr<ModelStore> store;
    const std::string dir = makeTempDir("projectinfo");
    FakeMessages messages;
};

// The value a number item in a file shows (at most 15 significant digits).
double shown(double v) { return Val(NumberText(v)); }

TEST_F(ProjectInfoFilesTest, ProfileCoordinatesComeBackAsTheirFileShowsThem) {
    // Values with many digits or a small exponent show that this file is written without rounding
    // to two decimals.
    store->profilePoint(36, 36).X = -1234.5678901234;
    store->profilePoint(0, 5).Y = 1e-7;
    const std::string name = path("xyz.txt");
    ASSERT_EQ(SaveLinesFile(name, messages, [&](TextWriter& out) { WriteProfileXyz(*store, out); }),
              FileOutcome::Done);
    const std::vector<std::string> lines = linesOf(contentsOf(QString::fromStdString(name)).toStdString());
    // One line for each of the 37 points of the 37 profiles. The second line belongs to point 0 of
    // profile 1, whose X is 0.014.
    ASSERT_EQ(lines.size(), 1369u);
    EXPECT_EQ(lines[1], ZonedNumbers({store->profilePoint(0, 1).X, 0.0, 1.5})) << "j runs inside k";

    std::vector<ProfilePoint> original;
    for (int k = 0; k <= MaxProfilePoint; ++k)
        for (int j = 0; j <= MaxProfileNumber; ++j) {
            original.push_back(store->profilePoint(k, j));
            // Clearing each point after it is saved means the values checked below can only have
            // come from the file.
            store->profilePoint(k, j) = ProfilePoint{};
        }
    ASSERT_EQ(loadXyz(name), FileOutcome::Done);
    size_t i = 0;
    for (int k = 0; k <= MaxProfilePoint; ++k)
        for (int j = 0; j <= MaxProfileNumber; ++j, ++i) {
            SCOPED_TRACE(testing::Message() << "point " << k << " of profile " << j);
            // The sums built in SetUp may carry binary noise beyond 15 digits, which the file does
            // not keep. The expected value therefore takes the same way through text.
            EXPECT_EQ(store->profilePoint(k, j).X, shown(original[i].X));
            EXPECT_EQ(store->profilePoint(k, j).Y, shown(original[i].Y));
            EXPECT_EQ(store->profilePoint(k, j).Z, shown(original[i].Z));
        }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProjectInfoFilesTest, ATruncatedCoordinateFileChangesNoProfileAndShowsOneMessage) {
    TextWriter out;
    WriteProfileXyz(*store, out);
    const std::string text = out.str();
    const std::string name = put("cut.txt", text.substr(0, text.size() / 2));
    for (int k = 0; k <= MaxProfilePoint; ++k)
        for (int j = 0; j <= MaxProfileNumber; ++j) store->profilePoint(k, j).X += 1000;
    const double first = store->profilePoint(0, 0).X, last = store->profilePoint(36, 36).X;

    EXPECT_EQ(loadXyz(name), FileOutcome::Failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    // A search from the end that may only match at position 0 tests whether the text begins with
    // the prefix.
    EXPECT_EQ(messages.shown[0].text.rfind("Could not read " + name + ": ", 0), 0u) << messages.shown[0].text;
    EXPECT_EQ(store->profilePoint(0, 0).X, first);
    EXPECT_EQ(store->profilePoint(36, 36).X, last);
}

TEST_F(ProjectInfoFilesTest, QuadCornersListTheTwoTrianglesOfEachCellInGridOrder) {
    TextWriter out;
    // The spans name grid points with both ends included, so 0 to 2 spans two cells each way. Four
    // cells with six corners each give 24 lines.
    WriteProfileQuadCorners(*store, {0, 2}, {0, 2}, out);
    const std::vector<std::string> lines = linesOf(out.str());
    ASSERT_EQ(lines.size(), 24u);
    const int cells[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int c = 0; c < 4; ++c) {
        const int k = cells[c][0], j = cells[c][1];
        SCOPED_TRACE(testing::Message() << "cell " << k << "," << j);
        // The triangles are (k, j), (k, j+1), (k+1, j) and (k, j+1), (k+1, j+1), (k+1, j). They
        // share the diagonal, so two corners are listed twice.
        const std::string expected[6] = {roundedLine(k, j),         roundedLine(k, j + 1),
                                         roundedLine(k + 1, j),     roundedLine(k, j + 1),
                                         roundedLine(k + 1, j + 1), roundedLine(k + 1, j)};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[static_cast<size_t>(6 * c + i)], expected[i]);
    }
    EXPECT_EQ(lines[0], ZonedNumbers({0.0, 0.0, 0.0})) << "0.004 rounds to two decimals";
}

TEST_F(ProjectInfoFilesTest, QuadCornersStayInsideTheGrid) {
    struct Case {
        const char* name;
        IndexSpan layers, points;
        size_t cells;
    };
    // Spans are cut to 0 to 36 before cells are counted, and a cell needs a next point in both
    // directions. Layers 35 to 40 become 35 to 36 and points 35 to 37 become 35 to 36, which
    // leaves one cell.
    const Case cases[] = {
        {"ranges reaching 36", {35, 36}, {34, 36}, 2},
        {"ends past the grid", {35, 40}, {35, 37}, 1},
        {"starts below zero", {-2, 1}, {-1, 1}, 1},
        {"start after end", {5, 2}, {0, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextWriter out;
        WriteProfileQuadCorners(*store, c.layers, c.points, out);
        EXPECT_EQ(linesOf(out.str()).size(), 6 * c.cells);
    }
}

TEST_F(ProjectInfoFilesTest, FaceDistancesListCornersFromPointZeroOfEachProfile) {
    store->profilePoint(0, 1) = ProfilePoint{};
    store->profilePoint(0, 2) = ProfilePoint{};
    store->profilePoint(0, 3) = ProfilePoint{};
    store->profilePoint(0, 2).X = 3;
    store->profilePoint(0, 3).X = 3;
    store->profilePoint(0, 3).Y = 4.125;  // 4.125 rounds to 4.12
    store->face(0, 2) = FaceRecord{};
    // Corner numbers are looked up as profile numbers here. Point 0 of profiles 1, 2 and 3 lies at
    // (0, 0), (3, 0) and (3, 4.125), a right triangle.
    store->face(0, 2).corner1pt = 1;
    store->face(0, 2).corner2pt = 2;
    store->face(0, 2).corner3pt = 3;
    store->face(0, 3).corner1pt = 1;
    store->face(0, 3).corner2pt = 37;  // no profile: left out
    store->face(0, 3).corner3pt = 2;

    TextWriter out;
    WriteFaceDistanceListing(*store, true, {2, 3}, out);
    const std::vector<std::string> lines = linesOf(out.str());
    // One heading and six lines for face 2: the distances, a caption, three corners and a rule.
    // Face 3 adds nothing, since one corner outside the profiles leaves out the whole face.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "triangle distances  for ea face of obj  ");
    // The distances run from corner 1 to 2, 2 to 3 and 3 to 1. The last is the root of 9 +
    // 17.015625, about 5.1005, and is shown as 5.1.
    EXPECT_EQ(lines[1], " Dist. from ea corner:triangle #2  3  4.12  5.1");
    EXPECT_EQ(lines[2], " X Y Z Location in 3D space  for ea corner of triangle 2");
    EXPECT_EQ(lines[3], ZonedNumbers({0.0, 0.0, 0.0}));
    EXPECT_EQ(lines[4], ZonedNumbers({3.0, 0.0, 0.0}));
    EXPECT_EQ(lines[5], ZonedNumbers({3.0, 4.12, 0.0}));
    EXPECT_EQ(lines[6], " " + std::string(71, '\'') + " ");
    EXPECT_EQ(lines[6].size(), 73u);
}

TEST_F(ProjectInfoFilesTest, FaceDistancesWithAnEmptyRangeOrTheBoxUncheckedWriteLittle) {
    TextWriter reversed;
    WriteFaceDistanceListing(*store, true, {5, 4}, reversed);
    // A reversed range still writes the heading, whereas the unchecked box below writes nothing at
    // all.
    EXPECT_EQ(reversed.str(), "triangle distances  for ea face of obj  \r\n");
    TextWriter unchecked;
    WriteFaceDistanceListing(*store, false, {1, 4}, unchecked);
    EXPECT_EQ(unchecked.str(), "");
    TextWriter beyond;  // faces past 7700 are not looked at
    WriteFaceDistanceListing(*store, true, {7701, 30000}, beyond);
    EXPECT_EQ(linesOf(beyond.str()).size(), 1u);
}

// Makes a file of one heading and then six lines for each group: two text lines, three corners and
// an end line. Corner c of group g has X 3g + c and Y the negative of it, so group 11 ends with 36
// and -36.
std::string separateFacesText(int groups) {
    std::ostringstream s;
    s << "heading\r\n";
    for (int g = 0; g < groups; ++g) {
        s << "group " << g << "\r\ncorners\r\n";
        for (int c = 1; c <= 3; ++c) s << (3 * g + c) << ", " << -(3 * g + c) << ", 0.5\r\n";
        s << "end\r\n";
    }
    return s.str();
}

TEST_F(ProjectInfoFilesTest, TwelveSeparateFaceGroupsFillProfilesOneToThirtySix) {
    // These two values mark the end of the renumbered faces: the one on face 6000 must be
    // overwritten and the one on face 6001 must stay.
    store->face(0, 6000).corner1pt = 1;
    store->face(0, 6001).corner1pt = 99;
    // The blank lines at the end must not be taken for the start of a thirteenth group.
    ASSERT_EQ(loadSeparateFaces(put("sep.txt", separateFacesText(12) + "\r\n\r\n")), FileOutcome::Done);
    EXPECT_TRUE(messages.shown.empty());
    for (int j = 1; j <= 36; ++j) {
        EXPECT_EQ(store->profilePoint(0, j).X, j);
        EXPECT_EQ(store->profilePoint(0, j).Y, -j);
        EXPECT_EQ(store->profilePoint(1, j).X, 1 + j / 100.0 + 0.004) << "only point 0 changes";
    }
    EXPECT_EQ(store->profilePoint(0, 0).X, 0.004);
    EXPECT_EQ(store->face(0, 1).corner1pt, 1);
    EXPECT_EQ(store->face(0, 1).corner3pt, 3);
    // Face f gets the corners 3f - 2, 3f - 1 and 3f, so face 6000 holds 17998 to 18000.
    EXPECT_EQ(store->face(0, 6000).corner1pt, 17998);
    EXPECT_EQ(store->face(0, 6000).corner3pt, 18000);
    EXPECT_EQ(store->face(0, 6001).corner1pt, 99);
}

TEST_F(ProjectInfoFilesTest, SeparateFaceFilesThatCannotBeReadWholeChangeNothing) {
    struct Case {
        const char* name;
        std::string text;
        bool tooLarge;
    };
    // Thirteen groups would need profiles up to 39, but the last is 36. Cutting 20 characters
    // removes the end line, corner 9 and the tail of corner 8, which leaves the third group
    // incomplete.
    const Case cases[] = {
        {"thirteen groups", separateFacesText(13), true},
        {"a group cut short", separateFacesText(3).substr(0, separateFacesText(3).size() - 20), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        // Set again for each case, so an earlier case cannot hide a change to the faces. The
        // profile side is checked through profile 1, whose point 0 starts with X 0.014.
        store->face(0, 1).corner1pt = 500;
        const std::string name = put("bad.txt", c.text);
        EXPECT_EQ(loadSeparateFaces(name), FileOutcome::Failed);
        ASSERT_EQ(messages.shown.size(), 1u);
        if (c.tooLarge)
            EXPECT_EQ(messages.shown[0].text, TooLargeMessage(name));
        else
            EXPECT_EQ(messages.shown[0].text.rfind("Could not read ", 0), 0u);
        EXPECT_EQ(store->face(0, 1).corner1pt, 500);
        EXPECT_EQ(store->profilePoint(0, 1).X, 0.014);
    }
}

TEST_F(ProjectInfoFilesTest, ObjectInfoLayoutFillsEveryProfilePoint) {
    std::ostringstream s;
    // The reader has to skip two title lines, two lines before and one line after each point, and
    // three more after each run of 37 points. Miscounting any of these would put text where a
    // number is expected.
    s << "title\r\nsub\r\n";
    for (int k = 0; k <= 36; ++k) {
        for (int j = 0; j <= 36; ++j)
            s << "pt\r\nlabel\r\n" << k << " " << j << " " << -k * j << "\r\nend\r\n";
        s << "a\r\nb\r\nc\r\n";
    }
    auto staged = std::make_unique<ProfileCoordinates>();
    ASSERT_EQ(LoadItemsFile(
                  put("info.txt", s.str()), messages, [&](ItemReader& in) { staged->readObjInfo(in); },
                  [&] { staged->applyTo(*store); }),
              FileOutcome::Done);
    // X holds k, Y holds j and Z their negative product, so swapped indices would show at once:
    // point 7 of profile 9 must read 7, 9 and -63.
    EXPECT_EQ(store->profilePoint(7, 9).X, 7);
    EXPECT_EQ(store->profilePoint(7, 9).Y, 9);
    EXPECT_EQ(store->profilePoint(7, 9).Z, -63);
    EXPECT_EQ(store->profilePoint(36, 36).Z, -1296);
}

}  // namespace
