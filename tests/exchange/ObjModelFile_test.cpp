// The OBJ model file and MTL library the export writes, their numbers, and the export's files:
// written whole or not at all, the library first.
#include "exchange/ObjModelFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/ProgramFolder.h"
#include "exchange/ObjTriangleImport.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"
#include "support/FakePlatform.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

namespace {

// Fixture for tests that look at written text without touching the disk: a test fills the
// inherited store, then model() or library() runs the writer into memory and hands back the text
// as lines.
class ObjExportTest : public StoreTest {
protected:
    // The path is passed on because the mtllib line is built from it; no file of that name has to
    // exist.
    std::vector<std::string> model(const ObjExportSettings& s, const std::string& path = "/x/car.obj") {
        TextWriter out;
        WriteObjModel(store, s, path, out);
        return linesOf(out.str());
    }
    std::vector<std::string> library(const ObjExportSettings& s) {
        TextWriter out;
        WriteObjMaterialLibrary(store, s, out);
        return linesOf(out.str());
    }
    // Lines that start with the prefix, in order.
    static std::vector<std::string> only(const std::vector<std::string>& lines, const std::string& prefix) {
        std::vector<std::string> v;
        // rfind started at position 0 can match only at the front, so this is a starts-with test.
        // "f" therefore leaves out "#f" lines, while "v" would also take in "vt" lines.
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0) v.push_back(l);
        return v;
    }
    // Gives the listed groups to faces 1, 2, 3 and so on; face 0 is left as it was because f is
    // raised before it is used. The face count is not changed, so call setFaces for the part
    // first.
    void setGroups(int part, std::initializer_list<int> groups) {
        int f = 0;
        for (int g : groups) store.face(part, ++f).group = static_cast<int16_t>(g);
    }
};

}  // namespace

// Materials and main groups, no textures: part 0 named part_0 with three points and two faces (the
// second off, both in group 0), part 1 with one face, whose corners follow part 0's points.
TEST_F(ObjExportTest, TheWorkedExample) {
    setPoints(0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    setFaces(0, {{1, 2, 3}, {1, 3, 2}});
    // An off face is still written, but as "#f", which OBJ readers take for a comment.
    store.face(0, 2).OnFlag = 0;
    setGroups(0, {0, 0});
    setPoints(1, {{0.5, -1, 2}, {0, 0, 0}, {1, 1, 1}});
    // Part 0 has three points, so corners 1 2 3 of this face come out as 4 5 6. It is part 1's
    // only face, and a part gets its own g and usemtl lines only from two faces up, so none stand
    // before it.
    setFaces(1, {{1, 2, 3}});
    ObjExportSettings s;
    s.materials = true;
    s.mainGroups = true;
    EXPECT_EQ(store.header(0).PartName, "part_0");
    // The library name is the whole model path, extension included, with the suffix added. Points
    // are stored as X Y Z and written as X Z Y, so {1, 2, 3} becomes "v 1 3 2".
    EXPECT_EQ(model(s, "/home/me/objs/car.obj"),
              (std::vector<std::string>{"mtllib /home/me/objs/car.obj_materialfile.mtl", "v 1 3 2", "v 4 6 5",
                                        "v 7 9 8", "v 0.5 2 -1", "v 0 0 0", "v 1 1 1", "g part_0",
                                        "usemtl material_0", "f 1 2 3", "#f 1 3 2", "f 4 5 6"}));
}

TEST_F(ObjExportTest, WithEveryOptionOffOnlyVertexAndFaceLinesAreWritten) {
    setPoints(0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}});
    setFaces(0, {{1, 2, 3}, {2, 4, 3}});
    store.face(0, 2).OnFlag = 0;
    // With texture rows present, "vt" lines or corner pairs would show up here if the writer went
    // by the count and not by the textures option.
    store.header(0).UvCount = 4;
    for (const std::string& l : model(ObjExportSettings{}))
        EXPECT_TRUE(l.rfind("v ", 0) == 0 || l.rfind("f ", 0) == 0 || l.rfind("#f ", 0) == 0) << l;
    EXPECT_EQ(only(model(ObjExportSettings{}), "#f"), (std::vector<std::string>{"#f 2 4 3"}));
}

