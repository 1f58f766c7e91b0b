#include <gmock/gmock.h>

#include <thread>

#include "clips/Art.h"
#include "support/FrameworkTest.h"
#include "zelkor/ZelAssetLoader.h"

namespace {

using Loading = FrameworkTest;

TEST_F(Loading, EachClipSettlesItsSourceOnTheLoadersThreadOnceItIsCached) {
    const Art art("for n in 1..6\n  clip A{n} frames={n}\n    rect w={frame * 3} h=4\n    text \"{n}\" y=9");
    const std::thread::id loaderThread = std::this_thread::get_id();
    std::vector<std::string> settled;
    ZelAssetLoader loader;
    for (int n = 1; n <= 6; ++n) {
        platform::ClipSource source = art.library.source("A" + std::to_string(n));
        source.settle = [&, key = source.name, settle = source.settle] {
            const bool isCached = ZelAnimation::fromCache(key)->totalFrames > 0;
            settled.push_back(key + (isCached ? "" : " uncached") +
                              (std::this_thread::get_id() == loaderThread ? "" : " elsewhere"));
            settle();
        };
        loader.addClip(source);
    }
    loader.countPerStep = 2;
    loader.workers = 3;
    loader.buildAhead();
    loader.start();
    machine.advance(5);
    EXPECT_THAT(settled, testing::ElementsAre("A1", "A2", "A3", "A4", "A5", "A6"));
}

}  // namespace
