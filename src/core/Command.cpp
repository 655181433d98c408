/*
 * Runs callbacks behind a boundary that turns each exception into a stored outcome, so callers get
 * only true or false. runCommand counts nesting in a global depth; when the outermost command
 * ends, the registered followers run, each behind the same boundary. Depth, follower list and last
 * failure are unlocked process-wide state, so calls have to come from one thread.
 */
#include "core/Command.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "core/Errors.h"

namespace vx {

namespace {
CommandOutcome g_last;

// Copying the texts can itself run out of memory; that second failure is dropped, because an
// exception leaving a noexcept function ends the program.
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

namespace {

struct Follower {
    long id;
    const void* owner;
    std::function<void()> step;
};
std::vector<Follower> g_followers;
long g_nextFollower = 0;
int g_depth = 0;  // commands running, the followers' own runs included

// Each follower registered when the command ended, unless an earlier one removed it.
void runFollowers() noexcept {
    // Ids are collected first because a step may add or remove followers, which invalidates
    // iterators; one added here waits for the next outermost command.
    std::vector<long> ids;
    try {
        for (const Follower& f : g_followers) ids.push_back(f.id);
    } catch (...) {
        return;
    }
    for (long id : ids) {
        const auto it = std::find_if(g_followers.begin(), g_followers.end(),
                                     [id](const Follower& f) { return f.id == id; });
        if (it == g_followers.end()) continue;
        guarded([it] {
            const std::function<void()> step = it->step;  // the step may remove itself
            step();
        });
    }
}

}  // namespace

bool runCommand(const std::function<void()>& fn) noexcept {
    ++g_depth;
    const bool ran = guarded(fn);
    // The depth is still 1 here, so a runCommand inside a follower reaches 2 and starts no second
    // round.
    if (g_depth == 1) runFollowers();
    --g_depth;
    return ran;
}

void addCommandFollower(const void* owner, std::function<void()> step) {
    g_followers.push_back(Follower{g_nextFollower++, owner, std::move(step)});
}

void removeCommandFollowers(const void* owner) {
    g_followers.erase(std::remove_if(g_followers.begin(), g_followers.end(),
                                     [owner](const Follower& f) { return f.owner == owner; }),
                      g_followers.end());
}
// Leaves the depth alone and so triggers no followers, but a failure still replaces the last
// recorded one.
void silently(const std::function<void()>& fn) noexcept { guarded(fn); }
const CommandOutcome& lastCommandFailure() { return g_last; }
void clearLastCommandFailure() { g_last = CommandOutcome{}; }

}  // namespace vx
