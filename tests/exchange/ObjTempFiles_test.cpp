// The OBJ line reader, through the triangle import that is its main user (every line form read or
// refused as one table), and its parts that other readers use: texture corners, record files,
// capacities.
#include "exchange/ObjTempFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <optional>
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

const std::string kTriangle = "v 1 2 3\nv 4 5 6\nv 7 8 9\n";  // points (1,3,2), (4,6,5), (7,9,8)

// One file text with one of three outcomes: points and faces when both `refusal` and `tooLarge`
// are unset, a refusal with a known reason, or the too-large refusal. The last needs its own flag
// because it has no reason text to compare.
struct LineCase {
    const char* name;
    std::string text;
    bool offFacesAsOn = false;
    std::vector<XYZ> points;        // expected, in model order (x, y, z)
    std::vector<Corners> faces;     // expected
    const char* refusal = nullptr;  // a piece of the read message's reason
    bool tooLarge = false;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

const std::vector<XYZ> kTrianglePoints = {{1, 3, 2}, {4, 6, 5}, {7, 9, 8}};

// Leaves `refusal` null and `tooLarge` false, which the test takes as a file that must be read. An
// empty face list is a valid expectation, as a file of vertex lines only is accepted.
LineCase reads(const char* name, std::string text, std::vector<XYZ> points, std::vector<Corners> faces,
               bool offFacesAsOn = false) {
    return LineCase{name, std::move(text), offFacesAsOn, std::move(points), std::move(faces)};
}
LineCase refuses(const char* name, std::string text, const char* reason, bool offFacesAsOn = false) {
    LineCase c{name, std::move(text), offFacesAsOn, {}, {}, reason};
    return c;
}
LineCase tooLarge(const char* name, std::string text) {
    return LineCase{name, std::move(text), false, {}, {}, nullptr, true};
}

class ObjLineTable : public StoreTest, public ::testing::WithParamInterface<LineCase> {
protected:
    const std::string dir = makeTempDir("objlines");
    FakeMessages messages;
};

}  // namespace

