// The DXF window's exports as plain writers: which faces, points and profile segments each writes and
// in which order, the entity layouts of POINT, LINE and SOLID, the subdivided triangles, the
// profile-grid faces, and an Export Tri file read back by the 3DFACE reader.
#include "exchange/DxfExports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "exchange/Face3dDxf.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"

using namespace vx;

namespace vxtest {
namespace {

// In DXF a 0 line announces the next entity. The header's last 0 therefore belongs to whatever
// follows it, and every entity ends with the 0 of its successor. That is why entities are cut from
// their name to the closing 0, and why an empty file is just header plus trailer, 8 lines.
const std::vector<std::string> kHeader = {"0", "SECTION", "2", "ENTITIES", "0"};
const std::vector<std::string> kTrailer = {"ENDSEC", "0", "EOF"};
const std::vector<std::string> kEmptyFile = {"0", "SECTION", "2", "ENTITIES", "0", "ENDSEC", "0", "EOF"};

// The entities of a file whose entities all have `size` lines, after checking its frame.
std::vector<std::vector<std::string>> entitiesOf(const std::string& text, size_t size) {
    const std::vector<std::string> l = linesOf(text);
    EXPECT_GE(l.size(), 8u);
    // The iterator arithmetic below needs at least the 5 header and 3 trailer lines; a shorter
    // text has already failed and is left here.
    if (l.size() < 8) return {};
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 5), kHeader);
    EXPECT_EQ(std::vector<std::string>(l.end() - 3, l.end()), kTrailer);
    EXPECT_EQ((l.size() - 8) % size, 0u) << "whole entities of " << size << " lines";
    std::vector<std::vector<std::string>> out;
    // Starts behind the header and stops before the trailer. An incomplete last entity is not cut
    // out, but the remainder check above has reported it.
    for (size_t at = 5; at + size <= l.size() - 3; at += size)
        out.emplace_back(l.begin() + static_cast<long>(at), l.begin() + static_cast<long>(at + size));
    return out;
}

// A 3DFACE entity in short: its layer and its three corners' x (the fixture tags faces by x).
struct FaceEntity {
    std::string layer;
    double x1, x2, x3;
    // Exact comparison of doubles is fine here, because the tagged coordinates are small whole
    // numbers that survive the trip through text.
    bool operator==(const FaceEntity& o) const {
        return layer == o.layer && x1 == o.x1 && x2 == o.x2 && x3 == o.x3;
    }
};
std::ostream& operator<<(std::ostream& os, const FaceEntity& e) {
    return os << e.layer << " " << e.x1 << " " << e.x2 << " " << e.x3;
}

std::vector<FaceEntity> faceEntities(const std::string& text, const std::string& colour = "1") {
    std::vector<FaceEntity> v;
    // Thirty lines: the name, a code and value pair each for layer and colour, four corners of
    // three pairs, and the closing 0. Values sit at even places, so the corners' x values are
    // found at 6, 12, 18 and 24.
    for (const auto& e : entitiesOf(text, 30)) {
        EXPECT_EQ(e[0], "3DFACE");
        EXPECT_EQ(e[4], colour) << "the colour line";
        EXPECT_EQ(e[24], e[18]) << "corner 4 repeats corner 3";
        v.push_back({e[2], std::stod(e[6]), std::stod(e[12]), std::stod(e[18])});
    }
    return v;
}

// Two parts: part 0 with faces 0..3 (face 0 on, as after the layered builder; face 2 off; face 3 of
// group 2), part 1 with faces 1 and 2 (groups 2 and 0). The corner copies of face f of part p have
// x = 100 p + 10 f + corner number (1..3), y = 1, z = 2.
struct DxfExportTest : StoreTest {
    // Read by write() at each call, so a test changes the fields it needs before calling.
    DxfExportSettings settings;

