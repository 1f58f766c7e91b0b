/*
 * Checks that clips are built on worker threads ahead of the loader's own steps. The first test
 * wraps the settle callback of each source to record when it runs; the second drives ZelWorkAhead
 * directly and records which thread ran each job. Both share their records with the workers
 * through one mutex and one condition variable.
 */
#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "clips/Art.h"
#include "support/FrameworkTest.h"
#include "zelkor/ZelAssetLoader.h"

namespace {

using namespace std::chrono_literals;
using Loading = FrameworkTest;

// Settling lets go of the rasters beyond the library's budget, so threads that run ahead of the loader's
// steps, which a window takes only between frames, must not leave it to them.
TEST_F(Loading, EachClipSettlesItsSourceOnceAsSoonAsItIsBuilt) {
    const Art art("for n in 1..6\n  clip A{n} frames={n}\n    rect w={frame * 3} h=4\n    text \"{n}\" y=9");
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> settled;
    ZelAssetLoader loader;
    for (int n = 1; n <= 6; ++n) {
        platform::ClipSource source = art.library.source("A" + std::to_string(n));
        // The capture copies the old callback before the assignment replaces it, so the wrapper
        // can still call it.
        source.settle = [&, key = source.name, settle = source.settle] {
            settle();
            const std::scoped_lock locked(lock);
            settled.push_back(key);
            changed.notify_all();
        };
        loader.addClip(source);
    }
    loader.countPerStep = 2;
    loader.workers = 3;
    loader.buildAhead();
    {
        std::unique_lock locked(lock);
        // All six must settle here, before start() lets the loader take a step.
        ASSERT_TRUE(changed.wait_for(locked, 5s, [&] { return settled.size() == 6; }));
    }
    loader.start();
    machine.advance(5);
    // Workers may finish in any order. A clip settled again during the loader's steps would add a
    // seventh entry and fail the match.
    EXPECT_THAT(settled, testing::UnorderedElementsAre("A1", "A2", "A3", "A4", "A5", "A6"));
    EXPECT_EQ(ZelAnimation::fromCache("A6")->totalFrames, 6);
}

TEST(WorkAhead, TheCallerRunsAJobItselfOnlyWhileEveryThreadIsBusy) {
    std::mutex lock;
    std::condition_variable changed;
    bool isBegun = false, isReleased = false;
    std::vector<std::thread::id> ranOn(2);
    const auto job = [&](std::size_t index, bool blocks) {
        return [&, index, blocks] {
            std::unique_lock locked(lock);
            ranOn[index] = std::this_thread::get_id();
            isBegun = true;
            changed.notify_all();
            // Waiting gives up the mutex, so a blocked job 0 does not keep job 1 from recording
            // its thread.
            if (blocks) changed.wait_for(locked, 5s, [&] { return isReleased; });
            return ZelWorkAhead::Finish();
        };
    };

    {
        // Taken at once, before its threads are under way.
        ZelWorkAhead fresh({job(0, false), job(1, false)}, 2);
        fresh.take(0);
        EXPECT_NE(ranOn[0], std::this_thread::get_id());
    }
    // Cleared before the second pool exists, because the jobs of the first have set it.
    isBegun = false;
    ZelWorkAhead busy({job(0, true), job(1, false)}, 1);
    {
        std::unique_lock locked(lock);
        // Makes sure that the pool's single thread is inside job 0 before job 1 is asked for.
        ASSERT_TRUE(changed.wait_for(locked, 5s, [&] { return isBegun; }));
    }
    busy.take(1);
    EXPECT_EQ(ranOn[1], std::this_thread::get_id());
    {
        // Job 0 stays blocked until here, so taking it any earlier would wait out its five
        // seconds.
        const std::scoped_lock locked(lock);
        isReleased = true;
    }
    changed.notify_all();
    busy.take(0);
}

}  // namespace
