#include "app/Notes.h"

#include <QStringConverter>
#include <QStringDecoder>
#include <QTextDocument>
#include <algorithm>
#include <optional>

#include "app/Rtf.h"
#include "core/FileRules.h"

namespace vx {

namespace {

// Characters 0x80..0x9F of Windows-1252; the rest of the code page matches Latin-1.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The encoding a byte order mark names, when the bytes start with one.
std::optional<QStringConverter::Encoding> markedEncoding(const QByteArray& bytes) {
    return QStringConverter::encodingForData(QByteArrayView(bytes));
}

bool isBlank(QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == 0x2028 || u == 0x2029 || u == 0x3000;
}

}  // namespace

char16_t FromCp1252(unsigned char b) {
    if (b >= 0x80 && b < 0xA0) return kCp1252High[b - 0x80];
    return char16_t(b);
}

QString DecodeNotesText(const QByteArray& bytes) {
    if (const auto marked = markedEncoding(bytes)) {
        QStringDecoder decoder(*marked);  // drops the byte order mark
        return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    // Not UTF-8: a text written in the program's own code page.
    text.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(FromCp1252(static_cast<unsigned char>(bytes[i])));
    return text;
}

int LongestUnbrokenRun(const QString& text) {
    int longest = 0;
    int run = 0;
    for (const QChar c : text) {
        if (isBlank(c)) {
            run = 0;
        } else if (++run > longest) {
            longest = run;
        }
    }
    return longest;
}

namespace {

// Why a plain text cannot be a note, or "" when it can: its characters and its paragraphs as the
// document splits them (at line feeds, carriage returns not followed by one, and paragraph
// separators), counted only up to the first bound passed.
std::string plainTextBeyondBounds(const QString& text) {
    if (text.size() > NotesMaxCharacters)
        return "it holds more than " + std::to_string(NotesMaxCharacters) + " characters";
    int paragraphs = 1;
    qsizetype paragraphStart = 0;
    const auto tooLong = [] {
        return "it holds a paragraph of more than " + std::to_string(NotesLongestParagraph) + " characters";
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const bool crlf = u == '\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n');
        if (u == '\n' || (u == '\r' && !crlf) || u == 0x2029) {
            if (i - paragraphStart > NotesLongestParagraph) return tooLong();
            paragraphStart = i + 1;
            if (++paragraphs > NotesMaxParagraphs)
                return "it holds more than " + std::to_string(NotesMaxParagraphs) + " paragraphs";
        }
    }
    if (text.size() - paragraphStart > NotesLongestParagraph) return tooLong();
    return {};
}

}  // namespace

NotesReading ReadNotes(const QByteArray& bytes, QTextDocument& doc) {
    NotesReading reading;
    if (LooksLikeRtf(bytes)) {
        reading = ReadRtf(bytes, doc);
        if (!reading.ok) return reading;
    } else {
        if (!markedEncoding(bytes) && bytes.contains('\0')) {
            reading.reason = "it holds binary data, not text";
            return reading;
        }
        const QString text = DecodeNotesText(bytes);
        reading.reason = plainTextBeyondBounds(text);
        if (!reading.reason.empty()) return reading;
        doc.setUndoRedoEnabled(false);
        doc.setPlainText(text);
        doc.setUndoRedoEnabled(true);
        reading.ok = true;
    }
    reading.wrapAnywhere = LongestUnbrokenRun(doc.toPlainText()) > NotesLongestWord;
    return reading;
}

NotesReading ReadNotesFile(const QString& path, QTextDocument& doc, bool richTextOnly) {
    QByteArray bytes;
    const FileResult read = ReadWholeFile(path, bytes, NotesMaxFileBytes);
    if (!read.ok) {
        NotesReading refused;
        refused.reason = read.reason;
        return refused;
    }
    if (richTextOnly && !LooksLikeRtf(bytes)) {
        NotesReading refused;
        refused.reason = "it is not a rich-text file";
        return refused;
    }
    return ReadNotes(bytes, doc);
}

}  // namespace vx
