// Ultimate Unwrap 3D TUV layouts: the records a file gives or the reason it is refused, the 3DFACE
// text of the flat pattern, the placement by texture rows and the header-less writer.
#include "exchange/TuvFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/FileRules.h"
#include "core/Numbers.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"
#include "support/FakePlatform.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

// The largest block this test program asks of the C++ allocator while a test watches: a reader that
// copies a file whole asks for a block of the file's size. (Qt's own arrays, the file's bytes among
// them, come from malloc and are not counted.)
namespace {
bool watchingBlocks = false;
size_t largestBlock = 0;
}  // namespace

void* operator new(size_t size) {
    if (watchingBlocks) largestBlock = std::max(largestBlock, size);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {

const std::string kHeader = "TUV\r\n1\r\n0\r\n512\r\n";
const std::string kRecord = "3\r\n0 0\r\n1 0\r\n0 1\r\n";

struct ShapeCase {
    const char* what;
    std::string file;
    int records;         // -1: refused
    const char* reason;  // a piece of the failure's text
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.what; }

class TuvShape : public ::testing::TestWithParam<ShapeCase> {};

}  // namespace

TEST_P(TuvShape, GivesItsRecordsOrIsRefusedWhole) {
    const ShapeCase& c = GetParam();
    if (c.records >= 0) {
        EXPECT_EQ(ParseTuvFile(c.file).size(), static_cast<size_t>(c.records));
        return;
    }
    try {
        ParseTuvFile(c.file);
        ADD_FAILURE() << "read";
    } catch (const CommandError& e) {
        EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TuvShape,
    ::testing::Values(
        ShapeCase{"header only", kHeader, 0, ""}, ShapeCase{"two records", kHeader + kRecord + kRecord, 2, ""},
        ShapeCase{"blank lines after the last record", kHeader + kRecord + "\r\n \r\n\r\n", 1, ""},
        ShapeCase{"items on one line split by commas", "a,b,c,d\n3\n0,0,1,0,0,1", 1, ""},
        // Header items and corner counts are items like any other: blanks separate them too.
        ShapeCase{"a record on one line", kHeader + "3 0 0 1 0 0 1\r\n", 1, ""},
        ShapeCase{"the header on one line", "TUV 1 0 512\r\n" + kRecord, 1, ""},
        ShapeCase{"everything on one line", "TUV 1 0 512 3 0 0 1 0 0 1 3 0 0 1 0 0 1", 2, ""},
        ShapeCase{"blank lines between items", "TUV\r\n\r\n1 0\r\n\r\n512\r\n\r\n3\r\n\r\n0 0 1 0 0 1\r\n", 1,
                  ""},
        ShapeCase{"a header of words", "Ultimate Unwrap 3D\n1\n" + kRecord, 1, ""},
        ShapeCase{"a header of five items", "TUV file 1 0 512\r\n" + kRecord, -1, "the file ends at line 5"},
        ShapeCase{"one item short of the last record", kHeader + kRecord + "3\r\n0 0\r\n1 0\r\n0\r\n", -1,
                  "the file ends at line 12"},
        ShapeCase{"a stray item after the last record", kHeader + kRecord + "3\r\n", -1, "the file ends at line 9"},
        ShapeCase{"a quad record", kHeader + "4\r\n0 0\r\n1 0\r\n1 1\r\n0 1\r\n", -1, "the file ends at line 9"},
        ShapeCase{"a coordinate that is no number", kHeader + "3\r\n0 0\r\n1 x\r\n0 1\r\n", -1,
                  "line 7 is not a number"},
        ShapeCase{"three items", "a\r\nb\r\nc\r\n", -1, "the file ends at line 3"},
        ShapeCase{"empty", "", -1, "the file is empty"}),
    PrintedName());

TEST(TuvFile, RecordsPastTheSlotsPointsAreRefused) {
    const std::string full = kHeader + repeated(kRecord, Face3dMaxFaces);
    EXPECT_EQ(Face3dMaxFaces, 7666);
    EXPECT_EQ(ParseTuvFile(full).size(), 7666u);
    EXPECT_THROW(ParseTuvFile(full + kRecord), TooLargeError);
}

// A file is read where its bytes stand: one record followed by a megabyte of blank lines reads
// without a block anywhere near the file's size.
TEST(TuvFile, AFileIsReadInPlaceNotCopied) {
    const std::string path = makeTempDir("tuv") + "/padded.tuv";
    const QByteArray padding = QByteArray("\r\n").repeated(1 << 19);
    writeRaw(QString::fromStdString(path), QByteArray::fromStdString(kHeader + kRecord) + padding);
    FakeMessages messages;
    largestBlock = 0;
    watchingBlocks = true;
    const std::optional<std::vector<TuvTriangle>> records = LoadTuvFile(path, messages);
    watchingBlocks = false;
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), 1u);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_LT(largestBlock, static_cast<size_t>(padding.size() / 16));
}

