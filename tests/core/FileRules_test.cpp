/*
 * Checks the rules for reading and writing whole files and for splitting their bytes into items.
 * The file tests share a fixture that gives a test a folder path. They plant known content there,
 * call a write or read, and compare both the returned result and what is left on disk, so a
 * failure must carry a reason and leave earlier content intact. The reader tests feed literal
 * bytes to one reader and take items in sequence, so an expectation depends on where the previous
 * read stopped. Failed reads arrive as command errors, and a table of cases near the end pins
 * their numbers and line-naming texts.
 */
#include "core/FileRules.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

namespace {

class FileRulesTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, since googletest builds a new fixture object for every
    // test; the paths in the tests are built on this folder.
    void SetUp() override { dir = QString::fromStdString(vxtest::makeTempDir("filerules")); }
    QString dir;
};

}  // namespace

TEST(FileMessages, Texts) {
    EXPECT_EQ(ReadFailureMessage("a.prj", "file not found"), "Could not read a.prj: file not found");
    EXPECT_EQ(WriteFailureMessage("b.obj", "disk full"), "Could not write b.obj: disk full");
    EXPECT_EQ(TooLargeMessage("big.obj"),
              "Too large: big.obj holds more than 23000 points or 7700 faces; nothing was changed.");
}

// The earlier content is longer than the new one on purpose: an in-place overwrite without
// truncation would leave its tail behind the five new bytes.
TEST_F(FileRulesTest, AtomicWriteReplacesTheWholeFile) {
    const QString path = dir + "/out.txt";
    writeRaw(path, "a much longer earlier content\r\n");
    const FileResult r = AtomicWrite(path, "new\r\n");
    EXPECT_TRUE(r.ok) << r.reason;
    EXPECT_TRUE(r.reason.empty());
    EXPECT_EQ(contentsOf(path), "new\r\n");
}

TEST_F(FileRulesTest, FailedWritesLeaveTheEarlierFileAlone) {
    const QString path = dir + "/keep.txt";
    writeRaw(path, "earlier\r\n");

    // The producer fails half-way: nothing is written, its text is the reason.
    FileResult r = AtomicWriteText(path, [](std::string& out) {
        // Some text is produced before the failure, so a writer that passed output on to the
        // target as it came would be caught by the content check below.
        out += "partial\r\n";
        failTypeMismatch();
    });
    EXPECT_FALSE(r.ok);
    // Searches for the phrase instead of comparing the whole reason, so wording around it may
    // change without breaking the test.
    EXPECT_NE(r.reason.find("Type mismatch"), std::string::npos) << r.reason;
    EXPECT_EQ(contentsOf(path), "earlier\r\n");

    r = AtomicWriteLines(path, [](TextWriter& out) {
        out.line("partial");
        // An ordinary standard exception, not a command error, must also be turned into a failed
        // result, with its text as the exact reason.
        throw std::runtime_error("no more room");
    });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, "no more room");
    EXPECT_EQ(contentsOf(path), "earlier\r\n");

    // A path below a regular file cannot be made (running as root, permissions would not stop it).
    r = AtomicWrite(path + "/inside.txt", "x");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.empty());
    EXPECT_EQ(contentsOf(path), "earlier\r\n");

    // A folder is not replaced by a file.
    QDir().mkpath(dir + "/sub");
    r = AtomicWrite(dir + "/sub", "x");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(QFileInfo(dir + "/sub").isDir());

    // An empty path must come back as a failed result with a reason, not as an exception.
    r = AtomicWrite("", "x");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.empty());
}

// A disk that fills up while the file is written: the earlier file stays, and the reason is given.
TEST_F(FileRulesTest, AWriteThatRunsOutOfRoomKeepsTheEarlierFile) {
    const QString path = dir + "/full.txt";
    writeRaw(path, "earlier\r\n");
    FileResult r;
    {
        // The limit of 100 lies far below the 4000 bytes written, so the write fails part-way. The
        // nine earlier bytes were written before the guard existed, and the block ends the guard's
        // life before the checks read the file back.
        const FileSizeLimit fullDisk(100);
        r = AtomicWrite(path, QByteArray(4000, 'x'));
    }
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.empty());
    EXPECT_EQ(contentsOf(path), "earlier\r\n");
    // The trailing star also matches a temporary file whose name starts with the target's name, so
    // one left by the failed write would show up here.
    EXPECT_EQ(QDir(dir).entryList({"full.txt*"}, QDir::Files), QStringList{"full.txt"}) << "no stray file";
}

