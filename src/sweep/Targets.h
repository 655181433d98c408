#pragma once
// Targets that a procedure is handed instead of finding them by name: a window, a panel or a
// control of another window. The revolve window's hidden procedures act on such targets; the
// program hands none, so their first use ends the procedure (need), while tests hand them fakes.
//
// A target answers only what it has: every member that a target does not provide fails the
// running command, as using a missing member of a real window would.
#include <string>

namespace vx {

class Target {
public:
    virtual ~Target() = default;
    // Shows the target (a window: creates and shows it).
    virtual void show();
    // Makes the target visible or hides it.
    virtual void setVisible(bool visible);
    // The Value of the target's control `control`; an empty name means the target's own Value.
    virtual double value(const std::string& control);
    // Sets the Value of the target's control `control` (empty: its own), running its change step.
    virtual void setValue(const std::string& control, double value);
    // Shows a text (a text box target).
    virtual void setText(const std::string& text);
    // Presses the target's button `button`, running its click at once.
    virtual void press(const std::string& button);
};

// Fails the running command: a target that was never given is used.
[[noreturn]] void failNoTarget();

// The target itself; an absent target fails the running command (no object was given).
template <class T>
T& need(T* target) {
    if (!target) failNoTarget();
    return *target;
}

// Values read by control name from a target that may be absent: the first read without a target
// fails; each read asks the target again, as a control's Value is read at its use.
class NamedValues {
public:
    explicit NamedValues(Target* source) : source_(source) {}
    double operator()(const std::string& control) const { return need(source_).value(control); }

private:
    Target* source_;
};

}  // namespace vx
