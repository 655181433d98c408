// Notes files as the notes window reads them: rich text or text in any of the encodings a text file
// comes in, binary data refused, the file size bounded, and very long unbroken runs wrapped anywhere.
#include "app/Notes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextDocument>

#include "support/CaseNames.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;

namespace {

// One input with its expected result. The text and wrapAnywhere are compared only when ok is true,
// the reason only when it is false, so each row leaves the unused side empty.
struct BytesCase {
    const char* name;
    QByteArray bytes;
    bool ok;
    QString text;        // the document's text when read
    const char* reason;  // a part of the refusal's reason
    bool wrapAnywhere = false;
};

// Makes a failing case show its name instead of a dump of its bytes.
void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.name; }

class NotesBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(NotesBytes, ReadAsTheirContentSays) {
    const BytesCase& c = GetParam();
    QTextDocument doc;
    const NotesReading reading = ReadNotes(c.bytes, doc);
    EXPECT_EQ(reading.ok, c.ok) << reading.reason;
    if (c.ok) {
        EXPECT_EQ(doc.toPlainText(), c.text);
        EXPECT_TRUE(reading.reason.empty());
        EXPECT_EQ(reading.wrapAnywhere, c.wrapAnywhere);
        EXPECT_FALSE(doc.isUndoAvailable()) << "reading is not an edit to undo";
    } else {
        EXPECT_NE(reading.reason.find(c.reason), std::string::npos) << reading.reason;
    }
}

// Writes the byte order mark FF FE, then each code unit with its low byte first: 'w', 0x0077,
// becomes 77 00. A character beyond U+FFFF goes out as its two halves.
QByteArray utf16le(const QString& text) {
    QByteArray out("\xFF\xFE", 2);
    for (const QChar ch : text) {
        out += char(ch.unicode() & 0xFF);
        out += char(ch.unicode() >> 8);
    }
    return out;
}

QByteArray runOf(int n) { return QByteArray(n, 'x'); }

// Rows with zero bytes pass an explicit length, since a plain string would end at the first zero.
// The byte E9 followed by a blank is not valid UTF-8, which is what makes the second row a
// Windows-1252 text. The row of long text has 3604 characters but no run over 900, so it is not
// wrapped anywhere. In the RTF row the long run crosses from plain to bold, so it must be counted
// across the format change.
INSTANTIATE_TEST_SUITE_P(
    All, NotesBytes,
    ::testing::Values(
        BytesCase{"UTF-8 text", "caf\xC3\xA9\r\nline two\n", true, QString::fromUtf8("café\nline two\n"), ""},
        BytesCase{"Windows-1252 text", "caf\xE9 \x80 \x93quoted\x94", true,
                  QString::fromUtf8("café € “quoted”"), ""},
        BytesCase{"UTF-8 with a byte order mark", "\xEF\xBB\xBFmarked", true, "marked", ""},
        BytesCase{"UTF-16 with a byte order mark", utf16le("wide text"), true, "wide text", ""},
        BytesCase{"RTF", "{\\rtf1 rich \\b text}", true, "rich text", ""},
        BytesCase{"RTF with binary data", QByteArray("{\\rtf1 a{\\pict\\bin2 \0\0}b}", 25), true, "ab", ""},
        BytesCase{"a picture", QByteArray("BM\x36\x10\0\0\0\0\0\0\x36\0\0\0", 14) + QByteArray(4096, '\x7f'),
                  false, "", "binary"},
        BytesCase{"one zero byte in text", QByteArray("text\0more", 9), false, "", "binary"},
        BytesCase{"a run at the wrap limit", runOf(NotesLongestWord), true, QString(runOf(NotesLongestWord)),
                  ""},
        BytesCase{"a run past the wrap limit", runOf(NotesLongestWord + 1), true,
                  QString(runOf(NotesLongestWord + 1)), "", true},
        BytesCase{"long text broken by blanks", (runOf(900) + ' ').repeated(4), true,
                  QString((runOf(900) + ' ').repeated(4)), ""},
        BytesCase{"a long run in RTF",
                  "{\\rtf1 " + runOf(NotesLongestWord / 2) + "{\\b " + runOf(NotesLongestWord / 2 + 1) + "}}",
                  true, QString(runOf(NotesLongestWord + 1)), "", true},
        BytesCase{"empty", "", true, "", ""}),
    vxtest::PrintedName());

