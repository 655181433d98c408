#pragma once
// The command boundary: every event entry (click, change, mouse, key, menu) runs inside runCommand.
// A failure ends the command silently; nothing crosses to the next command.
#include <functional>
#include <string>

namespace vx {

struct CommandOutcome {
    bool failed = false;
    int number = 0;
    std::string text;
    std::string source;  // the class that raised it, empty for the program's own failures
};

// Runs fn; returns true when it ran to its end. Never throws.
bool runCommand(const std::function<void()>& fn) noexcept;

// The outcome of the most recent command that failed (for tests and diagnostics).
const CommandOutcome& lastCommandFailure();
void clearLastCommandFailure();

// Runs fn and swallows its failure: for steps that "end silently" inside a larger command.
void silently(const std::function<void()>& fn) noexcept;

// Steps that run after every outermost command, whether it ran to its end or failed, each inside the
// command boundary of its own: a window that shows something the model holds follows there whatever
// any command changed. `owner` names the steps for their removal (a window closing removes its own).
void addCommandFollower(const void* owner, std::function<void()> step);
void removeCommandFollowers(const void* owner);

}  // namespace vx
