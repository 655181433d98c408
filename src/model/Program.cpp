/*
 * Creates the one shared state on first use; resetProgram() replaces it, which ends references
 * taken earlier.
 */
#include "model/Program.h"

namespace vx {

namespace {
std::unique_ptr<Program>& slot() {
    static std::unique_ptr<Program> p;
    return p;
}
}  // namespace

Program& program() {
    auto& p = slot();
    if (!p) p = std::make_unique<Program>();
    return *p;
}

void resetProgram() { slot() = std::make_unique<Program>(); }

}  // namespace vx
