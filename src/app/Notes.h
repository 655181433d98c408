#pragma once
// Notes files as the notes window opens them: rich text or plain text read into a fresh document,
// with bounds that keep a file no note resembles (a picture, a program, a huge dump) from hanging the
// window or exhausting memory. A refused file changes nothing; the caller shows the reason in the
// read message.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <string>

class QTextDocument;

namespace vx {

// What a note may hold; no real note comes near these. A larger file is refused as soon as the
// reading passes a bound, and a file larger than NotesMaxFileBytes before it is read at all.
constexpr qint64 NotesMaxFileBytes = qint64(16) * 1024 * 1024;  // rich text with its pictures included
constexpr int NotesMaxCharacters = 1 << 20;
constexpr int NotesMaxParagraphs = 50000;
constexpr int NotesMaxFormatChanges = 50000;  // runs of text in another format than the run before
// The box lays a paragraph out as a whole, in a time that grows with its length: a line of a
// megabyte would hold the window for seconds.
constexpr int NotesLongestParagraph = 1 << 16;
constexpr int NotesMaxFonts = 1000;
constexpr int NotesMaxColours = 10000;
// A text whose longest run of characters without a blank is longer than this is wrapped anywhere:
// wrapping at word boundaries would search such a run to its end for every line it fills.
constexpr int NotesLongestWord = 1000;

struct NotesReading {
    bool ok = false;
    std::string reason;         // why the file was refused (empty when ok)
    bool wrapAnywhere = false;  // the text holds a run longer than NotesLongestWord
    explicit operator bool() const { return ok; }
};

// Reads notes into the document, which should be empty and is meant to be thrown away on a refusal:
// RTF when the bytes look like RTF, otherwise text (UTF-8, or UTF-16/32 with a byte order mark;
// bytes that are not UTF-8 are read as Windows-1252). Bytes that hold a zero byte outside RTF are
// binary data and are refused, and so is a text beyond the bounds above.
NotesReading ReadNotes(const QByteArray& bytes, QTextDocument& doc);

// Reads a notes file into the document as ReadNotes does; a file larger than NotesMaxFileBytes is
// refused before it is read. With richTextOnly a file without RTF markup is refused too.
NotesReading ReadNotesFile(const QString& path, QTextDocument& doc, bool richTextOnly = false);

// The text of a notes file that is not RTF, as the window shows it.
QString DecodeNotesText(const QByteArray& bytes);

// The character of a Windows-1252 byte.
char16_t FromCp1252(unsigned char b);

// The length of the longest run of characters without a blank, tab or line end.
int LongestUnbrokenRun(const QString& text);

}  // namespace vx
