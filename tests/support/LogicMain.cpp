/*
 * Runs the logic tests between making and removing a fresh data folder; a failed removal leaves
 * the exit code unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestFolder.h"

int main(int argc, char** argv) {
    vxtest::useFreshDataFolder();
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(vxtest::dataFolder(), ec);
    return rc;
}