TEST(TuvFile, RecordsKeepTheirCornersInOrder) {
    const std::vector<TuvTriangle> r = ParseTuvFile(kHeader + "3\n0.25 0.5\n1E-3 -2\n7 8\n");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].u[0], 0.25);
    EXPECT_EQ(r[0].v[0], 0.5);
    EXPECT_EQ(r[0].u[1], 0.001);
    EXPECT_EQ(r[0].v[1], -2);
    EXPECT_EQ(r[0].u[2], 7);
    EXPECT_EQ(r[0].v[2], 8);
}

// The text of one record at scale 2, against the layout's table, numbers compared as values.
TEST(TuvFile, TheFlatPatternTextFollowsTheLayoutLineForLine) {
    TuvTriangle t;
    t.u[1] = 1;
    t.v[2] = 1;
    const std::optional<std::string> text = TuvFlatPatternDxf({t}, 2);
    ASSERT_TRUE(text);
    const std::vector<std::string> expected = {
        "0",  "SECTION",     "2",  "ENTITIES", "0",  "3DFACE", "8",  "flatpattern", "62", "2", "10", "0",
        "20", "0",           "30", "1",        "11", "2",      "21", "0",           "31", "1", "12", "0",
        "22", "2",           "32", "1",        "13", "0",      "23", "2",           "33", "1", "0",  "ENDSEC",
        "0",  "EOF"};
    const std::vector<std::string> lines = linesOf(*text);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t k = 0; k < lines.size(); ++k) {
        if (IsNumeric(expected[k]))
            EXPECT_EQ(ParseNumberStrict(lines[k]), ParseNumberStrict(expected[k])) << "line " << k + 1;
        else
            EXPECT_EQ(lines[k], expected[k]) << "line " << k + 1;
    }
    // Read back at scale 1, the corners stand at the scaled coordinates, z = 1.
    const Face3dEntities back = ParseFace3dDxf(std::string_view(*text), 1.0);
    ASSERT_EQ(back.triangles.size(), 1u);
    EXPECT_EQ(back.triangles[0].corner[1].X, 2);
    EXPECT_EQ(back.triangles[0].corner[2].Y, 2);
    EXPECT_EQ(back.triangles[0].corner[2].Z, 1);

    EXPECT_FALSE(TuvFlatPatternDxf({t}, 1e308 * 10)) << "a coordinate that is no finite number";
}

TEST(TuvFile, PlacementByTextureRowsMovesEveryRecordAndKeepsZ) {
    auto store = std::make_unique<ModelStore>();
    layPoints(*store, 0, {{5, 5, 7}, {6, 6, 8}});
    store->point(0, 1).U = 0.5;
    store->point(0, 1).V = 0.25;
    store->point(0, 2).U = 1.005;
    store->point(0, 2).V = 2;
    PlaceOnUvRowsRounded(*store, 0, Point3{10, 20, 99});
    EXPECT_EQ(store->point(0, 1).X, 10);
    EXPECT_EQ(store->point(0, 1).Y, 20);
    EXPECT_EQ(store->point(0, 1).Z, 7);
    EXPECT_EQ(store->point(0, 2).X, 10.5) << "10.505 to 2 decimals, half to even";
    EXPECT_EQ(store->point(0, 2).Y, 21.75);
    EXPECT_EQ(store->point(0, 23000).X, 9.5) << "every record, at its own row";
    EXPECT_TRUE(UvPlacementStaysFinite(*store, 0, Point3{}));
    store->point(0, 400).U = 1e308;
    EXPECT_FALSE(UvPlacementStaysFinite(*store, 0, Point3{1e308, 0, 0}));
}

TEST(TuvFile, TheWriterGivesTheOnFacesOfPartZeroThenPartOne) {
    auto store = std::make_unique<ModelStore>();
    const auto face = [&](int part, int f, int16_t on, double base) {
        FaceRecord& r = store->face(part, f);
        r.OnFlag = on;
        for (int c = 0; c < 9; ++c) r.CornerCoords[c] = base + c;
    };
    store->header(0).maxfaces = 2;
    store->header(1).maxfaces = 1;
    face(0, 1, 1, 0.5);
    face(0, 2, 0, 100);
    face(1, 1, 1, -10);
    face(1, 2, 1, 200);  // beyond the count
    TextWriter out;
    WriteTuvFaces(*store, out);
    EXPECT_EQ(out.str(), kHeader + "3\r\n0.5 1.5\r\n3.5 4.5\r\n6.5 7.5\r\n3\r\n-10 -9\r\n-7 -6\r\n-4 -3\r\n");
    // The reader passes over the header and gives every face written.
    const std::vector<TuvTriangle> back = ParseTuvFile(out.str());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].u[0], 0.5);
    EXPECT_EQ(back[1].v[2], -3);

    face(0, 1, 0, 0);
    face(1, 1, 2, 0);
    TextWriter none;
    WriteTuvFaces(*store, none);
    EXPECT_EQ(none.str(), kHeader);
    EXPECT_TRUE(ParseTuvFile(none.str()).empty());
}
