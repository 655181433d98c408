#pragma once
// The rules every reader and writer of the program's files follows: the failure texts, whole-file
// reading with limits, writing that either replaces the file completely or leaves it as it was, the
// item reader of the program's own text files and the line writer with its CR LF line ends.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

class MessageService;
class ZonedLine;

std::string ReadFailureMessage(const std::string& fileName, const std::string& reason);
std::string WriteFailureMessage(const std::string& fileName, const std::string& reason);
std::string TooLargeMessage(const std::string& fileName);

struct FileResult {
    bool ok = false;
    std::string reason;  // empty when ok
    bool created = false;  // AtomicWrite: the file could be created (opened for writing)
};

// How a file command that loads or saves ended. A cancel is no failure: nothing happened and nothing
// was shown; a failure was shown once and changed nothing.
enum class FileOutcome { Done, Cancelled, Failed };

// A name a save dialog returned. An empty name is a cancel; a name holding '*' or '?', or naming a
// folder (an existing one, or any name ending in a folder separator), is no file name.
enum class SaveNameCheck { Accepted, Cancelled, NotAFileName };
SaveNameCheck CheckSaveName(const std::string& name);
constexpr const char* NotAFileNameReason = "not a file name";

// A picture save's file name: the name with ".bmp" appended unless it already ends in ".bmp" (in any
// case), so "pic" becomes "pic.bmp" and "pic.BMP" stays.
std::string WithBmpExtension(const std::string& name);

// A count in a file beyond the store's capacity (more than 23000 points or 7700 faces). Loaders show
// TooLargeMessage for it instead of the read message.
class TooLargeError : public std::runtime_error {
public:
    TooLargeError() : std::runtime_error("more than 23000 points or 7700 faces") {}
};

// The largest file each reader takes, far above any valid file of its format and far below what
// would freeze the program: a larger file is refused before a byte of it is read.
// - the program's own model files (projects, quick saves, texture-coordinate, TXT part, profile-set
//   and info files): the largest valid one, two full parts with every setting, is below 8 MB;
constexpr int64_t ModelFileMaxBytes = 16ll * 1024 * 1024;
// - files other programs write (OBJ, DXF), which may carry many lines the readers pass over.
constexpr int64_t ExchangeFileMaxBytes = 64ll * 1024 * 1024;
constexpr int64_t DefaultMaxReadBytes = ExchangeFileMaxBytes;

// No number text is longer than this: an item beyond it is refused without being copied.
constexpr size_t MaxNumberTextLength = 4096;

class TextWriter;

// Writes the bytes to path through a temporary file that replaces the old file only when everything
// was written: a failed write leaves an earlier file as it was.
FileResult AtomicWrite(const QString& path, const QByteArray& bytes);

// Writes a scratch file the program writes for itself and reads back at once (the OBJ record files,
// temp.dxf, the merge files, the weld files): replaced whole by a rename, so a reader never sees
// half a file, but not forced to disk, since it holds nothing the user saved.
FileResult ScratchWrite(const QString& path, std::string_view bytes);

// A scratch file written piece by piece: the pieces go through a buffer of its own to a temporary
// file beside it, and commit() replaces the file with it in one step. A file not committed, or one
// whose writing failed, leaves the old file as it was and its temporary file is removed.
class ScratchFile {
public:
    explicit ScratchFile(const QString& path);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    void append(std::string_view piece) {
        if (piece.size() <= sizeof buffer_ - used_) {
            std::memcpy(buffer_ + used_, piece.data(), piece.size());
            used_ += piece.size();
        } else {
            appendLong(piece);
        }
    }
    FileResult commit();

private:
    void appendLong(std::string_view piece);
    bool flush();
    bool put(const char* bytes, size_t size);

    std::string path_;       // the file, in the file system's encoding
    std::string temporary_;  // the temporary file while it is there
    int fd_ = -1;
    std::string failure_;  // the first failure, if any
    size_t used_ = 0;
    char buffer_[64 * 1024];
};

FileResult ScratchWriteLines(const QString& path, const std::function<void(TextWriter& out)>& produce);

