/*
 * Reads and writes whole files, turning failures into a reason text for the caller or the user.
 * Saving through a producer makes the content in memory first, then writes a temporary file and
 * puts it in the target's place, by QSaveFile or by ScratchFile. Loading reads the bytes under a
 * size limit, hands them to a parse callback and calls apply after that. ItemReader cuts such
 * bytes into items by moving one position forward and counting line ends for its messages;
 * TextWriter builds text whose lines end in CR LF.
 */
#include "core/FileRules.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <unistd.h>
#include <limits>
#include <new>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/Platform.h"

namespace vx {

std::string ReadFailureMessage(const std::string& fileName, const std::string& reason) {
    return "Could not read " + fileName + ": " + reason;
}

std::string WriteFailureMessage(const std::string& fileName, const std::string& reason) {
    return "Could not write " + fileName + ": " + reason;
}

// LoadBytesFile shows this when parsing throws TooLargeError, at which point apply has not run.
std::string TooLargeMessage(const std::string& fileName) {
    return "Too large: " + fileName + " holds more than 23000 points or 7700 faces; nothing was changed.";
}

// Replaces the file through QSaveFile, so the old content stays until commit. The third value of
// the result is true once the file could be opened for writing; the refusals before that leave it
// out.
FileResult AtomicWrite(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return {false, "no file name"};
    if (QFileInfo(path).isDir()) return {false, "it is a folder"};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString().toStdString()};
    // The write may only fill the file's buffer; flushing it is where a full disk shows, and the
    // temporary file must not replace the old one then.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return {false, reason.empty() ? "the file could not be written completely" : reason, true};
    }
    if (!file.commit()) {
        const std::string reason = file.errorString().toStdString();
        return {false, reason.empty() ? "the file could not be saved" : reason, true};
    }
    return {true, {}, true};
}

// The constructor cannot return a failure, so it stores one in failure_; put and commit then
// refuse, and the caller needs to check only the result of commit.
ScratchFile::ScratchFile(const QString& path) {
    if (path.isEmpty()) {
        failure_ = "no file name";
        return;
    }
    if (QFileInfo(path).isDir()) {
        failure_ = "it is a folder";
        return;
    }
    path_ = QFile::encodeName(path).toStdString();
    // "name" becomes ".name.XXXXXX" in the same folder, made for the owner only.
    const size_t slash = path_.rfind('/');
    // For "out/a.txt" the slash is at 3 and the name starts at 4, giving "out/.a.txt.XXXXXX";
    // mkostemp replaces the X's. Staying in the same folder matters because a rename works only
    // within one file system.
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string temporary = path_.substr(0, nameStart) + "." + path_.substr(nameStart) + ".XXXXXX";
    fd_ = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd_ < 0) {
        failure_ = std::strerror(errno);
        return;
    }
    // Set only once the file exists, so the destructor has nothing to unlink after a failed open.
    temporary_ = std::move(temporary);
}

// Without a successful commit the temporary file is removed here and the target keeps its old
// content.
ScratchFile::~ScratchFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

// The first failure sticks: later calls write nothing, and commit reports that first reason.
bool ScratchFile::put(const char* bytes, size_t size) {
    if (!failure_.empty()) return false;
    // write() may take only part of the bytes: if 4096 of 5000 are taken, the next round offers
    // the remaining 904. An interrupted call is repeated, while a result of 0 counts as a failure
    // so that the loop cannot spin forever.
    while (size > 0) {
        const ssize_t n = ::write(fd_, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failure_ = n < 0 ? std::strerror(errno) : "the file could not be written completely";
            return false;
        }
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool ScratchFile::flush() {
    const size_t n = used_;
    // Reset before writing, so the buffer counts as empty even when put fails and the same bytes
    // are not offered twice.
    used_ = 0;
    return put(buffer_, n);
}

// The buffered bytes go out first to keep the order of the text; the piece itself then bypasses
// the buffer.
void ScratchFile::appendLong(std::string_view piece) {
    if (flush()) put(piece.data(), piece.size());
}

FileResult ScratchFile::commit() {
    flush();
    if (fd_ >= 0) {
        // close() can be the first call to report a write error, so its result counts too. The
        // descriptor is given up either way, which keeps the destructor from closing it again.
        if (::close(fd_) != 0 && failure_.empty()) failure_ = std::strerror(errno);
        fd_ = -1;
    }
    // An early return keeps temporary_ set, so the destructor still removes the unfinished file.
    if (!failure_.empty()) return {false, failure_};
    // The two names are swapped in one step and the temporary name, now holding the old text, is
    // removed. A rename over an existing file would do the same for a reader, but makes ext4 write
    // the new file out at once (milliseconds for a file of a few hundred kB).
    if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) != 0) {
        // No old file (or a file system that cannot swap): rename() puts the new one in place in one
        // step, and the temporary name is gone.
        if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
            failure_ = std::strerror(errno);
            return {false, failure_};
        }
        temporary_.clear();
        return {true, {}};
    }
    ::unlink(temporary_.c_str());
    temporary_.clear();
    return {true, {}};
}

