// The command boundary and the steps that follow every command.
#include "core/Command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Errors.h"

using namespace vx;

namespace {

// The followers run once after each outermost command, failed or not, in the order they were added;
// a command run inside another (or inside a follower) adds no run of its own. A failing follower
// fails alone, and a removed one runs no more.
TEST(CommandFollowers, RunOnceAfterEveryOutermostCommand) {
    std::vector<std::string> log;
    int a = 0, b = 0;
    addCommandFollower(&a, [&] {
        log.push_back("a");
        runCommand([&] { log.push_back("inside a"); });
        failRange("follower");
    });
    addCommandFollower(&b, [&] { log.push_back("b"); });

    EXPECT_TRUE(runCommand([&] {
        log.push_back("command");
        runCommand([&] { log.push_back("nested"); });
    }));
    EXPECT_EQ(log, (std::vector<std::string>{"command", "nested", "a", "inside a", "b"}));

    log.clear();
    EXPECT_FALSE(runCommand([] { failRange("command"); })) << "the command's own outcome";
    EXPECT_EQ(log, (std::vector<std::string>{"a", "inside a", "b"})) << "after a failed command too";

    log.clear();
    silently([&] { log.push_back("step"); });
    EXPECT_EQ(log, std::vector<std::string>{"step"}) << "a step inside a command is no command";

    removeCommandFollowers(&a);
    log.clear();
    runCommand([] {});
    EXPECT_EQ(log, std::vector<std::string>{"b"});

    // A follower that removes another (a window closed on the way) keeps it from running.
    addCommandFollower(&a, [&] {
        log.push_back("a");
        removeCommandFollowers(&b);
    });
    log.clear();
    runCommand([] {});
    // b was added first, so it still ran before a removed it.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    log.clear();
    runCommand([] {});
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    removeCommandFollowers(&a);
    log.clear();
    runCommand([] {});
    EXPECT_TRUE(log.empty());
}

}  // namespace