// One number case: the value goes in as the X of a single point, and text is how that number must
// appear in its "v" line.
struct Coordinate {
    double value;
    // Scaling down divides by 1000 and rounds to 4 decimals instead of 3: 12.3456 gives 12.346
    // unscaled, but 0.0123 scaled.
    bool scaledDown;
    const char* text;
};

// GoogleTest finds this overload through the type's own namespace, so it has to stay beside the
// struct. The suffix keeps the two cases that both expect "0" apart.
void PrintTo(const Coordinate& c, std::ostream* os) { *os << c.text << (c.scaledDown ? " scaled down" : ""); }

class ObjCoordinateTest : public ObjExportTest, public ::testing::WithParamInterface<Coordinate> {};

TEST_P(ObjCoordinateTest, RoundsHalvesToEven) {
    const Coordinate& c = GetParam();
    setPoints(0, {{c.value, 0, 0}});
    ObjExportSettings s;
    s.scaleDown = c.scaledDown;
    // Index 0 is the vertex line only because materials are off; with them on, the mtllib line
    // would come first.
    EXPECT_EQ(model(s)[0], std::string("v ") + c.text + " 0 0");
}

INSTANTIATE_TEST_SUITE_P(Numbers, ObjCoordinateTest,
                         ::testing::Values(Coordinate{12.3456, false, "12.346"},
                                           Coordinate{12.3456, true, "0.0123"},
                                           Coordinate{2.0005, false, "2"}, Coordinate{2.0015, false, "2.002"},
                                           Coordinate{1.25, true, "0.0012"}, Coordinate{0.5, false, "0.5"},
                                           Coordinate{-0.25, false, "-0.25"}, Coordinate{-0.0004, false, "0"},
                                           Coordinate{-0.04, true, "0"},
                                           Coordinate{123456789, true, "123456.789"}),
                         PrintedName());

TEST_F(ObjExportTest, VerticesAreXZYOfEveryPointOfBothPartsOnOrOff) {
    setPoints(0, {{1, 2, 3}, {-4, -5, -6}});
    // Point 2 is neither selected nor on, yet its line must stay: faces name points by their
    // position in the file, so a skipped point would shift every number after it.
    store.selection(0, 2) = 0;
    store.point(0, 2).OnFlag = 0;
    setPoints(1, {{7, 8, 9}});
    // Part 2 is filled to show that the export stops after parts 0 and 1.
    setPoints(2, {{10, 11, 12}});
    EXPECT_EQ(model(ObjExportSettings{}), (std::vector<std::string>{"v 1 3 2", "v -4 -6 -5", "v 7 9 8"}));
}

// Texture rows are written unrounded and never scaled; face corners carry their texture numbers,
// part 1's raised by part 0's row count.
TEST_F(ObjExportTest, TexturesGiveVtLinesAndCornerPairs) {
    setPoints(0, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    setFaces(0, {{1, 2, 3}});
    store.face(0, 1).UvCorner1 = 1, store.face(0, 1).UvCorner2 = 2, store.face(0, 1).UvCorner3 = 2;
    // UvCount sets how many "vt" rows the part writes, apart from its point count: here three
    // points but two rows, taken from the U and V of points 1 and 2.
    store.header(0).UvCount = 2;
    store.point(0, 1).U = 0.123456789, store.point(0, 1).V = 0.5;
    store.point(0, 2).U = 1, store.point(0, 2).V = 0.25;
    setPoints(1, {{4, 4, 4}, {5, 5, 5}, {6, 6, 6}});
    setFaces(1, {{3, 2, 1}});
    store.face(1, 1).OnFlag = 0;
    // Each corner gets two separate offsets: part 0's three points and its two texture rows.
    // Corner 3 with texture number 1 becomes 6/3.
    store.face(1, 1).UvCorner1 = 1, store.face(1, 1).UvCorner2 = 1, store.face(1, 1).UvCorner3 = 1;
    store.header(1).UvCount = 1;
    store.point(1, 1).U = 3, store.point(1, 1).V = 4;
    ObjExportSettings s;
    s.textures = true;
    // Scaling is switched on so that the "vt" rows would show it if it reached them; 0.123456789
    // also keeps the digits that a coordinate would lose to rounding.
    s.scaleDown = true;
    const std::vector<std::string> lines = model(s);
    EXPECT_EQ(only(lines, "vt"), (std::vector<std::string>{"vt 0.123456789 0.5", "vt 1 0.25", "vt 3 4"}));
    EXPECT_EQ(only(lines, "f"), (std::vector<std::string>{"f 1/1 2/2 3/2"}));
    EXPECT_EQ(only(lines, "#f"), (std::vector<std::string>{"#f 6/3 5/3 4/3"}));
}

TEST_F(ObjExportTest, PartOnesNumbersFollowPartZeroEvenWithoutItsFaces) {
    setPoints(0, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}});
    setPoints(1, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    setFaces(1, {{1, 2, 3}, {3, 2, 1}});
    // Checks the premise: part 0 has points but no faces. Its four points still count, so part 1's
    // corners 1 2 3 become 5 6 7.
    EXPECT_EQ(store.header(0).maxfaces, 0);
    EXPECT_EQ(only(model(ObjExportSettings{}), "f"), (std::vector<std::string>{"f 5 6 7", "f 7 6 5"}));
}