    void SetUp() override {
        StoreTest::SetUp();
        lay(0, {{1, 0}, {1, 0}, {0, 0}, {1, 2}});
        lay(1, {{0, 0}, {1, 2}, {1, 0}});
        // The parts differ in their lowest face number, yet the tests expect both to be written
        // from face 1 on.
        store.header(0).minfaces = 0;
        store.header(1).minfaces = 1;
        // Starts with all profiles empty, so a wireframe holds just what a test lays.
        for (int j = 0; j <= MaxProfileNumber; ++j) store.profileHeader(j).PointCount = 0;
    }
    // Faces 0..n-1 with {OnFlag, group}; maxfaces n - 1.
    void lay(int p, const std::vector<std::array<int, 2>>& faces) {
        for (size_t f = 0; f < faces.size(); ++f) {
            FaceRecord& r = store.face(p, static_cast<long>(f));
            r.OnFlag = static_cast<int16_t>(faces[f][0]);
            r.group = static_cast<int16_t>(faces[f][1]);
            for (int k = 0; k < 3; ++k) {
                // Corner 3 of face 2 in part 1 gets 100 + 20 + 3 = 123, so an x value read from a
                // file names its part, face and corner.
                r.CornerCoords[3 * k] = 100.0 * p + 10.0 * static_cast<double>(f) + k + 1;
                r.CornerCoords[3 * k + 1] = 1;
                r.CornerCoords[3 * k + 2] = 2;
            }
        }
        // Faces are laid from number 0, so the highest number is one less than their count.
        store.header(p).maxfaces = static_cast<int16_t>(faces.size() - 1);
    }
    std::string write(DxfExport command) {
        TextWriter out;
        WriteDxfExport(command, store, settings, out);
        return out.str();
    }
};

// The entity expected for face f of part p. It repeats the numbering used by lay, so the two must
// change together.
FaceEntity face(int p, int f) {
    const double x = 100.0 * p + 10.0 * f;
    return {"modelobj" + std::to_string(p), x + 1, x + 2, x + 3};
}

struct FaceCase {
    const char* name;
    DxfExport command;
    int group;
    bool allOff;
    std::vector<FaceEntity> expected;
};
std::ostream& operator<<(std::ostream& os, const FaceCase& c) { return os << c.name; }

struct FaceExports : DxfExportTest, ::testing::WithParamInterface<FaceCase> {};

// Runs once per table row. An expected list shows both which faces qualify and their order, since
// the entities are compared as a sequence.
TEST_P(FaceExports, WriteTheQualifyingFacesOfPartZeroThenPartOne) {
    const FaceCase& c = GetParam();
    settings.group = c.group;
    settings.currentPart = 1;  // the 3DFACE exports write both parts whatever part is current
    if (c.allOff) {
        ChangeAllFaceFlags(store, 0, FlagChange::Off);
        ChangeAllFaceFlags(store, 1, FlagChange::Off);
    }
    const std::string text = write(c.command);
    // Checked apart from the entities, so surplus or lacking lines show up as a plain count: 8 for
    // the frame and 30 for each face.
    EXPECT_EQ(linesOf(text).size(), 8 + 30 * c.expected.size());
    EXPECT_EQ(faceEntities(text), c.expected);
}

// A face qualifies when it is on and its number is at least 1; Group also compares its group. For
// group 0 that leaves out face 0 of part 0, which is on, and face 2, which is off. Triangles
// ignores the group setting, so its row lists faces of groups 0 and 2 alike.
INSTANTIATE_TEST_SUITE_P(
    DxfExports, FaceExports,
    ::testing::Values(FaceCase{"tri: on faces from 1, face 0 and off faces left out",
                               DxfExport::Triangles,
                               0,
                               false,
                               {face(0, 1), face(0, 3), face(1, 1), face(1, 2)}},
                      FaceCase{"tri with every face off", DxfExport::Triangles, 0, true, {}},
                      FaceCase{"group 2", DxfExport::Group, 2, false, {face(0, 3), face(1, 1)}},
                      FaceCase{"group 0 of both parts", DxfExport::Group, 0, false, {face(0, 1), face(1, 2)}},
                      FaceCase{"group without faces", DxfExport::Group, 7, false, {}}),
    PrintedName());

