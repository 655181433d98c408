/*
 * Throws CommandError under a fixed number and wording for common failures, adding the caller's
 * detail where one is given.
 */
#include "core/Errors.h"

namespace vx {

namespace {
// A null or empty detail leaves the base text bare; "width" turns "Overflow" into "Overflow:
// width".
std::string withDetail(const char* base, const char* what) {
    std::string s(base);
    if (what && *what) {
        s += ": ";
        s += what;
    }
    return s;
}
}  // namespace

void fail(int number, const std::string& text) { throw CommandError(number, text); }
void fail(int number, const std::string& text, const std::string& source) {
    throw CommandError(number, text, source);
}
void failRange(const char* what) { fail(ErrSubscriptOutOfRange, withDetail("Subscript out of range", what)); }
void failInvalidValue(const char* what) {
    fail(ErrInvalidProperty, withDetail("Invalid property value", what));
}
void failOverflow(const char* what) { fail(ErrOverflow, withDetail("Overflow", what)); }
void failTypeMismatch(const char* what) { fail(ErrTypeMismatch, withDetail("Type mismatch", what)); }

}  // namespace vx
