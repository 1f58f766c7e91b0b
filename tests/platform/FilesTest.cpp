/*
 * Checks the lock that keeps a folder to one holder, using real files below the temporary folder.
 * A lock consists of a hold on the folder and one on a file named .lock inside it, and somebody
 * else's hold on either keeps a newcomer out. Calling check() later takes a hold that was missing
 * and reports a loss once the paths lead to other files. The tests play the rival with flock,
 * which tells holders apart by how they opened a file, so one process can be both sides.
 */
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
    // Neither this folder nor its parent exists yet, so the lock has to make both. The process id
    // keeps test runs that overlap apart.
    const fs::path folder =
        fs::path(testing::TempDir()) / ("gravenfall-lock-" + std::to_string(getpid())) / "new";
    pid_t sleeper = 0;
    {
        FolderLock first(folder);
        EXPECT_FALSE(first.isHeldElsewhere());
        EXPECT_TRUE(FolderLock(folder).isHeldElsewhere());
        char program[] = "sleep", time[] = "30";
        char* arguments[] = {program, time, nullptr};
        // The child outlives the lock. If it inherited the descriptors, the folder would stay
        // locked for as long as it sleeps, and the check after the block would fail.
        ASSERT_EQ(posix_spawnp(&sleeper, "sleep", nullptr, nullptr, arguments, environ), 0);
    }
    EXPECT_FALSE(FolderLock(folder).isHeldElsewhere());
    kill(sleeper, SIGKILL);
    // Collects the killed child, which would otherwise remain as a zombie.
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
        FolderLock lock(folder);
        EXPECT_TRUE(lock.isHeldElsewhere());
        EXPECT_TRUE(lock.check());
        close(other);
    }

    // A lock file that cannot be opened leaves the folder to stand for it.
    fs::remove(folder / ".lock");
    // A directory cannot be opened for writing, not even by root, whom file permissions would not
    // stop.
    fs::create_directory(folder / ".lock");
    {
        FolderLock first(folder);
        EXPECT_FALSE(first.isHeldElsewhere());
        // Lacking the lock file is no loss as long as the folder itself is held.
        EXPECT_FALSE(first.check());
        EXPECT_TRUE(FolderLock(folder).isHeldElsewhere());
    }
    fs::remove_all(folder);
}

TEST(Files, AFolderLockTakesWhatItLacksAndIsLostWhereItsPathsNameOtherFiles) {
    const fs::path base = fs::path(testing::TempDir()) / ("gravenfall-check-" + std::to_string(getpid()));
    const fs::path folder = base / "saves", lockFile = folder / ".lock", other = base / "other";
    // Tries to take the lock through a descriptor of its own: a refusal means that somebody has
    // it. If it succeeds, closing gives the lock back at once. A file that is missing counts as
    // not held.
    const auto isLockFileHeld = [&] {
        const int descriptor = open(lockFile.c_str(), O_RDWR);
        const bool isHeld = descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0;
        if (descriptor >= 0) close(descriptor);
        return isHeld;
    };
    // Stands apart from the cases because their functions refer to it. It is -1 except while the
    // rival holds the file.
    int olderCopy = -1;
    const struct {
        const char* name;
        std::function<void()> before, change;
        bool isLost;
    } cases[] = {
        // A lock file that cannot be made at first, as in a folder that cannot be written to.
        {"a lock file that can be made later", [&] { fs::create_directory(lockFile); },
         [&] { fs::remove(lockFile); }, false},
        {"a lock file that an older copy takes first", [&] { fs::create_directory(lockFile); },
         [&] {
             fs::remove(lockFile);
             olderCopy = open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
             flock(olderCopy, LOCK_EX | LOCK_NB);
         },
         true},
        {"a folder that is a link all along",
         [&] {
             fs::remove(folder);
             fs::create_directory_symlink(other, folder);
         },
         [] {}, false},
        {"a lock file removed", [] {}, [&] { fs::remove(lockFile); }, true},
        {"a folder replaced by a link to another", [] {},
         [&] {
             // The lock's descriptors follow the renamed folder, while the path now leads to the
             // other one, which anybody could lock.
             fs::rename(folder, base / "moved");
             fs::create_directory_symlink(other, folder);
         },
         true},
    };
    for (const auto& [name, before, change, isLost] : cases) {
        SCOPED_TRACE(name);
        // Each case starts from new folders, as the one before leaves links, moved folders or a
        // lock file.
        fs::remove_all(base);
        fs::create_directories(folder);
        fs::create_directories(other);
        before();
        FolderLock lock(folder);
        // A lock file that could not be opened must not count as lost here, before anything has
        // changed.
        ASSERT_FALSE(lock.check());
        change();
        EXPECT_EQ(lock.check().has_value(), isLost);
        // Has to follow check(), which is what takes the lock file in the first case. The rival's
        // file is held although the lock is lost, hence the second condition.
        EXPECT_EQ(isLockFileHeld(), !isLost || olderCopy >= 0);
        if (olderCopy >= 0) close(std::exchange(olderCopy, -1));
    }
    fs::remove_all(base);
}

}  // namespace
}  // namespace platform