FileResult ScratchWrite(const QString& path, std::string_view bytes) {
    ScratchFile file(path);
    file.append(bytes);
    return file.commit();
}

namespace {
// Runs a producer of a file's content; a producer that throws leaves the file alone, and its reason
// becomes the write's failure.
FileResult Produce(const std::function<void()>& produce) {
    try {
        produce();
    } catch (const std::exception& e) {
        return {false, e.what()};
    } catch (...) {
        return {false, "the content could not be made"};
    }
    return {true, {}};
}
}  // namespace

// The text is complete before the ScratchFile is made, so a producer that throws leaves no
// temporary file behind.
FileResult ScratchWriteLines(const QString& path, const std::function<void(TextWriter& out)>& produce) {
    TextWriter writer;
    if (FileResult made = Produce([&] { produce(writer); }); !made.ok) return made;
    return ScratchWrite(path, writer.str());
}

FileResult AtomicWriteText(const QString& path, const std::function<void(std::string& out)>& produce) {
    std::string text;
    if (FileResult made = Produce([&] { produce(text); }); !made.ok) return made;
    return AtomicWrite(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

FileResult AtomicWriteLines(const QString& path, const std::function<void(TextWriter& out)>& produce) {
    TextWriter writer;
    if (FileResult made = Produce([&] { produce(writer); }); !made.ok) return made;
    // The text is handed over in place: a model's text is megabytes.
    const std::string& text = writer.str();
    return AtomicWrite(path, QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
}

// An empty name means the user gave none and is kept apart from an unusable one. Wildcards, a
// trailing slash of either kind and existing folders are unusable; an existing file is accepted.
SaveNameCheck CheckSaveName(const std::string& name) {
    if (name.empty()) return SaveNameCheck::Cancelled;
    if (name.find_first_of("*?") != std::string::npos) return SaveNameCheck::NotAFileName;
    if (name.back() == '/' || name.back() == '\\') return SaveNameCheck::NotAFileName;
    if (QFileInfo(QString::fromStdString(name)).isDir()) return SaveNameCheck::NotAFileName;
    return SaveNameCheck::Accepted;
}

// The case of an extension already there is kept: "a.BMP" stays as it is, while "a.png" becomes
// "a.png.bmp".
std::string WithBmpExtension(const std::string& name) {
    const bool has = QString::fromStdString(name).endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive);
    return has ? name : name + ".bmp";
}

FileOutcome LoadItemsFile(const std::string& name, MessageService& messages,
                          const std::function<void(ItemReader& in)>& parse,
                          const std::function<void()>& apply, int64_t maxBytes) {
    return LoadBytesFile(
        name, messages,
        [&parse](const QByteArray& bytes) {
            ItemReader in(bytes);
            parse(in);
        },
        apply, maxBytes);
}

// Runs in two stages: parse gets the bytes and may throw, then apply takes over the result. A
// parse callback should therefore only collect values and leave changes to the program's state to
// apply.
FileOutcome LoadBytesFile(const std::string& name, MessageService& messages,
                          const std::function<void(const QByteArray& bytes)>& parse,
                          const std::function<void()>& apply, int64_t maxBytes) {
    if (name.empty()) return FileOutcome::Cancelled;
    std::string reason;
    try {
        QByteArray bytes;
        const FileResult read = ReadWholeFile(QString::fromStdString(name), bytes, maxBytes);
        if (read.ok) {
            parse(bytes);
        } else {
            reason = read.reason;
        }
    } catch (const TooLargeError&) {
        messages.show(TooLargeMessage(name));
        return FileOutcome::Failed;
    } catch (const std::bad_alloc&) {
        reason = "not enough memory to read it";
    } catch (const std::exception& e) {
        reason = e.what();
    }
    if (!reason.empty()) {
        messages.show(ReadFailureMessage(name, reason));
        return FileOutcome::Failed;
    }
    // Outside the try block, so an exception from apply reaches the caller and is not reported as
    // a read failure.
    apply();
    return FileOutcome::Done;
}

// Done means only that the name may be written to. A cancelled name returns without a message, an
// unusable one after showing the reason.
FileOutcome ApproveSaveName(const std::string& name, MessageService& messages) {
    switch (CheckSaveName(name)) {
        case SaveNameCheck::Cancelled:
            return FileOutcome::Cancelled;
        case SaveNameCheck::NotAFileName:
            messages.show(WriteFailureMessage(name, NotAFileNameReason));
            return FileOutcome::Failed;
        case SaveNameCheck::Accepted:
            break;
    }
    return FileOutcome::Done;
}

FileOutcome SaveLinesFile(const std::string& name, MessageService& messages,
                          const std::function<void(TextWriter& out)>& produce) {
    const FileOutcome approved = ApproveSaveName(name, messages);
    if (approved != FileOutcome::Done) return approved;
    const FileResult written = AtomicWriteLines(QString::fromStdString(name), produce);
    if (!written.ok) {
        messages.show(WriteFailureMessage(name, written.reason));
        return FileOutcome::Failed;
    }
    return FileOutcome::Done;
}

// The output is emptied first and filled only on success, so a failed read never leaves old or
// partial bytes in it.
FileResult ReadWholeFile(const QString& path, QByteArray& out, int64_t maxBytes) {
    out.clear();
    if (path.isEmpty()) return {false, "no file name"};
    const QFileInfo info(path);
    if (!info.exists()) return {false, "file not found"};
    if (info.isDir()) return {false, "it is a folder"};
    if (!info.isFile()) return {false, "not a regular file"};
    // A negative limit counts as 0, which lets only an empty file through.
    if (maxBytes < 0) maxBytes = 0;
    const std::string tooLarge = "the file is larger than " + std::to_string(maxBytes) + " bytes";
    if (info.size() > maxBytes) return {false, tooLarge};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {false, file.errorString().toStdString()};
    // One byte more than expected shows a file that grew beyond the limit while being read.
    QByteArray bytes = file.read(std::min<int64_t>(info.size(), maxBytes) + 1);
    if (file.error() != QFileDevice::NoError) return {false, file.errorString().toStdString()};
    // With a limit of 100 and a file of 100 bytes, up to 101 are asked for; getting 101 means the
    // file has grown past the limit.
    if (bytes.size() > maxBytes) return {false, tooLarge};
    out = std::move(bytes);
    return {true, {}};
}

// ---- TextLines ----

std::string_view TextLines::next() {
    // An empty view is returned both for a blank line and past the end, so the result alone does
    // not tell the two apart.
    const size_t n = text_.size();
    if (pos_ >= n) return {};
    // The line ends at the first LF or CR. The next of each is searched for only once the lines have
    // passed the last one found, so a file of one kind of line end is searched once for the other.
    const char* const data = text_.data();
    const auto nextOf = [&](char c, size_t& found) {
        // npos means not searched yet, while n means there is none left; since n is not below a
        // position inside the text, that search is not repeated.
        if (found == std::string_view::npos || found < pos_) {
            const void* const at = std::memchr(data + pos_, c, n - pos_);
            found = at ? static_cast<size_t>(static_cast<const char*>(at) - data) : n;
        }
        return found;
    };
    const size_t end = std::min(nextOf('\n', nextLf_), nextOf('\r', nextCr_));
    const std::string_view line(data + pos_, end - pos_);
    // CR LF counts as one line end. In "a\r\nb" the first line ends at 1 and the position moves to
    // 3; the second ends at 4, the size, and the position becomes 5, which the check at the top
    // takes as the end.
    pos_ = end < n && data[end] == '\r' && end + 1 < n && data[end + 1] == '\n' ? end + 2 : end + 1;
    ++next_;
    return line;
}

// Strips only spaces and tabs; line ends and other white space stay.
std::string_view TrimBlanks(std::string_view text) {
    size_t a = 0, b = text.size();
    while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
    return text.substr(a, b - a);
}

// ---- ItemReader ----

ItemReader::ItemReader(QByteArray bytes)
    : owned_(std::move(bytes)), data_(owned_.constData(), static_cast<size_t>(owned_.size())) {}

// Copies nothing: the bytes must outlive the reader and the views it hands out.
ItemReader::ItemReader(std::string_view bytes) : data_(bytes) {}

// Goes through an owned copy, so a temporary string may be passed.
ItemReader::ItemReader(const std::string& bytes)
    : ItemReader(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))) {}