// Scratch files: replaced whole, in one step, and nothing else is left in the folder, whatever happens.
TEST_F(FileRulesTest, ScratchFilesReplaceTheWholeFileOrNothing) {
    const QString path = dir + "/scratch.txt";
    // The star in front together with the Hidden flag also finds leftovers with a prefix, such as
    // a leading dot, which a plain listing would leave out.
    const auto strays = [&] { return QDir(dir).entryList({"*scratch.txt*"}, QDir::Files | QDir::Hidden); };

    FileResult r = ScratchWrite(path, "first\r\n");  // a new file
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(contentsOf(path), "first\r\n");
    r = ScratchWrite(path, "2\r\n");  // over a longer one
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(contentsOf(path), "2\r\n");
    EXPECT_EQ(strays(), QStringList{"scratch.txt"});

    // Pieces of every size, beyond the writer's buffer, arrive in order.
    std::string expected;
    {
        // The writer lives in its own block so that it is destroyed before the finished file is
        // compared; the commit is what puts the new content in place.
        ScratchFile file(path);
        for (int k = 0; k < 3000; ++k) {
            // Lengths cycle with k modulo 97: k = 96 gives 2 digits, 96 letters and the line end,
            // 100 bytes, while k = 97 gives just 4. Piece ends therefore fall at shifting places
            // relative to any buffer boundary.
            const std::string piece = std::to_string(k) + std::string(static_cast<size_t>(k % 97), 'x') + "\r\n";
            file.append(piece);
            expected += piece;
        }
        // One large piece straight after many small ones: it must not get ahead of bytes still
        // waiting in the buffer, which the comparison of the whole text would reveal.
        const std::string large(200000, 'L');
        file.append(large);
        expected += large;
        EXPECT_EQ(contentsOf(path), "2\r\n") << "the old file stays until the commit";
        ASSERT_TRUE(file.commit().ok);
    }
    EXPECT_EQ(contentsOf(path).toStdString(), expected);

    // Not committed, or out of room: the earlier file stays.
    writeRaw(path, "earlier\r\n");
    {
        // Destroying the writer without a commit must discard the appended text and its working
        // file. The content and stray checks further down cover this case and the full disk
        // together.
        ScratchFile file(path);
        file.append("never put in place");
    }
    {
        const FileSizeLimit fullDisk(100);
        r = ScratchWrite(path, std::string(4000, 'x'));
    }
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.empty());
    EXPECT_EQ(contentsOf(path), "earlier\r\n");
    EXPECT_EQ(strays(), QStringList{"scratch.txt"});

    // No file name, a folder, a folder that is not there: refused with a reason.
    QDir().mkpath(dir + "/sub");
    for (const QString& bad : {QString(), dir + "/sub", dir + "/missing/scratch.txt"}) {
        SCOPED_TRACE(bad.toStdString());
        r = ScratchWrite(bad, "x");
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.reason.empty());
    }
    EXPECT_TRUE(QFileInfo(dir + "/sub").isDir());
    // A write into a folder that does not exist must not create that folder as a side effect.
    EXPECT_FALSE(QFileInfo::exists(dir + "/missing"));
}

TEST_F(FileRulesTest, AtomicWriteLinesWritesCrLfLines) {
    const QString path = dir + "/lines.txt";
    // Pins the exact bytes of each line form. Joined numbers have single blanks between them and
    // none around; printed ones have a blank or minus in front and a blank behind. In the zoned
    // line " 1 " takes 3 columns and 11 blanks follow, so the second item starts at offset 14.
    const FileResult r = AtomicWriteLines(path, [](TextWriter& out) {
        out.integer(3);
        out.joined({1, -0.5, 2.675});
        out.print(-2.5);
        out.print(2.5);
        out.line("name with blanks");
        out.line("");
        out.zoned({1, 2});
    });
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(contentsOf(path).toStdString(),
              "3\r\n1 -0.5 2.675\r\n-2.5 \r\n 2.5 \r\nname with blanks\r\n\r\n"
              " 1 " +
                  std::string(11, ' ') + " 2 \r\n");
}

