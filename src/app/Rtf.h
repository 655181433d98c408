#pragma once
// Rich text files of the notes window: a small RTF reader and writer of our own, and the plain-text
// form the notes window saves when "Save as RTF" is unchecked.
//
// The reader understands what the notes window can produce and what common word processors write
// around it: fonts, colours, bold, italic, underline, sizes, text and background colours, bullets
// (\pntext/\pn, \listtext, or a leading \bullet\tab), paragraph indents and alignment, \'hh
// characters (Windows-1252) and \uN characters. Pictures, objects, field instructions and unknown
// destinations are skipped; unknown control words are ignored. Malformed input never fails: the
// reader shows what it could read. Only a text beyond the bounds of a note (Notes.h) is refused.
#include <QByteArray>

#include "app/Notes.h"

class QTextDocument;

namespace vx {

// Deepest group nesting the reader follows; deeper groups are skipped whole.
constexpr int kRtfMaxGroupDepth = 1000;

// True when the data starts with "{\rtf" after optional white space (and an optional UTF-8 byte
// order mark).
bool LooksLikeRtf(const QByteArray& data);

// Replaces the document's content with the RTF text; damaged RTF reads as far as it can. Refuses
// data that is not RTF (see LooksLikeRtf) or larger than NotesMaxFileBytes, leaving the document
// unchanged, and stops at the first bound of a notes text it passes (more paragraphs, characters,
// changes of character format, fonts or colours than a note
// may hold), leaving what it read so far: read into a fresh document
// and keep it only when the reading is ok.
NotesReading ReadRtf(const QByteArray& rtf, QTextDocument& doc);

// The document as RTF: font table, colour table, per run bold, italic, underline, size, font, text
// and background colour; bulleted and numbered list paragraphs; indents and alignment. ReadRtf
// reads it back to the same formatting.
QByteArray WriteRtf(const QTextDocument& doc);

// The document's text without any formatting, lines separated by CR LF, encoded as UTF-8. A text
// that would open as rich text (see LooksLikeRtf) or that begins with U+FEFF, which a reader takes
// for a byte order mark, is encoded as UTF-16 (little-endian, with its byte order mark) instead, so
// that a text saved as plain text opens as that text.
QByteArray WritePlainText(const QTextDocument& doc);

}  // namespace vx
