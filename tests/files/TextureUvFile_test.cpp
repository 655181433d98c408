// The texture-coordinate file: its layout (counts and triangles of both parts, then the coordinates
// of both), the round trip, negative counts, and files that are refused whole.
#include "files/TextureUvFile.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/FileRules.h"
#include "files/ModelFiles.h"
#include "support/CaseNames.h"
#include "support/FakePlatform.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

namespace {

// Gives each test a store with the model defaults, a folder for its files and a message sink that
// records what would be shown. The tests read that record to see whether a load or save reported a
// failure.
class TextureUvFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<ModelStore>();
        Random rng;
        applyModelDefaults(*store, rng);
    }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    // Writes the bytes as given, so the line ends and cut-off rows of a case reach the loader
    // unchanged, and returns the full path for the load call.
    std::string put(const std::string& name, const std::string& text) const {
        writeRaw(QString::fromStdString(path(name)), QByteArray::fromStdString(text));
        return path(name);
    }
    std::string fileText(const std::string& name) const {
        return contentsOf(QString::fromStdString(path(name))).toStdString();
    }
    // Part `slot` with texture coordinates (k + 0.25 salt, -k) and triangles (f, f + 1, f + 2).
    void fillTextures(ModelStore& s, int slot, int coords, int triangles, double salt) const {
        // Sets the counts and fills rows 1 to the count; row 0 is not used. The salt shifts U, V
        // and the first corner, so fills with different salts can be told apart. With salt 3, row
        // 41 gets U 41.75 and V -44, and triangle 4 gets the first corner 7.
        s.header(slot).UvCount = static_cast<int16_t>(coords);
        s.header(slot).UvFaceCount = static_cast<int16_t>(triangles);
        for (int k = 1; k <= coords; ++k) {
            s.point(slot, k).U = k + 0.25 * salt;
            s.point(slot, k).V = -k - salt;
        }
        for (int f = 1; f <= triangles; ++f) {
            FaceRecord& r = s.face(slot, f);
            r.UvCorner1 = static_cast<int16_t>(f + salt);
            r.UvCorner2 = static_cast<int16_t>(f + 1);
            r.UvCorner3 = static_cast<int16_t>(f + 2);
        }
    }
    // Serves to compare two stores by their written form. It covers only parts 0 and 1 and the
    // rows within their counts, so rows above a count have to be checked directly.
    std::string textOf(const ModelStore& s) const {
        TextWriter out;
        TextureUvFile::write(s, out);
        return out.str();
    }

    std::unique_ptr<ModelStore> store;
    const std::string dir = makeTempDir("textures");
    FakeMessages messages;
};

}  // namespace

TEST_F(TextureUvFileTest, TheSevenLineExampleIsWrittenExactlyAndComesBackByteForByte) {
    store->header(0).UvCount = 2;
    store->header(0).UvFaceCount = 1;
    store->point(0, 1).U = 0.5;
    store->point(0, 1).V = 0.25;
    store->point(0, 2).U = 1;
    store->point(0, 2).V = 0;
    store->face(0, 1).UvCorner1 = 1;
    store->face(0, 1).UvCorner2 = 2;
    store->face(0, 1).UvCorner3 = 2;
    store->header(1).UvCount = 0;
    store->header(1).UvFaceCount = 0;

    ASSERT_EQ(SaveTextureUvFile(*store, path("a.tex"), messages), FileOutcome::Done);
    // A count that is not negative has a space before and after it, while triangles and
    // coordinates have none at the ends. Part 0 gives 2 coordinates and 1 triangle, part 1 gives
    // two zeros, and only then come part 0's coordinates.
    const std::string expected = " 2 \r\n 1 \r\n1 2 2\r\n 0 \r\n 0 \r\n0.5 0.25\r\n1 0\r\n";
    EXPECT_EQ(fileText("a.tex"), expected);

    // Loading into a second store shows that the values come from the file and are not left over
    // from the store that was saved.
    ModelStore read;
    ASSERT_EQ(LoadTextureUvFile(read, path("a.tex"), messages), FileOutcome::Done);
    ASSERT_EQ(SaveTextureUvFile(read, path("b.tex"), messages), FileOutcome::Done);
    EXPECT_EQ(fileText("b.tex"), expected);
    EXPECT_EQ(read.point(0, 1).U, 0.5);
    EXPECT_EQ(read.face(0, 1).UvCorner3, 2);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TextureUvFileTest, BothPartsTrianglesComeBeforeEitherPartsCoordinates) {
    fillTextures(*store, 0, 2, 1, 0);
    fillTextures(*store, 1, 1, 2, 1);
    fillTextures(*store, 2, 3, 3, 2);  // slot 2 is never written
    // Part 1, filled with salt 1, gives the triangles 2 2 3 and 3 3 4 and the coordinates 1.25 -2.
    // Its counts stand behind part 0's triangles, so a reader has to take those rows first to find
    // them.
    EXPECT_EQ(linesOf(textOf(*store)), (std::vector<std::string>{" 2 ", " 1 ", "1 2 3", " 1 ", " 2 ", "2 2 3",
                                                                 "3 3 4", "1 -1", "2 -2", "1.25 -2"}));
}