TEST_F(DxfExportTest, NothingToWriteGivesTheEightFramingLines) {
    // Face 0 of part 0 is still on with the highest number at 0, so an empty file also shows that
    // face 0 is not written.
    store.header(0).maxfaces = 0;
    store.header(1).maxfaces = 0;
    for (DxfExport c : {DxfExport::Triangles, DxfExport::Group, DxfExport::Subdivided, DxfExport::Solids})
        EXPECT_EQ(linesOf(write(c)), kEmptyFile) << static_cast<int>(c);
    ChangeAllPointFlags(store, 0, FlagChange::Off);
    ChangeAllPointFlags(store, 1, FlagChange::Off);
    EXPECT_EQ(linesOf(write(DxfExport::Points)), kEmptyFile) << "every point off";
    EXPECT_EQ(linesOf(write(DxfExport::ProfileWireframe)), kEmptyFile) << "every profile empty";
}

TEST_F(DxfExportTest, EveryEntityCarriesTheColour) {
    settings.colour = 10;
    // The fixture lays no points of its own, so this one gives the point export a single entity to
    // check.
    setPoints(0, {{1, 1, 1}});
    EXPECT_EQ(faceEntities(write(DxfExport::Triangles), "10").size(), 4u);
    for (const auto& e : entitiesOf(write(DxfExport::Solids), 40)) EXPECT_EQ(e[4], "10");
    const auto points = entitiesOf(write(DxfExport::Points), 12);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0][4], "10");
}

// The corners 0,0 3,0 and 0,3 have their centroid at 1,1. Each triangle runs from a corner through
// the centroid to the next corner: 0,0 1,1 3,0 turns clockwise where the face turns anticlockwise.
// The first of the three carries the part's layer and the other two the layer 3dface.
TEST_F(DxfExportTest, SubdividedFaceIsThreeTrianglesRoundItsCentroidTurnedAgainstIt) {
    store.header(0).maxfaces = 0;
    store.header(1).maxfaces = 1;
    const double corners[9] = {0, 0, 0, 3, 0, 0, 0, 3, 0};
    std::copy(corners, corners + 9, store.face(1, 1).CornerCoords);
    const std::string text = write(DxfExport::Subdivided);
    // 8 framing lines and 3 triangles of 30 lines.
    ASSERT_EQ(linesOf(text).size(), 98u);
    const auto e = entitiesOf(text, 30);
    ASSERT_EQ(e.size(), 3u);
    // layer, then x and y of corners 1 to 4 (z stays 0)
    auto shape = [](const std::vector<std::string>& l) {
        return std::vector<std::string>{l[2], l[6], l[8], l[12], l[14], l[18], l[20], l[24], l[26]};
    };
    EXPECT_EQ(shape(e[0]), (std::vector<std::string>{"modelobj1", "0", "0", "1", "1", "3", "0", "3", "0"}));
    EXPECT_EQ(shape(e[1]), (std::vector<std::string>{"3dface", "3", "0", "1", "1", "0", "3", "0", "3"}));
    EXPECT_EQ(shape(e[2]), (std::vector<std::string>{"3dface", "0", "3", "1", "1", "0", "0", "0", "0"}));
}

// Four faces qualify, as for Triangles, and each adds its part's layer followed by two 3dface
// layers. The sequence of layers is therefore enough to check the choice and the order.
TEST_F(DxfExportTest, SubdividedExportTakesTheSameFacesAsExportTri) {
    std::vector<std::string> layers;
    for (const FaceEntity& e : faceEntities(write(DxfExport::Subdivided))) layers.push_back(e.layer);
    EXPECT_EQ(layers,
              (std::vector<std::string>{"modelobj0", "3dface", "3dface", "modelobj0", "3dface", "3dface",
                                        "modelobj1", "3dface", "3dface", "modelobj1", "3dface", "3dface"}));
}