void ItemReader::failPastEnd() const {
    // The lines the file holds: every line end, and a last line without one.
    const bool openLastLine = !data_.empty() && data_.back() != '\r' && data_.back() != '\n';
    const int lines = lineEnds_ + (openLastLine ? 1 : 0);
    if (lines == 0) fail(ErrInputPastEnd, "the file is empty");
    fail(ErrInputPastEnd, "the file ends at line " + std::to_string(lines));
}

void ItemReader::failOutOfRange() const {
    fail(ErrOverflow, "line " + std::to_string(itemLine_) + " holds a number outside its field's range");
}

// Stops in front of the character that ends the item and leaves it for the caller to pass. A line
// end always stops it; commas and blanks do so only when asked.
std::string_view ItemReader::takeUnquoted(bool toComma, bool stopAtBlank) {
    const size_t start = pos_;
    while (pos_ < data_.size()) {
        const char c = data_[pos_];
        if (c == '\r' || c == '\n') break;
        if (toComma && c == ',') break;
        if (stopAtBlank && (c == ' ' || c == '\t')) break;
        ++pos_;
    }
    return data_.substr(start, pos_ - start);
}

// Expects the position on the opening quote. Commas and blanks inside belong to the text, and a
// missing closing quote ends it at the line end. A doubled quote is no escape: for "a""b" the
// result is a, and takeItem drops the rest.
std::string_view ItemReader::takeQuoted() {
    ++pos_;  // the opening quote
    const size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != '"' && data_[pos_] != '\r' && data_[pos_] != '\n') ++pos_;
    const std::string_view s = data_.substr(start, pos_ - start);
    if (pos_ < data_.size() && data_[pos_] == '"') ++pos_;
    return s;
}