TEST_F(FileRulesTest, ReadWholeFileRefusesWhatItCannotRead) {
    const QString path = dir + "/five.txt";
    writeRaw(path, "12345");
    // Starts with old content so that a read which appended instead of replacing would fail the
    // comparison.
    QByteArray out = "stale";

    FileResult r = ReadWholeFile(path, out);
    EXPECT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(out, "12345");

    // The limit is inclusive: five bytes pass with a limit of 5, and the first refused case below
    // shows the same file failing with 4.
    r = ReadWholeFile(path, out, 5);  // exactly at the limit
    EXPECT_TRUE(r.ok);

    struct Case {
        QString path;
        qint64 max;
    } refused[] = {
        {path, 4},                          // larger than allowed
        {dir + "/missing.txt", 100},        // no such file
        {dir, 100},                         // a folder
        {"", 100},                          // no name
        {path + "/below-a-file.txt", 100},  // a path through a regular file
    };
    for (const auto& c : refused) {
        // Refilled before every case, because the emptiness check proves something only if the
        // failed call itself had to clear the buffer.
        out = "stale";
        r = ReadWholeFile(c.path, out, c.max);
        EXPECT_FALSE(r.ok) << c.path.toStdString();
        EXPECT_FALSE(r.reason.empty()) << c.path.toStdString();
        EXPECT_TRUE(out.isEmpty()) << c.path.toStdString();
    }
}

TEST(ItemReader, MixedItemsAcrossLines) {
    ItemReader in(std::string_view("1, 2.5 abc\r\n\"x y\",3"));
    EXPECT_EQ(in.number(), 1);
    EXPECT_EQ(in.number(), 2.5);
    EXPECT_EQ(in.text(), "abc");
    EXPECT_EQ(in.text(), "x y");
    EXPECT_EQ(in.number(), 3);
    EXPECT_TRUE(in.atEnd());
    // Once the bytes are used up, number, text and line reads all raise the same error, and a
    // failed attempt does not change what the next one reports.
    EXPECT_EQ(errorNumberOf([&] { in.number(); }), ErrInputPastEnd);
    EXPECT_EQ(errorNumberOf([&] { in.text(); }), ErrInputPastEnd);
    EXPECT_EQ(errorNumberOf([&] { in.line(); }), ErrInputPastEnd);
}

TEST(ItemReader, NumbersFormOneStreamWhateverTheLineEnds) {
    // LF, CR LF and lone CR line ends, blanks, tabs, commas and blank lines all separate items.
    ItemReader in(std::string_view("1 2\r\n3\n\n4\t 5 ,6\r7\r\n\r\n  8  \r\n"));
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(in.number(), k);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(errorNumberOf([&] { in.number(); }), ErrInputPastEnd);
}

// Text items split as numbers are: the items of files whose words and numbers blanks separate too.
TEST(ItemReader, WordsAreSplitAtBlanksCommasAndLineEnds) {
    // The x directly after the closing quote belongs to no item: it is dropped up to the comma,
    // and the next comma then makes the empty item before c. The blank line after the 1 yields
    // nothing, unlike in a text read.
    ItemReader in(std::string_view("TUV 1\r\n\r\n  0,512\t\"a b\"x,,c\r3 0.5"));
    for (const char* w : {"TUV", "1", "0", "512", "a b", "", "c", "3", "0.5"}) EXPECT_EQ(in.word(), w);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(errorNumberOf([&] { in.word(); }), ErrInputPastEnd);
    // After x there are still blanks and line ends left, so the reader has bytes but no item; the
    // word read has to run through them and then report the end.
    ItemReader blanks(std::string_view("x \r\n \r\n"));
    EXPECT_EQ(blanks.word(), "x");
    EXPECT_EQ(errorNumberOf([&] { blanks.word(); }), ErrInputPastEnd) << "blank lines hold no item";
}