TEST_P(ObjLineTable, ReadsOrRefusesTheFile) {
    const LineCase& c = GetParam();
    const std::string file = dir + "/model.obj";
    writeRaw(QString::fromStdString(file), QByteArray::fromStdString(c.text));
    ObjTriangleImportSettings settings;
    // The option is the only setting a case changes; the defaults leave the points unscaled and
    // unmoved, so expected values can be read straight off the text with y and z exchanged.
    settings.offFacesAsOn = c.offFacesAsOn;
    const std::optional<StagedObjPart> staged = LoadObjTriangles(store, 0, file, settings, messages);

    // A refusal must both return nothing and show its message. A too-large case has no reason
    // text, so null is passed for it.
    if (c.refusal || c.tooLarge) {
        EXPECT_FALSE(staged);
        EXPECT_TRUE(showedRefusal(messages, file, c.tooLarge ? nullptr : c.refusal));
        return;
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
    ASSERT_TRUE(staged);
    EXPECT_EQ(staged->name, file);
    std::vector<XYZ> points;
    for (const Point3& p : staged->points) points.push_back(XYZ{p.X, p.Y, p.Z});
    EXPECT_EQ(points, c.points);
    std::vector<Corners> faces;
    for (const auto& t : staged->corners) faces.push_back(Corners{t[0], t[1], t[2]});
    EXPECT_EQ(faces, c.faces);
}

// Limits are inclusive: 23000 points, 7700 triangles and lines of 65536 characters are read, one
// more is refused. Triangles are counted, not face lines, so 3851 quads give 7702 and are too
// many. Halves round to even: 1.5 and 2.5 both become 2. Relative corners use the vertex lines so
// far: -1 is 3 before the fourth "v" line and 4 after it. With off faces on, "#f 1 2" has too few
// corners and stays a comment, whereas "#f 1 2 9" refuses the file.
INSTANTIATE_TEST_SUITE_P(
    Lines, ObjLineTable,
    ::testing::Values(
        reads("LF line ends", kTriangle + "f 1 2 3\n", kTrianglePoints, {{1, 2, 3}}),
        reads("CR LF line ends", "v 1 2 3\r\nv 4 5 6\r\nv 7 8 9\r\nf 1 2 3\r\n", kTrianglePoints,
              {{1, 2, 3}}),
        reads("no line end after the last line", kTriangle + "f 3 1 2", kTrianglePoints, {{3, 1, 2}}),
        reads("tags compare exactly", "V 9 9 9\nvt 0.5 0.5\nvn 0 0 1\n" + kTriangle + "F 1 1 1\nf  2 3 1\n",
              kTrianglePoints, {{2, 3, 1}}),
        reads("other lines are skipped",
              "# made elsewhere\n\nmtllib x.mtl\ng part_0\n" + kTriangle +
                  "usemtl material_0\ns off\nf 1 2 3\n",
              kTrianglePoints, {{1, 2, 3}}),
        reads("long numbers keep every digit",
              "v 1.23456789012345 -2345678.12345678 0.000012345678901\n" + kTriangle + "f 1 2 3\n",
              {{1.23456789012345, 0.000012345678901, -2345678.12345678}, {1, 3, 2}, {4, 6, 5}, {7, 9, 8}},
              {{1, 2, 3}}),
        reads("lines longer than 34 characters are read whole",
              "v    123456.789012   234567.890123   345678.901234   \n" + kTriangle + "f 1 2 3\n",
              {{123456.789012, 345678.901234, 234567.890123}, {1, 3, 2}, {4, 6, 5}, {7, 9, 8}}, {{1, 2, 3}}),
        reads("a fourth number is ignored", "v 1 2 3 0.5\nv 4 5 6 1\nv 7 8 9 1\nf 1 2 3\n", kTrianglePoints,
              {{1, 2, 3}}),
        reads("blanks tabs and commas separate numbers", "v 1,2,3\nv 4\t5\t\t6\nv 7, 8 ,9\nf 1,2,3\n",
              kTrianglePoints, {{1, 2, 3}}),
        reads("a quad gives two triangles", kTriangle + "v 10 11 12\nf 1 2 3 4\nf 2 3 4\n",
              {{1, 3, 2}, {4, 6, 5}, {7, 9, 8}, {10, 12, 11}}, {{1, 2, 3}, {1, 3, 4}, {2, 3, 4}}),
        reads("a pentagon gives a fan", kTriangle + "v 10 11 12\nv 13 14 15\nf 5 1 2 3 4\n",
              {{1, 3, 2}, {4, 6, 5}, {7, 9, 8}, {10, 12, 11}, {13, 15, 14}},
              {{5, 1, 2}, {5, 2, 3}, {5, 3, 4}}),
        reads("slash groups give their vertex numbers",
              kTriangle + "vt 0 0\nf 1/1 2/1 3/1\nf 3//7 2//7 1//7\nf 2/1/7 3/1/7 1/1/7\n", kTrianglePoints,
              {{1, 2, 3}, {3, 2, 1}, {2, 3, 1}}),
        reads("negative corners count back from the latest vertex line",
              kTriangle + "f -3 -2 -1\nv 10 11 12\nf -1 -2 -4\n",
              {{1, 3, 2}, {4, 6, 5}, {7, 9, 8}, {10, 12, 11}}, {{1, 2, 3}, {4, 3, 1}}),
        reads("fractions become whole halves to even", kTriangle + "f 1.5 2.5 2.6\n", kTrianglePoints,
              {{2, 2, 3}}),
        reads("off faces are skipped without the option", kTriangle + "f 1 2 3\n#f 1 3 2\n", kTrianglePoints,
              {{1, 2, 3}}),
        reads("off faces are read with the option", kTriangle + "f 1 2 3\n#f 1 3 2\n", kTrianglePoints,
              {{1, 2, 3}, {1, 3, 2}}, true),
        reads("comments starting with #f stay comments", kTriangle + "#fixme later\n#f 1 2\n#f\n#f 3 2 1\n",
              kTrianglePoints, {{3, 2, 1}}, true),
        reads("a file of vertex lines only", kTriangle, kTrianglePoints, {}),
        reads("a line of 65536 characters is read", kTriangle + "#" + std::string(65535, 'x') + "\nf 1 2 3\n",
              kTrianglePoints, {{1, 2, 3}}),
        reads("23000 points and 7700 triangles fit",
              repeated("v 1 2 3\n", 23000) + repeated("f 1 2 3\n", 7700),
              std::vector<XYZ>(23000, XYZ{1, 3, 2}), std::vector<Corners>(7700, Corners{1, 2, 3})),
        refuses("corner 0", kTriangle + "f 0 1 2\n", "line 4 names point 0"),
        refuses("a corner above the point count", kTriangle + "f 1 2 4\n", "line 4 names point 4"),
        refuses("a negative corner before the first point", kTriangle + "f -1 -2 -4\n", "names point -4"),
        refuses("a corner above 32 bits", kTriangle + "f 1 2 99999999999\n", "names point 99999999999"),
        refuses("an off face naming a missing point", kTriangle + "#f 1 2 9\n", "names point 9", true),
        refuses("a missing number", "v 1 2 3\nv 4 5\nv 7 8 9\n", "line 2 holds fewer than 3 numbers"),
        refuses("an item that is not a number", "v 1 two 3\n", "line 1 holds \"two\", which is not a number"),
        refuses("a number beyond a double", "v 1 1e999 3\n",
                "line 1 holds a number outside its field's range"),
        refuses("two corners", kTriangle + "f 1 2\n", "line 4 holds fewer than 3 corners"),
        refuses("a group that is not a number", kTriangle + "f 1/x 2 3\n", "\"1/x\", which is not a corner"),
        refuses("a group of four numbers", kTriangle + "f 1/1/1/1 2 3\n", "which is not a corner"),
        refuses("a group without its vertex", kTriangle + "f /1 2 3\n", "which is not a corner"),
        refuses("a file without vertex lines", "f 1 2 3\n",
                "names point 1, which the file does not hold (it holds 0 points)"),
        refuses("a file of group lines only", "g x\n", "no vertex line"),
        refuses("an empty file", "", "no vertex line"),
        refuses("a line longer than 64 KiB", kTriangle + "#" + std::string(65536, 'x') + "\n",
                "line 4 is longer than 65536 characters"),
        tooLarge("23001 points", repeated("v 1 2 3\n", 23001)),
        tooLarge("7701 face lines", kTriangle + repeated("f 1 2 3\n", 7701)),
        tooLarge("quads beyond 7700 triangles", kTriangle + "v 0 0 0\n" + repeated("f 1 2 3 4\n", 3851))),
    PrintedName());

TEST(ObjLineReader, AFileThatCannotBeReadIsRefusedWithItsReason) {
    FakeMessages messages;
    const std::string file = makeTempDir("objmissing") + "/none.obj";
    // Counts the callback's runs. The callback is for lines that were read, so this must still be
    // 0 after the failed read.
    int taken = 0;
    EXPECT_EQ(LoadObjFile(file, ObjTriangleReading(false), messages, [&](const ObjLines&) { ++taken; }),
              FileOutcome::Failed);
    EXPECT_EQ(taken, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, ReadFailureMessage(file, "file not found"));
    // This call ends as cancelled rather than failed and shows nothing, so the message count stays
    // at 1.
    EXPECT_EQ(LoadObjFile("", ObjTriangleReading(false), messages, [&](const ObjLines&) { ++taken; }),
              FileOutcome::Cancelled);
    EXPECT_EQ(messages.shown.size(), 1u);
}

// Readers of texture layouts name the texture number of each group as the corner: it is resolved
// against their "vt" lines, and the vertex number comes as the file writes it.
TEST(ObjLineReader, TextureCornersNameTheTextureLines) {
    ObjReading reading;
    // The text's "v 1 2 3" line matches neither tag and is passed over, so it does not count as a
    // vector.
    reading.rules = {{"vt", ObjList::Vectors}, {"f ", ObjList::Faces}};
    // Two numbers are kept per row: the 0.5 of "vt 1 0 0.5" is dropped, leaving a flat list of six
    // values for three rows.
    reading.numbersPerVector = 2;
    reading.corner = ObjCornerNumber::Texture;
    // Used in refusals in place of the word point: a corner out of range is reported as "names
    // texture coordinate 2".
    reading.vectorName = "texture coordinate";
    const std::string text = "v 1 2 3\nvt 0 0\nvt 1 0 0.5\nvt 1 1\nf 7/1 8/2/5 9/3\nf 1/-1 2/-2 3/-3 4/-1\n";
    const ObjLines lines = ReadObjLines(text, reading);
    EXPECT_EQ(lines.vectorCount(), 3);
    EXPECT_EQ(lines.numbers, (std::vector<double>{0, 0, 1, 0, 1, 1}));
    // Lines, not triangles: the second line has four corners and splits in two, so two face lines
    // give three triangles.
    EXPECT_EQ(lines.faceLines, 2);
    ASSERT_EQ(lines.triangles.size(), 3u);
    const auto texture = [&](size_t t) {
        const auto& c = lines.triangles[t].corners;
        return Corners{c[0].texture, c[1].texture, c[2].texture};
    };
    const auto vertex = [&](size_t t) {
        const auto& c = lines.triangles[t].corners;
        return Corners{c[0].vertex, c[1].vertex, c[2].vertex};
    };
    EXPECT_EQ(texture(0), (Corners{1, 2, 3}));
    // Points 7 to 9 do not exist in this text, which has one "v" line; this reading does not hold
    // the vertex number to the file's vertex count.
    EXPECT_EQ(vertex(0), (Corners{7, 8, 9}));
    EXPECT_EQ(texture(1), (Corners{3, 2, 1}));
    // The second half of the quad takes corners 1, 3 and 4. Both -1 references become 3, and a
    // triangle naming one row twice is accepted.
    EXPECT_EQ(texture(2), (Corners{3, 1, 3}));

    struct Refused {
        const char* text;
        const char* reason;
    };
    // Each text has a single "vt" line, so texture number 2 is out of range. An empty middle
    // place, as in "1//1", counts as missing, the same as no slash at all.
    for (const Refused& r : {Refused{"vt 0 0\nf 1 1 1\n", "a corner without a texture number"},
                             Refused{"vt 0 0\nf 1//1 1//1 1//1\n", "a corner without a texture number"},
                             Refused{"vt 0 0\nf 1/2 1/1 1/1\n", "names texture coordinate 2"}}) {
        try {
            ReadObjLines(r.text, reading);
            ADD_FAILURE() << r.text << " was read";
        } catch (const CommandError& e) {
            EXPECT_NE(std::string(e.what()).find(r.reason), std::string::npos) << e.what();
        }
    }
}

// The capacities belong to the reading, so small values can test the limits with short texts. A
// fan counts by its triangles: four vectors and one quad fill 4 and 2 exactly, while a quad plus a
// triangle, or a single five-corner line, makes 3.
TEST(ObjLineReader, CapacitiesCountVectorLinesAndTriangles) {
    ObjReading reading = ObjTriangleReading(false);
    reading.vectorCapacity = 4;
    reading.triangleCapacity = 2;
    EXPECT_NO_THROW(ReadObjLines("v 0 0 0\nv 0 0 0\nv 0 0 0\nv 0 0 0\nf 1 2 3 4\n", reading));
    EXPECT_THROW(ReadObjLines("v 0 0 0\nv 0 0 0\nv 0 0 0\nv 0 0 0\nv 0 0 0\n", reading), TooLargeError);
    EXPECT_THROW(ReadObjLines("v 0 0 0\nv 0 0 0\nv 0 0 0\nv 0 0 0\nf 1 2 3 4\nf 1 2 3\n", reading),
                 TooLargeError);
    EXPECT_THROW(ReadObjLines("v 0 0 0\nv 0 0 0\nv 0 0 0\nv 0 0 0\nf 1 2 3 4 1\n", reading), TooLargeError);
}

// The kept lines go whole into the record files of the reader's suffix; the numbers come from memory,
// so a record that cannot be written changes nothing.
TEST(ObjLineReader, KeptLinesAreRecordedWholeInTheProgramFolder) {
    ASSERT_TRUE(EnsureProgramFolder());
    FakeMessages messages;
    const std::string file = makeTempDir("objrecord") + "/layout.obj";
    const std::string longLine = "vt 0.123456789012345 0.987654321098765 0.5";
    writeRaw(
        QString::fromStdString(file),
        QByteArray::fromStdString("v 1 2 3\n" + longLine + "\r\nvt 1 1\nf 1/1 1/2 1/1\n#f 1/2 1/1 1/1\n"));
    ObjReading reading;
    // The face rule's last flag goes with the "f " kept in the face record; the vector rule leaves
    // it unset and its record loses the "vt". No rule here names "#f", and the off face is neither
    // read nor recorded.
    reading.rules = {{"vt", ObjList::Vectors}, {"f ", ObjList::Faces, false, true}};
    reading.numbersPerVector = 2;
    reading.corner = ObjCornerNumber::Texture;
    // Puts these records in vectors1.txt and faces1.txt, apart from the files without a suffix
    // that the plain imports write.
    reading.recordSuffix = "1";
    ObjLines read;
    ASSERT_EQ(LoadObjFile(file, reading, messages, [&](const ObjLines& l) { read = l; }), FileOutcome::Done);
    EXPECT_EQ(read.vectorCount(), 2);
    EXPECT_EQ(read.numbers[1], 0.987654321098765);
    EXPECT_EQ(ObjVectorRecordPath("1"), ProgramPath("vectors1.txt"));
    EXPECT_EQ(ObjFaceRecordPath(""), ProgramPath("faces.txt"));
    // Only "vt" is cut, so the blank after it starts each record line. The third number 0.5 is
    // recorded too, although just two numbers per row are read.
    EXPECT_EQ(contentsOf(ObjVectorRecordPath("1")),
              QByteArray::fromStdString(longLine.substr(2) + "\r\n 1 1\r\n"));
    EXPECT_EQ(contentsOf(ObjFaceRecordPath("1")), "f 1/1 1/2 1/1\r\n");

    // A record that cannot be written (its name is taken by a folder) is skipped.
    QFile::remove(ObjFaceRecordPath("1"));
    ASSERT_TRUE(QDir().mkpath(ObjFaceRecordPath("1")));
    // Emptied so that the triangle found below must come from the second load, not from the first.
    read = ObjLines{};
    EXPECT_EQ(LoadObjFile(file, reading, messages, [&](const ObjLines& l) { read = l; }), FileOutcome::Done);
    EXPECT_EQ(read.triangles.size(), 1u);
    EXPECT_TRUE(messages.shown.empty());
    // A folder left under this name would stop later writes of the record.
    QDir(ObjFaceRecordPath("1")).removeRecursively();
}

// The imports of plain vertex and face lines record each kept line as they read it: the records hold
// what the sorted lines of the two passes record, whatever the line ends, and only a file read and
// taken whole replaces them, leaving no temporary file beside them.
using ObjPlainRecords = StoreTest;

// Each case goes through one accepted load, a rewrite from the sorted lines and two refused loads,
// and the record contents must be the same at each check.
TEST_F(ObjPlainRecords, AreThoseOfTheSortedLinesAndStayWhenAFileIsRefused) {
    ASSERT_TRUE(EnsureProgramFolder());
    FakeMessages messages;
    const std::string dir = makeTempDir("objplainrecord");
    struct Case {
        const char* name;
        std::string text;
        bool slashReading;  // the slash-group import, which records the face tag
        bool offFacesAsOn;
        const char* vectors;
        const char* faces;
    };
    const Case cases[] = {
        {"LF", "# c\nv 1 2 3\nvt 0 0\nv 4 5 6\nv  7 8 9 \nf 1 2 3\n#f 3 2 1\nf 3,2,1\n", false, false,
         "1 2 3\r\n4 5 6\r\n 7 8 9 \r\n", "1 2 3\r\n3,2,1\r\n"},
        {"CR LF", "v 1 2 3\r\nv 4 5 6\r\nv 7 8 9\r\n\r\nf 1 2 3 1\r\n", false, false, "1 2 3\r\n4 5 6\r\n7 8 9\r\n",
         "1 2 3 1\r\n"},
        {"lone CR, no end after the last line", "v 1 2 3\rv 4 5 6\rv 7 8 9\rf 1 2 3", false, false,
         "1 2 3\r\n4 5 6\r\n7 8 9\r\n", "1 2 3\r\n"},
        {"mixed line ends", "v 1 2 3\r\nv 4 5 6\nv 7 8 9\r\r\nf 2 3 1\r", false, false, "1 2 3\r\n4 5 6\r\n7 8 9\r\n",
         "2 3 1\r\n"},
        {"off faces as on", "v 1 2 3\nv 4 5 6\nv 7 8 9\n#f 3 2 1\r\n#fixme\n#f 0 0 0\nf 1 2 3\n", false, true,
         "1 2 3\r\n4 5 6\r\n7 8 9\r\n", " 3 2 1\r\n1 2 3\r\n"},
        {"face tags recorded", "v 1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\r\nf 3 2 1\n", true, false,
         "1 2 3\r\n4 5 6\r\n7 8 9\r\n", "f 1 2 3\r\nf 3 2 1\r\n"},
    };
    const auto load = [&](const Case& c, const std::string& file, double scale) {
        if (c.slashReading) return LoadObjSlashFaces(store, 0, file, file, scale, Point3{}, messages).has_value();
        ObjTriangleImportSettings settings;
        settings.scale = scale;
        settings.offFacesAsOn = c.offFacesAsOn;
        return LoadObjTriangles(store, 0, file, settings, messages).has_value();
    };
    // The names start with a dot, which makes them hidden on Unix systems, so `QDir::Hidden` is
    // needed for the list to find them.
    const auto temporaries = [] {
        return QDir(ProgramFolder()).entryList({".vectors*", ".faces*"}, QDir::Files | QDir::Hidden);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir + "/plain.obj";
        writeRaw(QString::fromStdString(file), QByteArray::fromStdString(c.text));
        ASSERT_TRUE(load(c, file, 1)) << (messages.shown.empty() ? "" : messages.shown.back().text);
        EXPECT_EQ(contentsOf(ObjVectorRecordPath("")), c.vectors);
        EXPECT_EQ(contentsOf(ObjFaceRecordPath("")), c.faces);

        // The two passes record the same from the sorted lines.
        const ObjReading reading = c.slashReading ? ObjSlashFaceReading() : ObjTriangleReading(c.offFacesAsOn);
        // Both records already hold the expected text; removing them makes sure the next checks
        // see what `WriteObjRecordFiles` wrote.
        QFile::remove(ObjVectorRecordPath(""));
        QFile::remove(ObjFaceRecordPath(""));
        WriteObjRecordFiles(SortObjLines(c.text, reading), "");
        EXPECT_EQ(contentsOf(ObjVectorRecordPath("")), c.vectors);
        EXPECT_EQ(contentsOf(ObjFaceRecordPath("")), c.faces);

        // Refused after the reading (a point scaled beyond a double) or by it (a corner beyond the
        // file): the records stay.
        EXPECT_FALSE(load(c, file, 1e308));
        // The leading line end closes a last line that has none, as in the lone CR case; otherwise
        // the new face would run on from it. The cases have three points, so corner 9 is missing.
        writeRaw(QString::fromStdString(file), QByteArray::fromStdString(c.text + "\nf 1 2 9\n"));
        EXPECT_FALSE(load(c, file, 1));
        EXPECT_EQ(contentsOf(ObjVectorRecordPath("")), c.vectors);
        EXPECT_EQ(contentsOf(ObjFaceRecordPath("")), c.faces);
        EXPECT_TRUE(temporaries().isEmpty()) << temporaries().join(" ").toStdString();
        // Drops the messages of the refused loads, so that a failed load in the next case reports
        // its own text.
        messages.shown.clear();
    }
}
