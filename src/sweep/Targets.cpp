/*
 * Gives each target member a default body that fails the running command with a name in the
 * message, so a derived target overrides just what it offers. An unnamed control is reported as
 * "Value", the target's own value.
 */
#include "sweep/Targets.h"

#include "core/Errors.h"

namespace vx {

namespace {
[[noreturn]] void noSuchMember(const char* member) {
    fail(ErrNoSuchMember, std::string("Object doesn't support this property or method: ") + member);
}
}  // namespace

void Target::show() { noSuchMember("Show"); }
void Target::setVisible(bool) { noSuchMember("Visible"); }
double Target::value(const std::string& control) {
    noSuchMember(control.empty() ? "Value" : control.c_str());
}
void Target::setValue(const std::string& control, double) {
    noSuchMember(control.empty() ? "Value" : control.c_str());
}
void Target::setText(const std::string&) { noSuchMember("Text"); }
void Target::press(const std::string& button) { noSuchMember(button.c_str()); }

void failNoTarget() { fail(ErrObjectNotAvailable, "Object variable not set"); }

}  // namespace vx