TEST_F(TextureUvFileTest, RoundTripRestoresBothPartsAndKeepsRowsAboveTheNewCounts) {
    fillTextures(*store, 0, 40, 25, 0);
    fillTextures(*store, 1, 7, 3, 1);
    ASSERT_EQ(SaveTextureUvFile(*store, path("t.tex"), messages), FileOutcome::Done);

    ModelStore read;
    // The target starts with more rows than the file holds, 50 and 30 against 40 and 25 in part 0,
    // so that there are old rows above the new counts to look at.
    fillTextures(read, 0, 50, 30, 3);
    fillTextures(read, 1, 50, 30, 3);
    ASSERT_EQ(LoadTextureUvFile(read, path("t.tex"), messages), FileOutcome::Done);
    EXPECT_EQ(textOf(read), textOf(*store));
    EXPECT_EQ(read.point(0, 41).U, 41 + 0.75) << "rows above the count keep their contents";
    // The file holds three triangles for part 1, so the fourth keeps its first corner 4 + 3 = 7.
    EXPECT_EQ(read.face(1, 4).UvCorner1, 7);
    EXPECT_EQ(read.header(0).maxpoints, store->header(0).maxpoints) << "the geometry is not in the file";
}

TEST_F(TextureUvFileTest, NegativeCountsAreKeptAsWrittenAndGiveNoRows) {
    fillTextures(*store, 0, 3, 3, 0);
    store->header(0).UvCount = -3;
    store->header(0).UvFaceCount = -2;
    store->header(1).UvCount = 0;
    store->header(1).UvFaceCount = 0;
    ASSERT_EQ(SaveTextureUvFile(*store, path("n.tex"), messages), FileOutcome::Done);
    // The minus sign takes the place of the leading space. No rows follow, although part 0 still
    // has three filled ones in the store.
    EXPECT_EQ(fileText("n.tex"), "-3 \r\n-2 \r\n 0 \r\n 0 \r\n");

    ModelStore read;
    // Filled with salt 1 so that a row read by mistake would show: U of row 1 stays 1.25 and the
    // first corner of triangle 1 stays 2.
    fillTextures(read, 0, 3, 3, 1);
    ASSERT_EQ(LoadTextureUvFile(read, path("n.tex"), messages), FileOutcome::Done);
    EXPECT_EQ(read.header(0).UvCount, -3);
    EXPECT_EQ(read.header(0).UvFaceCount, -2);
    EXPECT_EQ(read.point(0, 1).U, 1.25) << "no row was read";
    EXPECT_EQ(read.face(0, 1).UvCorner1, 2);
    ASSERT_EQ(SaveTextureUvFile(read, path("n2.tex"), messages), FileOutcome::Done);
    EXPECT_EQ(fileText("n2.tex"), fileText("n.tex"));
}

namespace {

struct BadTex {
    const char* what;
    const char* text;
    const char* reason;  // the read message's reason; "" for the capacity message
};

void PrintTo(const BadTex& c, std::ostream* os) { *os << c.what; }

class TextureBadFileTest : public TextureUvFileTest, public ::testing::WithParamInterface<BadTex> {};

}  // namespace

TEST_P(TextureBadFileTest, ChangesNothingAndShowsOneMessage) {
    fillTextures(*store, 0, 4, 4, 1);
    fillTextures(*store, 1, 4, 4, 1);
    // The text is taken before the load, since a refused file must leave counts and rows of both
    // parts as they were, even when the fault comes after rows that could be read.
    const std::string before = textOf(*store);
    const std::string name = put("bad.tex", GetParam().text);

    EXPECT_EQ(LoadTextureUvFile(*store, name, messages), FileOutcome::Failed);
    EXPECT_EQ(textOf(*store), before);
    EXPECT_EQ(store->point(0, 1).U, 1.25);
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string reason = GetParam().reason;
    EXPECT_EQ(messages.shown[0].text,
              reason.empty() ? TooLargeMessage(name) : ReadFailureMessage(name, reason));
}

INSTANTIATE_TEST_SUITE_P(
    Files, TextureBadFileTest,
    ::testing::Values(BadTex{"cut inside part 1's triangles",
                             " 1 \r\n 1 \r\n1 1 1\r\n 1 \r\n 2 \r\n1 1 1\r\n", "the file ends at line 6"},
                      BadTex{"cut inside the coordinates", " 1 \r\n 0 \r\n 1 \r\n 0 \r\n0.5 0.5\r\n0.25\r\n",
                             "the file ends at line 6"},
                      BadTex{"a corner that is no number", " 0 \r\n 1 \r\n1 x 1\r\n 0 \r\n 0 \r\n",
                             "line 3 is not a number"},
                      BadTex{"a corner beyond 16 bits", " 0 \r\n 1 \r\n1 40000 1\r\n 0 \r\n 0 \r\n",
                             "line 3 holds a number outside its field's range"},
                      BadTex{"7701 texture triangles", " 0 \r\n 7701 \r\n", ""},
                      BadTex{"23001 texture coordinates in part 1", " 0 \r\n 0 \r\n 23001 \r\n 0 \r\n", ""},
                      BadTex{"an empty file", "", "the file is empty"}),
    PrintedName());

TEST_F(TextureUvFileTest, ACountBeyondItsTableRefusesTheSaveAndKeepsTheOldFile) {
    put("old.tex", "old\r\n");
    // Both numbers fit in 16 bits, so the casts below keep them. Each round sets both counts,
    // which puts the one from the round before back to 0.
    for (const auto& [coords, triangles] : {std::pair{23001, 0}, std::pair{0, 7701}}) {
        // The messages add up over calls, so without this the second round would find two.
        messages.shown.clear();
        store->header(1).UvCount = static_cast<int16_t>(coords);
        store->header(1).UvFaceCount = static_cast<int16_t>(triangles);
        EXPECT_EQ(SaveTextureUvFile(*store, path("old.tex"), messages), FileOutcome::Failed);
        ASSERT_EQ(messages.shown.size(), 1u);
        // Only the beginning of the message is compared; the reason after the colon is left open.
        EXPECT_EQ(messages.shown[0].text.rfind("Could not write " + path("old.tex") + ": ", 0), 0u);
        // The old contents must survive, so the counts have to be checked before the existing file
        // is replaced.
        EXPECT_EQ(fileText("old.tex"), "old\r\n");
    }
}
