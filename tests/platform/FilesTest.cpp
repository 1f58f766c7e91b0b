#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(Files, AFolderLockIsHeldOnceAndNotByWhatTheHolderStarts) {
    const fs::path folder =
        fs::path(testing::TempDir()) / ("gravenfall-lock-" + std::to_string(getpid())) / "new";
    pid_t sleeper = 0;
    {
        const FolderLock first(folder);
        EXPECT_FALSE(first.isHeldElsewhere());
        EXPECT_TRUE(FolderLock(folder).isHeldElsewhere());
        char program[] = "sleep", time[] = "30";
        char* arguments[] = {program, time, nullptr};
        ASSERT_EQ(posix_spawnp(&sleeper, "sleep", nullptr, nullptr, arguments, environ), 0);
    }
    EXPECT_FALSE(FolderLock(folder).isHeldElsewhere());
    kill(sleeper, SIGKILL);
    waitpid(sleeper, nullptr, 0);
    fs::remove_all(folder.parent_path());
}

}  // namespace
}  // namespace platform