TEST_F(DxfExportTest, PointsAreTheOnPointsOfBothPartsOnTheirPartsLayers) {
    setPoints(0, {{1, 2, 3}, {4, 5, 6}, {-1.5, 0, 7}});
    setPoints(1, {{9, 9, 9}, {8, 0.25, -8}});
    // One point is switched off in each part, which leaves points 1 and 3 of part 0 and point 2 of
    // part 1.
    store.selection(0, 2) = 0;
    store.selection(1, 1) = 0;
    const auto e = entitiesOf(write(DxfExport::Points), 12);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0], (std::vector<std::string>{"POINT", "8", "points0", "62", "1", "10", "1", "20", "2", "30",
                                              "3", "0"}));
    EXPECT_EQ(e[1][2] + " " + e[1][6] + " " + e[1][8] + " " + e[1][10], "points0 -1.5 0 7");
    EXPECT_EQ(e[2][2] + " " + e[2][6] + " " + e[2][8] + " " + e[2][10], "points1 8 0.25 -8");

    store.header(1).maxpoints = 0;
    EXPECT_EQ(entitiesOf(write(DxfExport::Points), 12).size(), 2u) << "an empty part 1 adds nothing";
}

// A profile of n points gives n - 1 lines, each from one point to the next, on a layer numbered
// after the profile. No line joins two profiles.
TEST_F(DxfExportTest, WireframeChainsEachProfileOnALayerOfItsOwn) {
    auto setProfile = [&](int j, int count) {
        store.profileHeader(j).PointCount = static_cast<int16_t>(count);
        // Fills the whole grid column whatever the count, so a count that is too large still meets
        // known values. X is the point's index, which makes a line's ends readable as numbers.
        for (int k = 0; k <= MaxProfilePoint; ++k) {
            ProfilePoint& r = store.profilePoint(k, j);
            r.X = k;
            r.Y = j;
            r.Z = 0.5;
        }
    };
    setProfile(0, 3);
    setProfile(1, 1);    // one point: no line
    setProfile(5, 36);   // the most a profile holds: 35 lines
    setProfile(7, 500);  // a count beyond the grid stops at its last point
    const auto e = entitiesOf(write(DxfExport::ProfileWireframe), 18);
    // Profile 0 gives 2 lines, profile 5 gives 35 and profile 7 gives 36, since its points end at
    // index 36. Profile 5 therefore fills places 2 to 36 and profile 7 starts at 37.
    ASSERT_EQ(e.size(), 2u + 35u + 36u);
    EXPECT_EQ(e[0], (std::vector<std::string>{"LINE", "8", "modelobj0", "62", "1", "10", "0", "20", "0", "30",
                                              "0.5", "11", "1", "21", "0", "31", "0.5", "0"}));
    EXPECT_EQ(e[1][6] + " " + e[1][12], "1 2");
    EXPECT_EQ(e[2][2], "modelobj5");
    EXPECT_EQ(e[36][2] + " " + e[36][6] + " " + e[36][12], "modelobj5 34 35");
    EXPECT_EQ(e[37][2], "modelobj7");
    EXPECT_EQ(e.back()[2] + " " + e.back()[6] + " " + e.back()[12], "modelobj7 35 36");
}

TEST_F(DxfExportTest, SolidIsTheFortyLineLayoutWithCornerFourRepeatingCornerThree) {
    settings.currentPart = 0;
    settings.thickness = "12.5";
    const auto e = entitiesOf(write(DxfExport::Solids), 40);
    ASSERT_EQ(e.size(), 2u) << "faces 1 and 3 of part 0: face 0 and the off face are left out";
    // Corners 1 to 4 have x 11, 12, 13 and 13. Code 39 carries the thickness, and 210, 220 and 230
    // the extrusion direction 0, 0, 1.
    EXPECT_EQ(e[0], (std::vector<std::string>{
                        "SOLID", "8",  "modelobj0", "62",  "1",  "100", "AcDbTrace", "10",  "11", "20",
                        "1",     "30", "2",         "11",  "12", "21",  "1",         "31",  "2",  "12",
                        "13",    "22", "1",         "32",  "2",  "13",  "13",        "23",  "1",  "33",
                        "2",     "39", "12.5",      "210", "0",  "220", "0",         "230", "1",  "0"}));
    // Place 8 is the x of corner 1, and 31 marks face 3, so the off face 2 was passed over.
    EXPECT_EQ(e[1][8], "31");
}