// Every bound of a note: a text just at it is read, one just past it is refused with the bound named.
struct BoundCase {
    // The make function must return a note with exactly count of the limited thing. The reason is
    // compared whole here, not as a part, so the numbers written in the messages must follow the
    // constants.
    const char* name;
    QByteArray (*make)(int count);
    int bound;
    const char* reason;
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class NotesBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(NotesBounds, AtTheBoundReadPastItRefused) {
    const BoundCase& c = GetParam();
    // Two separate documents, so that nothing of the accepted note can affect the refused one.
    QTextDocument at;
    const NotesReading atBound = ReadNotes(c.make(c.bound), at);
    EXPECT_TRUE(atBound.ok) << atBound.reason;
    QTextDocument past;
    const NotesReading pastBound = ReadNotes(c.make(c.bound + 1), past);
    EXPECT_FALSE(pastBound.ok);
    EXPECT_EQ(pastBound.reason, c.reason);
}

// Line ends stand between paragraphs, so one fewer is needed: 3 gives x, x, x with two line ends.
QByteArray plainLines(int paragraphs) { return QByteArray("x\n").repeated(paragraphs - 1) + "x"; }
// n characters in lines of 1024, line ends included.
QByteArray plainCharacters(int n) {
    // For 2100 this makes two lines of 1024 and a rest of 52. The short lines keep the note far
    // below the paragraph bounds, so only the character bound can refuse it.
    QByteArray text;
    while (text.size() + 1024 <= n) text += QByteArray(1023, 'c') + "\n";
    return text + QByteArray(n - text.size(), 'c');
}
QByteArray plainParagraph(int n) { return QByteArray(n, 'c'); }
QByteArray rtfParagraphs(int paragraphs) {
    // Each \par closes a paragraph and the last one opens no further one, so the number of marks
    // is the number of paragraphs.
    return "{\\rtf1 " + QByteArray("p\\par ").repeated(paragraphs) + "}";
}
QByteArray rtfCharacters(int n) {
    // The paragraph marks are not part of n, unlike the line ends in plainCharacters: 1048576
    // gives 1048 paragraphs of 1000 characters and a last one of 576.
    return "{\\rtf1 " + (QByteArray(1000, 'c') + "\\par ").repeated(n / 1000) + QByteArray(n % 1000, 'c') + "}";
}
QByteArray rtfParagraph(int n) { return "{\\rtf1 " + QByteArray(n, 'c') + "}"; }
// Text that changes between bold and plain `changes` times.
QByteArray rtfFormatChanges(int changes) {
    // Each repeated piece changes twice, into bold and back; an odd count ends with one more bold
    // group. For 3 the text is a, bold b, c, bold b.
    return "{\\rtf1 a" + QByteArray("{\\b b}c").repeated(changes / 2) + (changes % 2 ? "{\\b b}" : "") + "}";
}
QByteArray rtfFonts(int fonts) {
    QByteArray rtf = "{\\rtf1{\\fonttbl";
    // Each font has its own number and name. The text uses none of them, so it is the table's
    // entries that are counted.
    for (int f = 0; f < fonts; ++f)
        rtf += "{\\f" + QByteArray::number(f) + " F" + QByteArray::number(f) + ";}";
    return rtf + "}text}";
}
QByteArray rtfColours(int colours) {
    // The entries are all the same colour, so the bound holds for entries and not for different
    // colours.
    return "{\\rtf1{\\colortbl" + QByteArray("\\red1\\green2\\blue3;").repeated(colours) + "}text}";
}

INSTANTIATE_TEST_SUITE_P(
    All, NotesBounds,
    ::testing::Values(BoundCase{"text paragraphs", plainLines, NotesMaxParagraphs,
                                "it holds more than 50000 paragraphs"},
                      BoundCase{"text characters", plainCharacters, NotesMaxCharacters,
                                "it holds more than 1048576 characters"},
                      BoundCase{"rich-text paragraphs", rtfParagraphs, NotesMaxParagraphs,
                                "it holds more than 50000 paragraphs"},
                      BoundCase{"rich-text characters", rtfCharacters, NotesMaxCharacters,
                                "it holds more than 1048576 characters"},
                      BoundCase{"text paragraph", plainParagraph, NotesLongestParagraph,
                                "it holds a paragraph of more than 65536 characters"},
                      BoundCase{"rich-text paragraph", rtfParagraph, NotesLongestParagraph,
                                "it holds a paragraph of more than 65536 characters"},
                      BoundCase{"format changes", rtfFormatChanges, NotesMaxFormatChanges,
                                "it changes the character format more than 50000 times"},
                      BoundCase{"fonts", rtfFonts, NotesMaxFonts, "it names more than 1000 fonts"},
                      BoundCase{"colours", rtfColours, NotesMaxColours, "it names more than 10000 colours"}),
    vxtest::PrintedName());

class NotesFiles : public ::testing::Test {
protected:
    // The folder is made at the first call and kept, so the files of one test lie side by side.
    QString path(const char* name) {
        if (folder.isEmpty()) folder = QString::fromStdString(vxtest::makeTempDir("notes"));
        return folder + "/" + name;
    }
    QString folder;
};

TEST_F(NotesFiles, RefusedBeforeReadingWhenMissingTooLargeOrNotRichTextWhereRichTextIsAsked) {
    const QString text = path("plain.txt");
    vxtest::writeRaw(text, "plain words");
    const QString large = path("large.rtf");
    {
        // The inner block closes the file before it is read. It starts as RTF and is then
        // stretched to one byte over the limit, so its size is what gets it refused.
        QFile f(large);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 ");
        ASSERT_TRUE(f.resize(NotesMaxFileBytes + 1));
    }
    // The same plain file appears twice: it is refused only where rich text is asked for.
    const struct {
        QString path;
        bool richTextOnly;
        bool ok;
        const char* reason;
    } cases[] = {
        {path("missing.txt"), false, false, "not found"},
        {large, false, false, "larger than"},
        {text, true, false, "not a rich-text file"},
        {text, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QTextDocument doc;
        const NotesReading reading = ReadNotesFile(c.path, doc, c.richTextOnly);
        EXPECT_EQ(reading.ok, c.ok);
        // An empty reason is found in every string, so for the accepted row this line tests
        // nothing further.
        EXPECT_NE(reading.reason.find(c.reason), std::string::npos) << reading.reason;
        if (!c.ok) {
            EXPECT_TRUE(doc.isEmpty());
        }
    }
}

}  // namespace
