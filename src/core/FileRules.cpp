#include "core/FileRules.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <exception>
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

std::string TooLargeMessage(const std::string& fileName) {
    return "Too large: " + fileName + " holds more than 23000 points or 7700 faces; nothing was changed.";
}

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

FileResult AtomicWriteText(const QString& path, const std::function<void(std::string& out)>& produce) {
    std::string text;
    try {
        produce(text);
    } catch (const std::exception& e) {
        return {false, e.what()};
    } catch (...) {
        return {false, "the content could not be made"};
    }
    return AtomicWrite(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

FileResult AtomicWriteLines(const QString& path, const std::function<void(TextWriter& out)>& produce) {
    TextWriter writer;
    try {
        produce(writer);
    } catch (const std::exception& e) {
        return {false, e.what()};
    } catch (...) {
        return {false, "the content could not be made"};
    }
    return AtomicWrite(path, writer.bytes());
}

SaveNameCheck CheckSaveName(const std::string& name) {
    if (name.empty()) return SaveNameCheck::Cancelled;
    if (name.find_first_of("*?") != std::string::npos) return SaveNameCheck::NotAFileName;
    if (name.back() == '/' || name.back() == '\\') return SaveNameCheck::NotAFileName;
    if (QFileInfo(QString::fromStdString(name)).isDir()) return SaveNameCheck::NotAFileName;
    return SaveNameCheck::Accepted;
}

FileOutcome LoadItemsFile(const std::string& name, MessageService& messages,
                          const std::function<void(ItemReader& in)>& parse,
                          const std::function<void()>& apply) {
    return LoadBytesFile(
        name, messages,
        [&parse](const QByteArray& bytes) {
            ItemReader in(bytes);
            parse(in);
        },
        apply);
}

FileOutcome LoadBytesFile(const std::string& name, MessageService& messages,
                          const std::function<void(const QByteArray& bytes)>& parse,
                          const std::function<void()>& apply) {
    if (name.empty()) return FileOutcome::Cancelled;
    std::string reason;
    try {
        QByteArray bytes;
        const FileResult read = ReadWholeFile(QString::fromStdString(name), bytes);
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
    apply();
    return FileOutcome::Done;
}

FileOutcome SaveLinesFile(const std::string& name, MessageService& messages,
                          const std::function<void(TextWriter& out)>& produce) {
    switch (CheckSaveName(name)) {
        case SaveNameCheck::Cancelled:
            return FileOutcome::Cancelled;
        case SaveNameCheck::NotAFileName:
            messages.show(WriteFailureMessage(name, NotAFileNameReason));
            return FileOutcome::Failed;
        case SaveNameCheck::Accepted:
            break;
    }
    const FileResult written = AtomicWriteLines(QString::fromStdString(name), produce);
    if (!written.ok) {
        messages.show(WriteFailureMessage(name, written.reason));
        return FileOutcome::Failed;
    }
    return FileOutcome::Done;
}

FileResult ReadWholeFile(const QString& path, QByteArray& out, int64_t maxBytes) {
    out.clear();
    if (path.isEmpty()) return {false, "no file name"};
    const QFileInfo info(path);
    if (!info.exists()) return {false, "file not found"};
    if (info.isDir()) return {false, "it is a folder"};
    if (!info.isFile()) return {false, "not a regular file"};
    if (maxBytes < 0) maxBytes = 0;
    const std::string tooLarge = "the file is larger than " + std::to_string(maxBytes) + " bytes";
    if (info.size() > maxBytes) return {false, tooLarge};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {false, file.errorString().toStdString()};
    // One byte more than expected shows a file that grew beyond the limit while being read.
    QByteArray bytes = file.read(std::min<int64_t>(info.size(), maxBytes) + 1);
    if (file.error() != QFileDevice::NoError) return {false, file.errorString().toStdString()};
    if (bytes.size() > maxBytes) return {false, tooLarge};
    out = std::move(bytes);
    return {true, {}};
}

// ---- ItemReader ----

ItemReader::ItemReader(QByteArray bytes) : data_(bytes.constData(), static_cast<size_t>(bytes.size())) {}

ItemReader::ItemReader(std::string_view bytes) : data_(bytes) {}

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

void ItemReader::skipBlanks() {
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
}

bool ItemReader::atLineEnd() const {
    return pos_ < data_.size() && (data_[pos_] == '\r' || data_[pos_] == '\n');
}

void ItemReader::skipLineEnd() {
    if (pos_ < data_.size() && data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
        ++lineEnds_;
    } else if (pos_ < data_.size() && data_[pos_] == '\n') {
        ++pos_;
        ++lineEnds_;
    }
}

void ItemReader::passSeparator() {
    skipBlanks();
    if (pos_ < data_.size() && data_[pos_] == ',') {
        ++pos_;
    } else if (atLineEnd()) {
        skipLineEnd();
    }
}

std::string ItemReader::takeUnquoted(bool toComma, bool stopAtBlank) {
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

std::string ItemReader::takeQuoted() {
    ++pos_;  // the opening quote
    const size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != '"' && data_[pos_] != '\r' && data_[pos_] != '\n') ++pos_;
    std::string s = data_.substr(start, pos_ - start);
    if (pos_ < data_.size() && data_[pos_] == '"') ++pos_;
    return s;
}

double ItemReader::number() {
    for (;;) {
        skipBlanks();
        if (!atLineEnd()) break;
        skipLineEnd();
    }
    if (atEnd()) failPastEnd();
    itemLine_ = lineNumber();
    if (data_[pos_] == ',') {  // an empty item between two commas
        ++pos_;
        return 0.0;
    }
    std::string item;
    if (data_[pos_] == '"') {
        item = takeQuoted();
        takeUnquoted(true, true);  // anything stuck to the closing quote is dropped
    } else {
        item = takeUnquoted(true, true);
    }
    passSeparator();
    try {
        return ParseNumberStrict(item);
    } catch (const CommandError& e) {
        // What NumberText writes for values that are no finite number reads back as those values.
        if (item == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (item == "Inf") return std::numeric_limits<double>::infinity();
        if (item == "-Inf") return -std::numeric_limits<double>::infinity();
        if (e.number() == ErrOverflow) failOutOfRange();
        fail(ErrTypeMismatch, "line " + std::to_string(itemLine_) + " is not a number");
    }
}

template <class Int>
Int ItemReader::whole(Int (*convert)(double)) {
    const double v = number();
    try {
        return convert(v);
    } catch (const CommandError&) {
        failOutOfRange();
    }
}

int16_t ItemReader::number16() { return whole(CInt); }

int32_t ItemReader::number32() { return whole(CLng); }

std::string ItemReader::text() {
    if (atEnd()) failPastEnd();
    skipBlanks();
    std::string item;
    if (pos_ < data_.size() && data_[pos_] == '"') {
        item = takeQuoted();
        takeUnquoted(true, true);  // anything stuck to the closing quote is dropped
        passSeparator();
        return item;
    }
    item = takeUnquoted(true, false);
    if (pos_ < data_.size() && data_[pos_] == ',') {
        ++pos_;
    } else {
        skipLineEnd();
    }
    return item;
}

std::string ItemReader::line() {
    if (atEnd()) failPastEnd();
    std::string s = takeUnquoted(false, false);
    skipLineEnd();
    return s;
}

std::string ItemReader::field() {
    if (atEnd()) failPastEnd();
    skipBlanks();
    std::string item = takeUnquoted(true, false);
    const size_t last = item.find_last_not_of(" \t");
    item.erase(last == std::string::npos ? 0 : last + 1);
    if (pos_ < data_.size() && data_[pos_] == ',') {
        ++pos_;
    } else {
        skipLineEnd();
    }
    return item;
}

// ---- TextWriter ----

void TextWriter::line(const std::string& text) {
    text_ += text;
    text_ += "\r\n";
}

void TextWriter::joined(std::initializer_list<double> values) { line(JoinedLine(values)); }

void TextWriter::joined(const std::vector<double>& values) { line(JoinedLine(values)); }

void TextWriter::print(double value) { line(PrintItem(value)); }

void TextWriter::printExact(double value) { line(ExactPrintItem(value)); }

void TextWriter::zoned(std::initializer_list<double> values) { line(ZonedNumbers(values)); }

void TextWriter::zoned(const std::vector<double>& values) { line(ZonedNumbers(values)); }

void TextWriter::zoned(const ZonedLine& z) { line(z.str()); }

void TextWriter::integer(long long value) { line(IntText(value)); }

}  // namespace vx