// Builds the whole content first, then writes it as AtomicWrite does. When the producer fails
// (a CommandError or any other exception), nothing is written and its text is the reason.
FileResult AtomicWriteText(const QString& path, const std::function<void(std::string& out)>& produce);
FileResult AtomicWriteLines(const QString& path, const std::function<void(TextWriter& out)>& produce);

// Reads a whole file. Refuses an empty name, a missing file, a folder, an unreadable file and a file
// larger than maxBytes, each with its reason; never throws.
FileResult ReadWholeFile(const QString& path, QByteArray& out, int64_t maxBytes = DefaultMaxReadBytes);

class ItemReader;

// A whole load of a file the user chose, all or nothing. An empty name is a cancel. Otherwise the
// file is read whole and `parse` takes its items into staging records of the caller's own; only when
// it has read everything it needs does `apply` write them into the model. The first failure (the
// file cannot be read, an item fails, a count beyond capacity) shows the read message with its
// reason, or TooLargeMessage, once, and `apply` does not run.
// A file larger than maxBytes is refused with the read message before it is read.
FileOutcome LoadItemsFile(const std::string& name, MessageService& messages,
                          const std::function<void(ItemReader& in)>& parse,
                          const std::function<void()>& apply, int64_t maxBytes = DefaultMaxReadBytes);

// The same for readers that take the file's bytes themselves: `parse` reads them into staging records.
FileOutcome LoadBytesFile(const std::string& name, MessageService& messages,
                          const std::function<void(const QByteArray& bytes)>& parse,
                          const std::function<void()>& apply, int64_t maxBytes = DefaultMaxReadBytes);

// CheckSaveName for a save about to be written: Done for an accepted name, Cancelled for an empty
// one (nothing shown), Failed after showing the write message for a name that is no file name.
FileOutcome ApproveSaveName(const std::string& name, MessageService& messages);

// A whole save of a file the user chose: the save name is checked (an empty name cancels silently,
// no file name is refused with the write message), the lines are made by `produce` and written as
// AtomicWriteLines does; a failure shows the write message once and keeps the earlier file.
FileOutcome SaveLinesFile(const std::string& name, MessageService& messages,
                          const std::function<void(TextWriter& out)>& produce);

// The lines of a text, one at a time and in place: a line ends at LF, CR LF or a lone CR; a last
// line without a line end is a line too, an empty text has none.
class TextLines {
public:
    explicit TextLines(std::string_view text, int firstLine = 1) : text_(text), next_(firstLine) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    // The next line without its line end; "" past the end.
    std::string_view next();
    // The number of the line next() gives next, counted from firstLine.
    int lineNumber() const { return next_; }

private:
    std::string_view text_;
    size_t pos_ = 0;
    int next_ = 1;
    size_t nextLf_ = std::string_view::npos;  // the first LF at or after a position the lines passed
    size_t nextCr_ = std::string_view::npos;
};

// The text without the blanks and tabs around it.
std::string_view TrimBlanks(std::string_view text);

// The free-format reader of the program's own text files. Items are separated by commas, blanks or
// line ends (LF, CR LF or a lone CR), so only their number and order matter:
// - number(): the next item as a number. A number ends at a blank, a comma or a line end; line ends
//   and blank lines before it are skipped; an empty item between two commas reads as 0; a quoted
//   item is read without its quotes; "NaN", "Inf" and "-Inf" (as NumberText writes them) read as
//   those values. An item that is not a number, or is longer than any number text
//   (MaxNumberTextLength), fails with a type mismatch ("line 12 is not a number"), one beyond a
//   double's range with an overflow ("line 12 holds a number outside its field's range"); nothing
//   left to read fails with "Input past end of file" ("the file ends at line 7104").
// - text(): from the item's first non-blank character to the first comma or the line end; an empty
//   line reads as "". A quoted item ("...") is read without the quotes, may hold commas and blanks,
//   and ends at its closing quote (anything stuck to the quote is dropped; a blank, comma or line end
//   after it separates it from the next item as after a number).
// - word(): the next item as text, split as a number is: line ends and blank lines before it are
//   skipped, it ends at a blank, a comma or a line end, a quoted item is read without its quotes,
//   and an empty item between two commas reads as "". For items of any kind in files whose items
//   are separated by blanks too.
// - line(): the rest of the current line, whole.
// - field(): the next item up to a comma or the line end, with the blanks and tabs around it dropped
//   and nothing else looked at (quotes stay, blanks inside stay): the items of DXF files. An empty
//   line reads as "".
// After each item the reader passes the blanks behind it and one comma or line end.
// The reader reads the bytes where they stand: a QByteArray is shared (not copied), and the bytes a
// string_view or a C string names must outlive the reader. A std::string is copied, so a temporary
// text may be handed in.
class ItemReader {
public:
    explicit ItemReader(QByteArray bytes);
    explicit ItemReader(std::string_view bytes);
    explicit ItemReader(const char* bytes) : ItemReader(std::string_view(bytes)) {}
    explicit ItemReader(const std::string& bytes);

