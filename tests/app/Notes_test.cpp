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

struct BytesCase {
    const char* name;
    QByteArray bytes;
    bool ok;
    QString text;        // the document's text when read
    const char* reason;  // a part of the refusal's reason
    bool wrapAnywhere = false;
};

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

QByteArray utf16le(const QString& text) {
    QByteArray out("\xFF\xFE", 2);
    for (const QChar ch : text) {
        out += char(ch.unicode() & 0xFF);
        out += char(ch.unicode() >> 8);
    }
    return out;
}

QByteArray runOf(int n) { return QByteArray(n, 'x'); }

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

class NotesFiles : public ::testing::Test {
protected:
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
        QFile f(large);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 ");
        ASSERT_TRUE(f.resize(NotesMaxFileBytes + 1));
    }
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
        EXPECT_NE(reading.reason.find(c.reason), std::string::npos) << reading.reason;
        if (!c.ok) {
            EXPECT_TRUE(doc.isEmpty());
        }
    }
}

}  // namespace