TEST(ItemReader, NumberItemRules) {
    // Traces the number forms: 2E+2 is 200, the quoted 12 reads as 12 with the x behind it
    // skipped, &H10 is hexadecimal 16, and 1.5D1 takes D as an exponent mark, giving 15.
    ItemReader in(std::string_view("-0.5,,2E+2 \"12\"x &H10 1.5D1"));
    EXPECT_EQ(in.number(), -0.5);
    EXPECT_EQ(in.number(), 0);  // an empty item between two commas
    EXPECT_EQ(in.number(), 200);
    EXPECT_EQ(in.number(), 12);
    EXPECT_EQ(in.number(), 16);
    EXPECT_EQ(in.number(), 15);
    EXPECT_TRUE(in.atEnd());
}

TEST(ItemReader, AnItemThatIsNotANumberIsATypeMismatch) {
    const char* bad[] = {"abc", "12abc", "1/1/1", "-", "\"x\"", "1.2.3"};
    for (const char* text : bad) {
        // The braces matter: with parentheses this line would declare a function taking a
        // string_view named text, and no reader would exist.
        ItemReader in{std::string_view(text)};
        EXPECT_EQ(errorNumberOf([&] { in.number(); }), ErrTypeMismatch) << text;
    }
    // A slash-group face line fails at its first group.
    ItemReader faces(std::string_view("1 2 3\r\n4/4 5/5 6/6\r\n"));
    EXPECT_EQ(faces.number(), 1);
    EXPECT_EQ(faces.number(), 2);
    EXPECT_EQ(faces.number(), 3);
    EXPECT_EQ(errorNumberOf([&] { faces.number(); }), ErrTypeMismatch);
}

// An item longer than any number text is refused as no number, wherever it stands.
TEST(ItemReader, AnItemLongerThanAnyNumberIsNoNumber) {
    // The two characters of "0." plus the ones make exactly MaxNumberTextLength characters, the
    // longest text still accepted. The second item below is one character longer, and the third is
    // far beyond it.
    const std::string longest = "0." + std::string(MaxNumberTextLength - 2, '1');
    const std::string text = longest + " " + longest + "1\r\n" + std::string(100000, '7');
    ItemReader in{std::string_view(text)};
    EXPECT_NEAR(in.number(), 0.1111111111, 1e-9);
    // A refused item is still consumed. If it were not, the next read would fail on this same item
    // again and the reader would not be at the end afterwards.
    EXPECT_EQ(errorNumberOf([&] { in.number(); }), ErrTypeMismatch);
    EXPECT_EQ(errorNumberOf([&] { in.number(); }), ErrTypeMismatch);
    EXPECT_TRUE(in.atEnd());
}

