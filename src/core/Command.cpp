#include "core/Command.h"

#include <new>

#include "core/Errors.h"

namespace vx {

namespace {
CommandOutcome g_last;

void record(int number, const char* text, const std::string& source = {}) noexcept {
    try {
        g_last.failed = true;
        g_last.number = number;
        g_last.text = text;
        g_last.source = source;
    } catch (...) {
    }
}

bool guarded(const std::function<void()>& fn) noexcept {
    try {
        fn();
        return true;
    } catch (const CommandError& e) {
        record(e.number(), e.what(), e.source());
    } catch (const std::bad_alloc&) {
        record(ErrOutOfMemory, "Out of memory");
    } catch (const std::exception& e) {
        record(ErrUser, e.what());
    } catch (...) {
        record(ErrUser, "Unknown failure");
    }
    return false;
}
}  // namespace

bool runCommand(const std::function<void()>& fn) noexcept { return guarded(fn); }
void silently(const std::function<void()>& fn) noexcept { guarded(fn); }
const CommandOutcome& lastCommandFailure() { return g_last; }
void clearLastCommandFailure() { g_last = CommandOutcome{}; }

}  // namespace vx