    bool atEnd() const { return pos_ >= data_.size(); }
    // The line the reader stands on, counted from 1; every failure's text names its line.
    int lineNumber() const { return lineEnds_ + 1; }
    double number();
    int16_t number16();  // number() rounded half to even; fails with an overflow outside 16 bits
    int32_t number32();  // the same for 32 bits
    std::string text();
    std::string word();
    std::string line();
    std::string field();
    // The bytes not read yet, as they stand; the reader then stands at their end.
    std::string_view takeRest();

private:
    std::string_view takeUnquoted(bool toComma, bool stopAtBlank);
    // The item at the reader, up to a blank, a comma or a line end (a quoted one without its quotes),
    // and the separator after it.
    std::string_view takeItem();
    std::string_view takeQuoted();
    // Read for every item: defined here, so that they are taken into number() and the others.
    void skipBlanks() {
        while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
    }
    bool atLineEnd() const { return pos_ < data_.size() && (data_[pos_] == '\r' || data_[pos_] == '\n'); }
    void skipLineEnd() {
        if (pos_ < data_.size() && data_[pos_] == '\r') {
            ++pos_;
            if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
            ++lineEnds_;
        } else if (pos_ < data_.size() && data_[pos_] == '\n') {
            ++pos_;
            ++lineEnds_;
        }
    }
    // Skips the line ends and blank lines before an item; fails past the end.
    void skipToItem() {
        for (;;) {
            skipBlanks();
            if (!atLineEnd()) break;
            skipLineEnd();
        }
        if (atEnd()) failPastEnd();
    }
    void passSeparator() {
        skipBlanks();
        if (pos_ < data_.size() && data_[pos_] == ',') {
            ++pos_;
        } else if (atLineEnd()) {
            skipLineEnd();
        }
    }
    [[noreturn]] void failPastEnd() const;
    [[noreturn]] void failOutOfRange() const;
    template <class Int>
    Int whole(Int (*convert)(double));  // number() converted; a failure names its line

    QByteArray owned_;  // the bytes the reader was given as a QByteArray (shared, not copied)
    std::string_view data_;
    size_t pos_ = 0;
    int lineEnds_ = 0;  // line ends passed so far
    int itemLine_ = 0;  // the line the last number item started on
};

// Accumulates the lines of a file; every line ends with CR LF.
class TextWriter {
public:
    void line(const std::string& text);  // a name line: the text as it is
    void joined(std::initializer_list<double> values);
    void joined(const std::vector<double>& values);
    void joined(const double* values, size_t count);
    void print(double value);       // a print line: one print item
    void printExact(double value);  // a print line of ExactPrintItem: reads back to the same double
    void zoned(std::initializer_list<double> values);
    void zoned(const std::vector<double>& values);
    void zoned(const ZonedLine& line);
    void integer(long long value);  // a whole number as plain text

    const std::string& str() const { return text_; }
    std::string& buffer() { return text_; }
    QByteArray bytes() const { return QByteArray(text_.data(), static_cast<qsizetype>(text_.size())); }

private:
    std::string text_;
};

}  // namespace vx