// The lines of a text in place, whatever their ends; the rest of an item reader's bytes.
TEST(TextLines, SplitAtEveryLineEndAndCountFromTheFirstLine) {
    // CR followed by LF is one line end, but LF followed by CR is two, hence the empty line
    // between e and f. A line end closes its line without opening another, so "a\r\n\r\n" has two
    // lines, not three.
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\n\n", {"", ""}},
        {"\r\r\n", {"", ""}},
        // Lines that pass one kind of line end after another.
        {"a\rb\rc\nd\r\ne\n\rf", {"a", "b", "c", "d", "e", "", "f"}},
        {"a\nb\nc\rd\re", {"a", "b", "c", "d", "e"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Counting starts at 5 to show that the first number is the caller's. The count grows by
        // one per line taken, even for a last line without a line end: "a" alone finishes at 6.
        TextLines lines(c.text, 5);
        std::vector<std::string> got;
        while (!lines.atEnd()) got.emplace_back(lines.next());
        EXPECT_EQ(got, c.lines);
        EXPECT_EQ(lines.lineNumber(), 5 + static_cast<int>(c.lines.size()));
        // Reading past the last line gives an empty text here, where the item reader raises an
        // error; callers must test atEnd to tell this from an empty line.
        EXPECT_EQ(lines.next(), "");
    }
    ItemReader in(std::string_view("1 2\r\n3\r4\n"));
    EXPECT_EQ(in.number(), 1);
    // The blank after the 1 went with that item, so the rest starts at the 2. Taking it also moves
    // the line count over the three line ends inside, from 1 to 4.
    EXPECT_EQ(in.takeRest(), "2\r\n3\r4\n");
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(in.lineNumber(), 4);
    EXPECT_EQ(TrimBlanks(" \t a b \t"), "a b");
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The 16-bit limits themselves
// pass; 40000 overflows but is consumed, so the 32-bit read meets 2147483648, one more than its
// largest value.
TEST(ItemReader, WholeNumberItemsAreChecked) {
    ItemReader in(std::string_view("2.5 3.5 32767 -32768 40000 2147483648"));
    EXPECT_EQ(in.number16(), 2);
    EXPECT_EQ(in.number16(), 4);
    EXPECT_EQ(in.number16(), 32767);
    EXPECT_EQ(in.number16(), -32768);
    EXPECT_EQ(errorNumberOf([&] { in.number16(); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([&] { in.number32(); }), ErrOverflow);
}

TEST(ItemReader, TextItemRules) {
    // A number read passes the line end behind it, so after the 7 the next text read starts on the
    // empty line and returns it as an empty name. Blanks inside an unquoted name stay; those
    // before it are dropped.
    ItemReader in(std::string_view("  name with blanks,7\r\n\r\nlast, more\r\n\"a, b\" tail,next\nx"));
    EXPECT_EQ(in.text(), "name with blanks");
    EXPECT_EQ(in.number(), 7);
    EXPECT_EQ(in.text(), "");  // an empty line is an empty name
    EXPECT_EQ(in.text(), "last");
    EXPECT_EQ(in.text(), "more");
    EXPECT_EQ(in.text(), "a, b");  // quotes keep commas; a blank after the closing quote separates
    EXPECT_EQ(in.text(), "tail");
    EXPECT_EQ(in.text(), "next");
    EXPECT_EQ(in.text(), "x");
    EXPECT_TRUE(in.atEnd());
}

TEST(ItemReader, FieldItemsEndAtACommaOrTheLineEndAndLoseTheBlanksAround) {
    // Unlike a text item, a field does not treat quotes as delimiters and returns them as
    // characters. The comma after 1.5 leaves one more, empty field before the line end.
    ItemReader in(std::string_view("  10\r\n\tlayer name \r\n\r\n\"q\" ,1.5,\nEOF"));
    EXPECT_EQ(in.field(), "10");  // right-aligned group codes read like plain ones
    EXPECT_EQ(in.field(), "layer name");
    EXPECT_EQ(in.field(), "");       // an empty line
    EXPECT_EQ(in.field(), "\"q\"");  // quotes are no part of the rule
    EXPECT_EQ(in.field(), "1.5");
    EXPECT_EQ(in.field(), "");  // between the last comma and the line end
    EXPECT_EQ(in.field(), "EOF");
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(errorNumberOf([&] { in.field(); }), ErrInputPastEnd);
}

TEST(ItemReader, LinesAreReadWhole) {
    // A whole-line read ignores commas and blanks as separators and drops only the line end,
    // whichever kind it is; the last line needs none.
    ItemReader in(QByteArray("v 1, 2 3\r\nf 1 2 3\nlast"));
    EXPECT_EQ(in.line(), "v 1, 2 3");
    EXPECT_EQ(in.line(), "f 1 2 3");
    EXPECT_EQ(in.line(), "last");
    EXPECT_TRUE(in.atEnd());
}

TEST(ItemReader, BinaryGarbageNeverCrashes) {
    QByteArray junk;
    // Because 131 is odd, each run of 256 steps produces every byte value once, so the 4096 bytes
    // hold each value 16 times, including zero, quotes and both line end characters.
    for (int k = 0; k < 4096; ++k) junk.append(static_cast<char>((k * 131 + 7) % 256));
    ItemReader in(junk);
    int reads = 0;
    // The cap on reads turns a reader that stops advancing into a failed check instead of an
    // endless loop. Command errors are expected and swallowed; another kind of exception would
    // fail the test.
    while (!in.atEnd() && reads < 10000) {
        ++reads;
        try {
            (reads % 3 == 0) ? (void)in.text() : (reads % 3 == 1) ? (void)in.line() : (void)in.number();
        } catch (const CommandError&) {
        }
    }
    EXPECT_TRUE(in.atEnd());
}

TEST(TextWriterAndReader, WrittenLinesReadBackAsItems) {
    TextWriter w;
    w.integer(2);
    // Rounding works on the decimal text, halves to even: 1.005 becomes 1 and -2.675 becomes
    // -2.68. The small value checks that a text with an exponent is read back as well.
    w.joined({RoundHalfEven(1.005, 2), RoundHalfEven(-2.675, 2), 1e-7});
    w.zoned({3, -4.25, 0.5});
    w.print(-0.125);
    w.line("Part name");
    ItemReader in(w.bytes());
    EXPECT_EQ(in.number(), 2);
    EXPECT_EQ(in.number(), 1);
    EXPECT_EQ(in.number(), -2.68);
    EXPECT_EQ(in.number(), 1e-7);
    EXPECT_EQ(in.number(), 3);
    EXPECT_EQ(in.number(), -4.25);
    EXPECT_EQ(in.number(), 0.5);
    EXPECT_EQ(in.number(), -0.125);
    EXPECT_EQ(in.text(), "Part name");
    EXPECT_TRUE(in.atEnd());
}

namespace {

// Names the read calls as data, so that a case can list the sequence it needs.
enum class Take { Number, Number16, Number32, Text, Line };

// One failing sequence: the bytes, the reads to make, and the error number and exact message the
// final read must give.
struct FailingRead {
    const char* name;
    const char* bytes;
    std::vector<Take> takes;  // the last one fails
    int number;
    const char* text;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailingRead. It prints the case name in place of a dump of the struct.
void PrintTo(const FailingRead& c, std::ostream* os) { *os << c.name; }

class ItemReaderFailure : public ::testing::TestWithParam<FailingRead> {};

}  // namespace

TEST_P(ItemReaderFailure, NamesTheLine) {
    const FailingRead& c = GetParam();
    ItemReader in{std::string_view(c.bytes)};
    std::string text;
    int number = 0;
    // Counts the reads that returned. A throw skips the increment, so one less than the number of
    // takes means that exactly the last read failed; if none fails, the count is one too high and
    // the checks below report it.
    size_t done = 0;
    try {
        for (const Take t : c.takes) {
            switch (t) {
                case Take::Number:
                    in.number();
                    break;
                case Take::Number16:
                    in.number16();
                    break;
                case Take::Number32:
                    in.number32();
                    break;
                case Take::Text:
                    in.text();
                    break;
                case Take::Line:
                    in.line();
                    break;
            }
            ++done;
        }
    } catch (const CommandError& e) {
        number = e.number();
        text = e.what();
    }
    EXPECT_EQ(done, c.takes.size() - 1) << "the wrong read failed";
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(text, c.text);
}

using T = Take;
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemReaderFailure,
    ::testing::Values(FailingRead{"end after the last line end",
                                  "1\r\n2\r\n",
                                  {T::Number, T::Number, T::Number},
                                  ErrInputPastEnd,
                                  "the file ends at line 2"},
                      FailingRead{"end inside an open last line",
                                  "1\r\n2",
                                  {T::Number, T::Number, T::Number},
                                  ErrInputPastEnd,
                                  "the file ends at line 2"},
                      FailingRead{"end after blank lines",
                                  "1\n\n\n",
                                  {T::Number, T::Number},
                                  ErrInputPastEnd,
                                  "the file ends at line 3"},
                      FailingRead{"empty file", "", {T::Number}, ErrInputPastEnd, "the file is empty"},
                      FailingRead{"end before a name line",
                                  "1\r\n",
                                  {T::Number, T::Line},
                                  ErrInputPastEnd,
                                  "the file ends at line 1"},
                      FailingRead{"text on line 3",
                                  "1 2\n3\nx 4",
                                  {T::Number, T::Number, T::Number, T::Number},
                                  ErrTypeMismatch,
                                  "line 3 is not a number"},
                      FailingRead{"text after blank lines",
                                  "1\r\n\r\n\r\n1.2.3",
                                  {T::Number, T::Number},
                                  ErrTypeMismatch,
                                  "line 4 is not a number"},
                      FailingRead{"lone CR line ends",
                                  "1\r2\rx",
                                  {T::Number, T::Number, T::Number},
                                  ErrTypeMismatch,
                                  "line 3 is not a number"},
                      FailingRead{"after a name line",
                                  "a, b\r\nname\r\n-",
                                  {T::Line, T::Line, T::Number},
                                  ErrTypeMismatch,
                                  "line 3 is not a number"},
                      FailingRead{"16-bit field at a line end",
                                  "1\r\n40000\r\n5",
                                  {T::Number, T::Number16},
                                  ErrOverflow,
                                  "line 2 holds a number outside its field's range"},
                      FailingRead{"16-bit field takes no NaN",
                                  "NaN",
                                  {T::Number16},
                                  ErrOverflow,
                                  "line 1 holds a number outside its field's range"},
                      FailingRead{"32-bit field",
                                  "\n\n2147483648",
                                  {T::Number32},
                                  ErrOverflow,
                                  "line 3 holds a number outside its field's range"},
                      FailingRead{"beyond a double",
                                  "7 1E999",
                                  {T::Number, T::Number},
                                  ErrOverflow,
                                  "line 1 holds a number outside its field's range"}),
    vxtest::PrintedName());

TEST(ItemReader, CountsLinesAsItPassesThem) {
    ItemReader in(std::string_view("1 2\r\n\r\n3\nname, x\r4"));
    EXPECT_EQ(in.lineNumber(), 1);
    in.number();
    in.number();
    EXPECT_EQ(in.lineNumber(), 2);  // the second number passed its line end
    in.number();
    EXPECT_EQ(in.lineNumber(), 4);
    EXPECT_EQ(in.line(), "name, x");
    EXPECT_EQ(in.lineNumber(), 5);
    EXPECT_EQ(in.number(), 4);
}

TEST(ItemReader, ReadsBackTheTextsOfValuesThatAreNoFiniteNumber) {
    TextWriter w;
    w.joined({std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
              -std::numeric_limits<double>::infinity(), 1.5});
    ItemReader in(w.bytes());
    // NaN compares unequal to everything, itself included, so it needs isnan where the infinities
    // can be compared directly.
    EXPECT_TRUE(std::isnan(in.number()));
    EXPECT_EQ(in.number(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(in.number(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(in.number(), 1.5);
}

// The check judges the name and does not require its folder to exist. Wildcards, an existing
// folder and a trailing separator of either kind are refused; "not-yet/" does not exist, so there
// the slash alone decides. An empty name counts as a cancelled dialog, kept apart from a bad name.
TEST_F(FileRulesTest, SaveNames) {
    QDir().mkpath(dir + "/folder");
    const std::string d = dir.toStdString();
    const struct {
        std::string name;
        SaveNameCheck expected;
    } cases[] = {
        {"", SaveNameCheck::Cancelled},
        {d + "/*.prj", SaveNameCheck::NotAFileName},
        {d + "/model?.prj", SaveNameCheck::NotAFileName},
        {d + "/folder", SaveNameCheck::NotAFileName},
        {d + "/not-yet/", SaveNameCheck::NotAFileName},
        {d + "\\", SaveNameCheck::NotAFileName},
        {d + "/model.prj", SaveNameCheck::Accepted},
        {d + "/missing-folder/model.prj", SaveNameCheck::Accepted},  // the write itself fails there
    };
    for (const auto& c : cases) EXPECT_EQ(CheckSaveName(c.name), c.expected) << c.name;
}
