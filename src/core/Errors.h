#pragma once
// Failures of a running command. Every failure a command can meet is a CommandError; the command
// boundary (Command.h) catches it and ends the command silently, keeping what was already changed.
#include <stdexcept>
#include <string>
#include <utility>

namespace vx {

// Error numbers as the program reports them to its own handlers.
enum ErrorNumber : int {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscriptOutOfRange = 9,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrBadFileName = 52,
    ErrFileNotFound = 53,
    ErrInputPastEnd = 62,
    ErrPathNotFound = 76,
    ErrFileAccess = 75,
    ErrInvalidProperty = 380,
    ErrObjectNotAvailable = 91,
    ErrNoSuchMember = 438,
    ErrUser = 1000,
};

// A failure carries its number, its text and where it came from: the source names the class that
// raised it ("vextorin.cDIBSection"); it is empty for the program's own general failures.
class CommandError : public std::runtime_error {
public:
    CommandError(int number, const std::string& text, std::string source = {})
        : std::runtime_error(text), number_(number), source_(std::move(source)) {}
    int number() const { return number_; }
    const std::string& source() const { return source_; }

private:
    int number_;
    std::string source_;
};

[[noreturn]] void fail(int number, const std::string& text);
[[noreturn]] void fail(int number, const std::string& text, const std::string& source);
[[noreturn]] void failRange(const char* what = nullptr);         // index outside a store or list
[[noreturn]] void failInvalidValue(const char* what = nullptr);  // value outside a control's range
[[noreturn]] void failOverflow(const char* what = nullptr);      // value does not fit its field
[[noreturn]] void failTypeMismatch(const char* what = nullptr);  // text that must be a number is not

}  // namespace vx
