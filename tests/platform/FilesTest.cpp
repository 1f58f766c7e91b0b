#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/file.h>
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

TEST(Files, AFolderLockIsKeptOutByAHoldOnTheFolderOrOnItsLockFile) {
    const fs::path folder = fs::path(testing::TempDir()) / ("gravenfall-held-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const struct {
        const char* name;
        fs::path held;
        int flags;
    } holds[] = {
        {"the folder, as older copies lock it", folder, O_RDONLY | O_DIRECTORY},
        {"the lock file", folder / ".lock", O_RDWR | O_CREAT},
    };
    for (const auto& [name, held, flags] : holds) {
        SCOPED_TRACE(name);
        const int other = open(held.c_str(), flags, 0600);
        ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
        const FolderLock lock(folder);
        EXPECT_TRUE(lock.isHeldElsewhere());
        EXPECT_FALSE(lock.failure());
        close(other);
    }

    // A lock file that cannot be opened leaves the folder to stand for it.
    fs::remove(folder / ".lock");
    fs::create_directory(folder / ".lock");
    {
        const FolderLock first(folder);
        EXPECT_FALSE(first.isHeldElsewhere());
        EXPECT_FALSE(first.failure());
        EXPECT_TRUE(FolderLock(folder).isHeldElsewhere());
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace platform