// The thickness is free text: leading blanks and trailing letters are ignored, so " 7x" gives 7,
// and a text without a number gives 0. Unlike the 3DFACE exports, this one writes a single part,
// the current one.
TEST_F(DxfExportTest, SolidsWriteTheCurrentPartWithTheThicknessReadLeniently) {
    settings.currentPart = 1;
    for (const auto& [typed, written] : std::vector<std::pair<std::string, std::string>>{
             {"0", "0"}, {"12.5", "12.5"}, {"abc", "0"}, {" 7x", "7"}}) {
        settings.thickness = typed;
        const auto e = entitiesOf(write(DxfExport::Solids), 40);
        ASSERT_EQ(e.size(), 2u);
        for (const auto& s : e) {
            EXPECT_EQ(s[2], "modelobj1");
            EXPECT_EQ(s[32], written) << "typed " << typed;
        }
    }
}

// A cell needs the next point and the next profile as well, so with 36 as the last index the cells
// end at 35. Points 34 to 36 and profiles from 35 on leave two cells, and each is split into two
// triangles.
TEST_F(DxfExportTest, ProfileGridFacesStayInsideTheGrid) {
    for (int j = 0; j <= MaxProfileNumber; ++j)
        for (int k = 0; k <= MaxProfilePoint; ++k) {
            ProfilePoint& r = store.profilePoint(k, j);
            r.X = j;  // profile
            r.Y = k;  // point
        }
    TextWriter out;
    ExportProfileGridFaces(store, 4, 34, 36, 35, 23000, out);
    const auto e = entitiesOf(out.str(), 30);
    ASSERT_EQ(e.size(), 4u) << "points 34 and 35 of profile 35 only";
    auto corners = [](const std::vector<std::string>& l) {
        return l[2] + " " + l[4] + " (" + l[6] + "," + l[8] + ") (" + l[12] + "," + l[14] + ") (" + l[18] +
               "," + l[20] + ")";
    };
    // The first two triangles share the edge from 36,34 to 35,35, the diagonal of the cell at
    // profile 35 and point 34.
    EXPECT_EQ(corners(e[0]), "obj 4 (35,34) (36,34) (35,35)");
    EXPECT_EQ(corners(e[1]), "obj 4 (36,34) (36,35) (35,35)");
    EXPECT_EQ(corners(e[3]), "obj 4 (36,35) (36,36) (35,36)");

    TextWriter empty;
    // A point range from 5 to 5 spans no cell, so the frame is all that is written, and the
    // negative profile start does no harm.
    ExportProfileGridFaces(store, 4, 5, 5, -3, 0, empty);
    EXPECT_EQ(linesOf(empty.str()), kEmptyFile);
}

TEST_F(DxfExportTest, ExportTriReadBackGivesTheOnFacesOfBothPartsInOrder) {
    const std::string text = write(DxfExport::Triangles);
    // The reader is given a view of the text, so the string has to stay alive while the faces are
    // read.
    ItemReader in{std::string_view(text)};
    // Reads into part 2, which the fixture leaves unused, so the faces of parts 0 and 1 cannot be
    // mistaken for the result. The loop below needs all four faces, hence the assertion.
    ASSERT_EQ(ReadFace3dDxfFaces(in, store, 2, 1.0), 4);
    const std::vector<FaceEntity> expected = {face(0, 1), face(0, 3), face(1, 1), face(1, 2)};
    for (int f = 1; f <= 4; ++f) {
        const FaceRecord& r = store.face(2, f);
        // The layer is taken from the expected entity on both sides, so what this compares is the
        // three x values. Faces are numbered from 1 and the list from 0.
        EXPECT_EQ(
            (FaceEntity{expected[f - 1].layer, r.CornerCoords[0], r.CornerCoords[3], r.CornerCoords[6]}),
            expected[f - 1]);
        for (int k = 0; k < 3; ++k) {
            // The reader fills both the point table and the corner copies, and each corner number
            // must lead to a point with the same x as its copy.
            EXPECT_EQ(store.point(2, r.corner(k)).X, r.CornerCoords[3 * k])
                << "face " << f << " corner " << k;
            EXPECT_EQ(store.point(2, r.corner(k)).Z, 2);
        }
    }
}

}  // namespace
}  // namespace vxtest
