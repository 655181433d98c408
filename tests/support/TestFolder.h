#pragma once
// Points the per-user data folder (XDG_DATA_HOME) at a fresh temporary folder for this test process.
#include <string>

namespace vxtest {
void useFreshDataFolder();
std::string dataFolder();                         // the fresh XDG_DATA_HOME of this process
std::string makeTempDir(const std::string& tag);  // another fresh folder below it
}  // namespace vxtest