// Face lines only for flags 0 and 1; group and material lines stand before every face, the part's
// own only for more than one face; face 0 is visited when minfaces is 0.
TEST_F(ObjExportTest, GroupAndMaterialLinesFollowTheFaceCounts) {
    ObjExportSettings all;
    all.materials = all.mainGroups = all.subGroups = true;
    store.material(0).GroupName = "bone_0";
    store.material(4).GroupName = "skin";

    setPoints(0, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    setFaces(0, {{1, 2, 3}});
    setGroups(0, {4});
    setPoints(1, {{1, 1, 1}});
    // Faces are visited from minfaces to maxfaces inclusive, so 0 to 0 visits face 0 alone. It
    // yields the last two expected lines, a group and a material line with no face line after
    // them.
    store.header(1).minfaces = 0;
    store.header(1).maxfaces = 0;
    store.face(1, 0).group = 4;
    std::vector<std::string> lines = model(all);
    lines.erase(lines.begin(), lines.begin() + 5);  // mtllib and four vertex lines
    EXPECT_EQ(lines, (std::vector<std::string>{"g skin", "usemtl material_4", "f 1 2 3", "g skin",
                                               "usemtl material_4"}));

    // Two faces: the part's lines come first; flags other than 0 and 1 give no face line; a group
    // outside the library's materials is written as material 0.
    setFaces(0, {{1, 2, 3}, {3, 2, 1}, {2, 1, 3}, {1, 3, 2}});
    // Materials run from 0 to 40, so 45, -1 and 41 all fall back to material 0 and its group name
    // bone_0; only the 4 of face 2 stands.
    setGroups(0, {45, 4, -1, 41});
    // Face 2 keeps its "g skin" and "usemtl material_4" lines although no face line follows them.
    store.face(0, 2).OnFlag = 2;
    // With maxfaces still 0 the range from 1 to 0 is empty, so part 1 now adds no lines after its
    // vertex.
    store.header(1).minfaces = 1;
    lines = model(all);
    lines.erase(lines.begin(), lines.begin() + 5);
    EXPECT_EQ(lines, (std::vector<std::string>{"g part_0", "usemtl material_0", "g bone_0",
                                               "usemtl material_0", "f 1 2 3", "g skin", "usemtl material_4",
                                               "g bone_0", "usemtl material_0", "f 2 1 3", "g bone_0",
                                               "usemtl material_0", "f 1 3 2"}));

    // Subgroups without materials: "g" lines only.
    ObjExportSettings sub;
    sub.subGroups = true;
    EXPECT_EQ(only(model(sub), "usemtl").size(), 0u);
    // One line for each of part 0's four faces, the one with flag 2 included. The part's own "g"
    // line is missing because mainGroups is off.
    EXPECT_EQ(only(model(sub), "g ").size(), 4u);
}

TEST_F(ObjExportTest, CornersPlusOffsetsAreComputedWide) {
    setPoints(0, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    setPoints(1, {{1, 1, 1}});
    // The largest 32-bit int plus part 0's three points is 2147483650, which would wrap if the sum
    // were made in an int.
    setFaces(1, {{2147483647, 1, 1}});
    // The same for the 16-bit texture number: 32767 plus part 0's two rows is 32769. The other
    // corners have texture number 0 and still get the offset, which gives 4/2.
    store.face(1, 1).UvCorner1 = 32767;
    ObjExportSettings s;
    s.textures = true;
    store.header(0).UvCount = 2;
    store.header(1).UvCount = 0;
    EXPECT_EQ(only(model(s), "f"), (std::vector<std::string>{"f 2147483650/32769 4/2 4/2"}));
}

TEST_F(ObjExportTest, TheLibraryHoldsABlockForEachOf41Materials) {
    // Map lines are extra lines at the end of a block. Clearing the flags of all materials keeps
    // each block at 13 lines, which the index sums below rely on.
    for (int i = 0; i <= MaxMaterialIndex; ++i) {
        MaterialRecord& m = store.material(i);
        m.UseMapBump = m.UseMapKa = m.UseMapKd = m.UseMapKs = 0;
    }
    MaterialRecord& m = store.material(3);
    m.Ns = 96.078431;
    m.d = 1;
    m.illum = 2;
    m.bump_amt = 0.5;
    m.refl_amt = 0.25;
    m.amb_amt = 0.125;
    m.dif_amt = 1;
    m.spec_amt = 0;
    m.Ka[0] = 0.1, m.Ka[1] = 0.2, m.Ka[2] = 0.3;
    // Library values are not rounded as coordinates are: all 15 digits of this one must come out.
    m.Kd[0] = 0.64, m.Kd[1] = 0.5, m.Kd[2] = 0.333333333333333;
    m.Ks[0] = m.Ks[1] = m.Ks[2] = 0;
    m.Tf[0] = 1, m.Tf[1] = 0.9, m.Tf[2] = 0.8;
    const std::vector<std::string> lines = library(ObjExportSettings{});
    // An ASSERT, because the lines below index up to 40 * 13 and would read past the end of a
    // shorter list.
    ASSERT_EQ(lines.size(), 41u * 13u);
    for (int i = 0; i <= 40; ++i)
        EXPECT_EQ(lines[static_cast<size_t>(i) * 13], "newmtl material_" + std::to_string(i));
    const std::vector<std::string> block(lines.begin() + 3 * 13, lines.begin() + 4 * 13);
    EXPECT_EQ(block, (std::vector<std::string>{
                         "newmtl material_3", "    Ns 96.078431", "    d 1", "    illum 2",
                         "    #bump_amt 0.5", "    #refl_amt 0.25", "    #amb_amt 0.125", "    #dif_amt 1",
                         "    #spec_amt 0", "    Ka  0.1  0.2  0.3", "    Kd  0.64  0.5  0.333333333333333",
                         "    Ks  0  0  0", "    Tf  1  0.9  0.8"}));
}

// The four flags of one material, the extension its map names get, and the map lines expected in
// the order they are written: bump, ambient, diffuse, specular.
struct MapCase {
    const char* name;
    int bump, ka, kd, ks;
    const char* extension;
    std::vector<std::string> maps;
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

class ObjMapLineTest : public ObjExportTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(ObjMapLineTest, OneMapLinePerFlagThatIsSet) {
    const MapCase& c = GetParam();
    // The flags of all materials are cleared first, so every map line found comes from material 3.
    for (int i = 0; i <= MaxMaterialIndex; ++i) {
        MaterialRecord& m = store.material(i);
        m.UseMapBump = m.UseMapKa = m.UseMapKd = m.UseMapKs = 0;
    }
    MaterialRecord& m = store.material(3);
    m.UseMapBump = static_cast<int16_t>(c.bump);
    m.UseMapKa = static_cast<int16_t>(c.ka);
    m.UseMapKd = static_cast<int16_t>(c.kd);
    m.UseMapKs = static_cast<int16_t>(c.ks);
    ObjExportSettings s;
    s.mapExtension = c.extension;
    EXPECT_EQ(only(library(s), "    map_"), c.maps);
}

// A map name is "mtl", the material number, the kind and the extension, which brings its own dot.
// The last case shows that a flag counts only when it is exactly 1: 2 and -1 are nonzero and give
// no line.
INSTANTIATE_TEST_SUITE_P(
    Maps, ObjMapLineTest,
    ::testing::Values(MapCase{"none", 0, 0, 0, 0, ".bmp", {}},
                      MapCase{"all bitmaps",
                              1,
                              1,
                              1,
                              1,
                              ".bmp",
                              {"    map_Bump mtl3_bumpmap.bmp", "    map_Ka mtl3_ambiant.bmp",
                               "    map_Kd mtl3_diffuse.bmp", "    map_Ks mtl3_specular.bmp"}},
                      MapCase{"diffuse psd", 0, 0, 1, 0, ".psd", {"    map_Kd mtl3_diffuse.psd"}},
                      MapCase{"bump and specular psd",
                              1,
                              0,
                              0,
                              1,
                              ".psd",
                              {"    map_Bump mtl3_bumpmap.psd", "    map_Ks mtl3_specular.psd"}},
                      MapCase{"flags other than 1", 2, -1, 0, 0, ".bmp", {}}),
    PrintedName());

TEST(ObjProfileGrid, RoundsEveryProfilePointTo3Decimals) {
    auto store = std::make_unique<ModelStore>();
    for (int j = 0; j <= MaxProfileNumber; ++j)
        for (int k = 0; k <= MaxProfilePoint; ++k)
            store->profilePoint(k, j) = ProfilePoint{1.0005, 2.0015, -0.12345};
    store->profilePoint(0, 0).AngleX = 1.23456;
    RoundProfileGridTo3Decimals(*store);
    for (int j = 0; j <= MaxProfileNumber; ++j) {
        for (int k = 0; k <= MaxProfilePoint; ++k) {
            const ProfilePoint& p = store->profilePoint(k, j);
            // The comparison is exact, so rounding must yield the very double that the literal
            // stands for. ASSERT stops at the first wrong point instead of reporting the whole
            // grid.
            ASSERT_EQ(p.X, 1.0) << j << " " << k;
            ASSERT_EQ(p.Y, 2.002);
            ASSERT_EQ(p.Z, -0.123);
        }
    }
    EXPECT_EQ(store->profilePoint(0, 0).AngleX, 1.23456) << "only the coordinates are rounded";
}

// Both exported parts, without texture numbers, read back as one part: part 0's points first, part 1's
// faces after part 0's with their corners raised; the library, group and material lines are skipped.
TEST_F(ObjExportTest, TwoExportedPartsReadBackAsOnePart) {
    setPoints(0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    setFaces(0, {{1, 2, 3}});
    setPoints(1, {{-1.5, 0.25, 10}, {0, 1, 0}, {2, 2, 2}, {3, 3, 3}});
    setFaces(1, {{1, 2, 3}, {2, 3, 4}});
    // Written as "#f 5 6 7", this face is where the two passes of the loop below differ.
    store.face(1, 2).OnFlag = 0;
    ObjExportSettings s;
    s.materials = s.mainGroups = s.subGroups = true;
    TextWriter out;
    WriteObjModel(store, s, "/x/both.obj", out);

    for (const bool offFacesAsOn : {false, true}) {
        ObjTriangleImportSettings settings;
        settings.offFacesAsOn = offFacesAsOn;
        // Whether "#f" lines count as faces is given to the reading step as well as to the staging
        // settings; both get the same value here.
        const ObjLines lines = ReadObjLines(out.str(), ObjTriangleReading(offFacesAsOn));
        const auto staged = StageObjTriangles(store, 0, lines, settings, "/x/both.obj");
        // staged is dereferenced from here on, so a refused import has to end the test.
        ASSERT_TRUE(staged);
        std::vector<XYZ> points;
        // The points come back in their stored order: the import undoes the exchange of Y and Z,
        // so "v 1 3 2" is {1, 2, 3} again.
        for (const Point3& p : staged->points) points.push_back(XYZ{p.X, p.Y, p.Z});
        EXPECT_EQ(points,
                  (std::vector<XYZ>{
                      {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {-1.5, 0.25, 10}, {0, 1, 0}, {2, 2, 2}, {3, 3, 3}}));
        std::vector<Corners> faces;
        for (const auto& c : staged->corners) faces.push_back(Corners{c[0], c[1], c[2]});
        // Part 1's first face, 1 2 3, was raised by part 0's three points to 4 5 6. Its off face 2
        // 3 4 comes back as 5 6 7 only when off faces are read as on.
        std::vector<Corners> expected{{1, 2, 3}, {4, 5, 6}};
        if (offFacesAsOn) expected.push_back({5, 6, 7});
        EXPECT_EQ(faces, expected);
    }
}

// Fixture for tests that write real files. GoogleTest builds a new fixture for each test, so each
// starts with its own call for a folder and an empty list of shown messages.
class ObjExportFilesTest : public StoreTest {
protected:
    std::string path(const std::string& name) const { return dir + "/" + name; }
    const std::string dir = makeTempDir("objexport");
    FakeMessages messages;
};

TEST_F(ObjExportFilesTest, WritesTheLibraryBesideTheModelAsNamed) {
    setPoints(0, {{1, 2, 3}});
    ObjExportSettings s;
    s.materials = true;
    const std::string name = path("car");  // no extension is added
    ASSERT_EQ(ExportObjFiles(store, s, name, messages), FileOutcome::Done);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(ObjLibraryPath(name), name + "_materialfile.mtl");
    // The expected bytes come from the same writers run into memory, so this checks that the files
    // hold that text unchanged; what the text says is tested above.
    TextWriter obj, mtl;
    WriteObjModel(store, s, name, obj);
    WriteObjMaterialLibrary(store, s, mtl);
    EXPECT_EQ(contentsOf(QString::fromStdString(name)), obj.bytes());
    EXPECT_EQ(contentsOf(QString::fromStdString(name + "_materialfile.mtl")), mtl.bytes());
    EXPECT_EQ(linesOf(obj.str()).front(), "mtllib " + name + "_materialfile.mtl");

    // Without materials the library is still written.
    QFile::remove(QString::fromStdString(name + "_materialfile.mtl"));
    ASSERT_EQ(ExportObjFiles(store, ObjExportSettings{}, name, messages), FileOutcome::Done);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(name + "_materialfile.mtl")));
}

struct WriteFailure {
    const char* name;
    // Makes the failure happen for the model file at `obj`; returns the file the message names.
    std::function<std::string(ModelStore&, const std::string& obj)> inject;
    // True when the failure comes after the library step. The library may then already hold new
    // text, so the test checks only that the earlier model was kept.
    bool libraryWritten;
};

void PrintTo(const WriteFailure& c, std::ostream* os) { *os << c.name; }

class ObjExportFailureTest : public ObjExportFilesTest, public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(ObjExportFailureTest, KeepsTheEarlierFilesAndShowsOneMessage) {
    const WriteFailure& c = GetParam();
    const std::string obj = path("kept.obj");
    writeRaw(QString::fromStdString(obj), "v 1 2 3\r\nearlier model\r\n");
    writeRaw(QString::fromStdString(ObjLibraryPath(obj)), "earlier library\r\n");
    // This must follow the two writeRaw calls, since one of the failures replaces the earlier
    // library with a folder.
    const std::string named = c.inject(store, obj);
    EXPECT_EQ(ExportObjFiles(store, ObjExportSettings{}, obj, messages), FileOutcome::Failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The reason varies with the failure, so only the start of the message is compared: the part
    // built from the file name. The next check makes sure that something follows it.
    EXPECT_EQ(messages.shown[0].text.rfind(WriteFailureMessage(named, ""), 0), 0u) << messages.shown[0].text;
    EXPECT_GT(messages.shown[0].text.size(), WriteFailureMessage(named, "").size()) << "a reason is given";
    EXPECT_EQ(contentsOf(QString::fromStdString(obj)), "v 1 2 3\r\nearlier model\r\n");
    if (!c.libraryWritten) {
        const QString library = QString::fromStdString(ObjLibraryPath(obj));
        // In the library case the path is now the folder that blocked the write, which also counts
        // as left alone.
        EXPECT_TRUE(QFileInfo(library).isDir() || contentsOf(library) == "earlier library\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, ObjExportFailureTest,
                         ::testing::Values(WriteFailure{"the library cannot be made",
                                                        [](ModelStore&, const std::string& obj) {
                                                            const QString library =
                                                                QString::fromStdString(ObjLibraryPath(obj));
                                                            QFile::remove(library);
                                                            // A folder with the library's name stands in the
                                                            // way, so no file can be put there.
                                                            QDir().mkpath(library);
                                                            return ObjLibraryPath(obj);
                                                        },
                                                        false},
                                           WriteFailure{"the model holds a point count beyond the store",
                                                        [](ModelStore& store, const std::string& obj) {
                                                            // Writing the library does not stumble over this
                                                            // count, so the export fails only at the model, and
                                                            // the message has to name the model file.
                                                            store.header(1).maxpoints = 30000;
                                                            return obj;
                                                        },
                                                        true}),
                         PrintedName());

TEST_F(ObjExportFilesTest, NamesThatAreNoFileNamesAreRefusedAndAnEmptyNameCancels) {
    EXPECT_EQ(ExportObjFiles(store, ObjExportSettings{}, "", messages), FileOutcome::Cancelled);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(ExportObjFiles(store, ObjExportSettings{}, path("*.obj"), messages), FileOutcome::Failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, WriteFailureMessage(path("*.obj"), NotAFileNameReason));
    // The name is checked before anything is written: although the library comes first, not even
    // that is left in the folder.
    EXPECT_TRUE(QDir(QString::fromStdString(dir)).entryList(QDir::Files).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The UV window's export with the library of fixed name

namespace {

// Adds the writer whose mtllib line has a fixed name. That is why fixed() takes no path, unlike
// model().
class FixedLibraryObjTest : public ObjExportTest {
protected:
    std::vector<std::string> fixed(const ObjExportSettings& s) {
        TextWriter out;
        WriteFixedLibraryObjModel(store, s, out);
        return linesOf(out.str());
    }
    static ObjExportSettings uvWindow() {
        ObjExportSettings s;
        s.mapExtension = ".psd";
        // The number is written directly after this key, so a key without a trailing blank gives
        // "Ns0.25".
        s.shininessKey = "Ns";
        return s;
    }
};

}  // namespace

// With every option off: the "v" lines of both parts and the face lines of the faces that are on.
TEST_F(FixedLibraryObjTest, OptionsOffGiveVertexAndOnFaceLinesOnly) {
    setPoints(0, {{1.23456, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    setFaces(0, {{1, 2, 3}, {3, 2, 1}});
    // Unlike WriteObjModel, this writer leaves an off face out altogether; there is no "#f" line
    // for it in the expected text.
    store.face(0, 2).OnFlag = 0;
    setPoints(1, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    setFaces(1, {{1, 2, 3}});
    store.header(0).minfaces = store.header(1).minfaces = 1;
    EXPECT_EQ(fixed(uvWindow()), (std::vector<std::string>{"v 1.235 3 2", "v 4 6 5", "v 7 9 8", "v 0 0 0",
                                                           "v 1 0 0", "v 0 0 1", "f 1 2 3", "f 4 5 6"}));
    ObjExportSettings down = uvWindow();
    down.scaleDown = true;
    // 1500, 10, -20 divided by 1000 is 1.5, 0.01, -0.02, and the exchange of Y and Z puts -0.02 in
    // the middle.
    setPoints(0, {{1500, 10, -20}});
    EXPECT_EQ(fixed(down).front(), "v 1.5 -0.02 0.01");
}

// Every option: the fixed library line, "g part" with number and name, the material of face 1, and
// per face "g bone_" and its material; faces that are off keep their group lines.
TEST_F(FixedLibraryObjTest, GroupAndMaterialLinesOfEveryFace) {
    setPoints(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    setFaces(0, {{1, 2, 3}, {3, 2, 1}});
    setGroups(0, {7, 9});
    store.face(0, 2).OnFlag = 0;
    store.header(0).minfaces = 1;
    store.header(1).minfaces = 0;  // face 0 of part 1, its count 0
    store.face(1, 0).group = 4;
    ObjExportSettings s = uvWindow();
    s.materials = s.mainGroups = s.subGroups = true;
    // Here the part's lines come even for a single face, with number and name joined without a
    // blank. The part's material is read from face 1 even where the range is only face 0, as in
    // part 1. Bone names use the group number, not the material's GroupName.
    EXPECT_EQ(fixed(s), (std::vector<std::string>{"mtllib materialfile.mtl", "v 0 0 0", "v 1 0 0", "v 0 0 1",
                                                  "g part0part_0", "usemtl material_7", "g bone_7",
                                                  "usemtl material_7", "f 1 2 3", "g bone_9", "usemtl material_9",
                                                  "g part1part_1", "usemtl material_" +
                                                                       std::to_string(store.face(1, 1).group),
                                                  "g bone_4", "usemtl material_4"}));
}

// Part 1's texture numbers count on from part 0's rows, its point numbers from part 0's points; a
// part without points adds nothing.
TEST_F(FixedLibraryObjTest, TextureNumbersOfPartOneFollowPartZerosRows) {
    store.header(0).maxpoints = 0;
    store.header(0).maxfaces = 0;
    // Part 0 has no points but 40 texture rows, so the two offsets differ: part 1's corners stay 1
    // 2 3 while its texture numbers become 41 42 43. The rows add up to 40 + 3 = 43.
    store.header(0).UvCount = 40;
    setPoints(1, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    setFaces(1, {{1, 2, 3}});
    store.header(1).minfaces = 1;
    store.header(1).UvCount = 3;
    FaceRecord& f = store.face(1, 1);
    f.UvCorner1 = 1, f.UvCorner2 = 2, f.UvCorner3 = 3;
    ObjExportSettings s = uvWindow();
    s.textures = true;
    const std::vector<std::string> lines = fixed(s);
    EXPECT_EQ(only(lines, "vt ").size(), 43u);
    EXPECT_EQ(only(lines, "f "), (std::vector<std::string>{"f 1/41 2/42 3/43"}));
}

TEST_F(FixedLibraryObjTest, TheLibraryWritesNsWithoutABlankAndPsdMaps) {
    MaterialRecord& m = store.material(5);
    m.Ns = 0.25;
    m.Kd[0] = 0.5, m.Kd[1] = 0.25, m.Kd[2] = 0.125;
    m.UseMapBump = 1;
    // 2 is not 1, so no map_Ka line is written, and map_Ks follows map_Bump directly.
    m.UseMapKa = 2;
    m.UseMapKd = 0;
    m.UseMapKs = 1;
    TextWriter out;
    WriteObjMaterialLibrary(store, uvWindow(), out);
    const std::vector<std::string> lines = linesOf(out.str());
    EXPECT_EQ(only(lines, "newmtl ").size(), 41u);
    const auto at = std::find(lines.begin(), lines.end(), "newmtl material_5");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "    Ns0.25");
    EXPECT_EQ(*(at + 10), "    Kd  0.5  0.25  0.125");
    // The fixed lines of a block take offsets 0 to 12, so map lines start at 13. With two of them
    // the next block begins at 15.
    EXPECT_EQ(*(at + 13), "    map_Bump mtl5_bumpmap.psd");
    EXPECT_EQ(*(at + 14), "    map_Ks mtl5_specular.psd");
    EXPECT_EQ(*(at + 15), "newmtl material_6");
}

TEST_F(ObjExportFilesTest, TheFixedLibraryGoesIntoTheFolderAndComesFirst) {
    setPoints(0, {{1, 2, 3}});
    ObjExportSettings s;
    const std::string obj = path("fixed.obj");
    // The library's folder is passed separately from the model's path; the library goes into that
    // folder as materialfile.mtl.
    ASSERT_EQ(ExportObjWithFixedLibrary(store, s, obj, dir, messages), FileOutcome::Done);
    TextWriter model, library;
    WriteFixedLibraryObjModel(store, s, model);
    WriteObjMaterialLibrary(store, s, library);
    EXPECT_EQ(contentsOf(QString::fromStdString(obj)), model.bytes());
    EXPECT_EQ(contentsOf(QString::fromStdString(path("materialfile.mtl"))), library.bytes());

    // A library that cannot be written keeps both earlier files.
    writeRaw(QString::fromStdString(obj), "earlier model\r\n");
    QFile::remove(QString::fromStdString(path("materialfile.mtl")));
    // The folder blocks the library. As the library is written first, the export ends before the
    // model is touched, and its earlier text remains.
    QDir().mkpath(QString::fromStdString(path("materialfile.mtl")));
    EXPECT_EQ(ExportObjWithFixedLibrary(store, s, obj, dir, messages), FileOutcome::Failed);
    // Exactly one message in total also shows that the successful export above gave none.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind(WriteFailureMessage(path("materialfile.mtl"), ""), 0), 0u);
    EXPECT_EQ(contentsOf(QString::fromStdString(obj)), "earlier model\r\n");
}