// Looks at the current character without a bounds check, so the position must be inside the data.
std::string_view ItemReader::takeItem() {
    std::string_view item;
    if (data_[pos_] == '"') {
        item = takeQuoted();
        takeUnquoted(true, true);  // anything stuck to the closing quote is dropped
    } else {
        item = takeUnquoted(true, true);
    }
    passSeparator();
    return item;
}

double ItemReader::number() {
    skipToItem();
    // Noted before the item is consumed, so that a later message, also one from whole, names the
    // line the item stood on.
    itemLine_ = lineNumber();
    if (data_[pos_] == ',') {  // an empty item between two commas
        ++pos_;
        return 0.0;
    }
    // The plain decimals the program writes, read where they stand.
    {
        const char* const start = data_.data() + pos_;
        const char* const end = data_.data() + data_.size();
        double value = 0.0;
        const char* const stop = DecimalPrefix(start, end, value);
        // The quick result counts only if the number runs up to a separator or the end. For
        // "12abc" it stops at the a, the position stays put and the slower path below judges the
        // whole item.
        if (stop != start &&
            (stop == end || *stop == ' ' || *stop == '\t' || *stop == ',' || *stop == '\r' || *stop == '\n')) {
            pos_ += static_cast<size_t>(stop - start);
            passSeparator();
            return value;
        }
    }
    // Quotes are stripped here, so a number written in quotes is judged by the text between them.
    const std::string_view item = takeItem();
    const auto notANumber = [this] {
        fail(ErrTypeMismatch, "line " + std::to_string(itemLine_) + " is not a number");
    };
    if (item.size() > MaxNumberTextLength) notANumber();
    try {
        return ParseNumberStrict(item);
    } catch (const CommandError& e) {
        // What NumberText writes for values that are no finite number reads back as those values.
        if (item == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (item == "Inf") return std::numeric_limits<double>::infinity();
        if (item == "-Inf") return -std::numeric_limits<double>::infinity();
        if (e.number() == ErrOverflow) failOutOfRange();
        notANumber();
    }
    // Not reached, as fail throws; the lambda is not marked noreturn, so the function still needs
    // a return.
    return 0.0;
}

template <class Int>
Int ItemReader::whole(Int (*convert)(double)) {
    // Read outside the try block, so text that is no number keeps its own message and only a
    // failed conversion is reported as out of range.
    const double v = number();
    try {
        return convert(v);
    } catch (const CommandError&) {
        failOutOfRange();
    }
}

int16_t ItemReader::number16() { return whole(CInt); }

int32_t ItemReader::number32() { return whole(CLng); }

// Unlike word, an unquoted text runs on over blanks to the comma or line end: from "  ab cd,5" it
// takes "ab cd". Leading blanks are skipped, trailing ones kept, and a blank line gives an empty
// text.
std::string ItemReader::text() {
    if (atEnd()) failPastEnd();
    skipBlanks();
    std::string_view item;
    if (pos_ < data_.size() && data_[pos_] == '"') {
        item = takeQuoted();
        takeUnquoted(true, true);  // anything stuck to the closing quote is dropped
        passSeparator();
        return std::string(item);
    }
    item = takeUnquoted(true, false);
    if (pos_ < data_.size() && data_[pos_] == ',') {
        ++pos_;
    } else {
        skipLineEnd();
    }
    return std::string(item);
}

std::string ItemReader::word() {
    skipToItem();
    if (data_[pos_] == ',') {  // an empty item between two commas
        ++pos_;
        return "";
    }
    return std::string(takeItem());
}

// Commas, quotes and blanks are returned as they stand; only the line end is removed.
std::string ItemReader::line() {
    if (atEnd()) failPastEnd();
    const std::string_view s = takeUnquoted(false, false);
    skipLineEnd();
    return std::string(s);
}

// Quotes have no meaning here and stay in the result, and blanks are trimmed on both sides: from "
// "a" ,b" it takes "a" with its quotes.
std::string ItemReader::field() {
    if (atEnd()) failPastEnd();
    const std::string_view item = TrimBlanks(takeUnquoted(true, false));
    if (pos_ < data_.size() && data_[pos_] == ',') {
        ++pos_;
    } else {
        skipLineEnd();
    }
    return std::string(item);
}

std::string_view ItemReader::takeRest() {
    // The min guards substr, which throws when the start lies beyond the end.
    const std::string_view rest = data_.substr(std::min(pos_, data_.size()));
    // The line ends skipped over are still counted, so line numbers stay right. CR LF counts once,
    // at its LF, and a lone CR counts by itself: "a\r\nb\rc" adds 2.
    for (size_t k = 0; k < rest.size(); ++k)
        if (rest[k] == '\n' || (rest[k] == '\r' && (k + 1 == rest.size() || rest[k + 1] != '\n'))) ++lineEnds_;
    pos_ = data_.size();
    return rest;
}

// ---- TextWriter ----

void TextWriter::line(const std::string& text) {
    text_ += text;
    text_ += "\r\n";
}

void TextWriter::joined(std::initializer_list<double> values) { joined(values.begin(), values.size()); }

void TextWriter::joined(const std::vector<double>& values) { joined(values.data(), values.size()); }

// Puts one space between numbers and none after the last; a count of 0 writes just a line end. The
// buffer is reused for each value, and NumberTextTo returns the length to append.
void TextWriter::joined(const double* values, size_t count) {
    char buf[NumberTextMaxLength];
    for (size_t k = 0; k < count; ++k) {
        if (k) text_ += ' ';
        text_.append(buf, NumberTextTo(buf, values[k]));
    }
    text_ += "\r\n";
}

void TextWriter::print(double value) { line(PrintItem(value)); }

void TextWriter::printExact(double value) { line(ExactPrintItem(value)); }

void TextWriter::zoned(std::initializer_list<double> values) { line(ZonedNumbers(values)); }

void TextWriter::zoned(const std::vector<double>& values) { line(ZonedNumbers(values)); }

void TextWriter::zoned(const ZonedLine& z) { line(z.str()); }

void TextWriter::integer(long long value) { line(IntText(value)); }

}  // namespace vx
