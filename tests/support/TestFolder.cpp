/*
 * Redirects the XDG folders of this process into one fresh temporary folder, whose path g_folder
 * keeps. useFreshDataFolder has to run first, as dataFolder and makeTempDir build on that path.
 */
#include "support/TestFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace vxtest {

namespace {
std::string g_folder;
}

void useFreshDataFolder() {
    std::string base = std::filesystem::temp_directory_path().string() + "/vextorin-test-XXXXXX";
    // mkdtemp writes the chosen name over the XXXXXX, so it needs a writable copy that ends in a
    // null.
    std::vector<char> buf(base.begin(), base.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary folder");
    g_folder = buf.data();
    setenv("XDG_DATA_HOME", g_folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (g_folder + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (g_folder + "/cache").c_str(), 1);
    std::filesystem::create_directories(g_folder + "/config");
    const std::string runtime = g_folder + "/runtime";
    std::filesystem::create_directories(runtime);
    // The XDG rules ask for a runtime folder that its owner alone can access.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

std::string dataFolder() { return g_folder; }

std::string makeTempDir(const std::string& tag) {
    // The counter keeps two folders with the same tag apart.
    static int counter = 0;
    std::string dir = g_folder + "/tmp-" + tag + "-" + std::to_string(++counter);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace vxtest
