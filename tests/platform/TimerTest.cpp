/*
 * Checks when Timer ticks, and what its callback may do to it, against the clock of a
 * HeadlessPlatform that the tests move on by frames or milliseconds.
 */
#include <gmock/gmock.h>

#include "platform/Timer.h"
#include "platform/headless/HeadlessPlatform.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Timer, TicksBetweenFramesAtItsOwnMoments) {
    HeadlessPlatform machine;
    std::vector<std::string> log;
    const auto note = [&](const char* what) { log.push_back(what + std::to_string(machine.milliseconds())); };
    const auto frames = machine.stage().enterFrame.subscribe([&] { note("frame "); });
    // In the last of its three ticks the timer already counts as stopped.
    Timer timer(10, 3, [&] { note(timer.isRunning() ? "tick " : "last "); });

    timer.start();
    machine.runFrames(1);
    // Starting a running timer changes nothing: the next tick comes at 20, not at 16 + 10 = 26.
    timer.start();
    machine.runFrames(2);
    EXPECT_THAT(log, ElementsAre("tick 10", "frame 16", "tick 20", "last 30", "frame 33", "frame 50"));
}

TEST(Timer, MayRestartStopOrFreeItselfInItsTick) {
    HeadlessPlatform machine;
    int restarts = 0;
    int stops = 0;
    int frees = 0;
    Timer restarting(1, 1, [&] { ++restarts, restarting.start(); });
    Timer stopping(1, Timer::FOREVER, [&] { ++stops, stopping.stop(); });
    std::unique_ptr<Timer> freeing;
    // The callback still counts after it has freed the timer that called it.
    freeing = std::make_unique<Timer>(1, Timer::FOREVER, [&] { freeing.reset(), ++frees; });

    for (Timer* timer : {&restarting, &stopping, freeing.get()}) timer->start();
    machine.advance(50);
    EXPECT_EQ(restarts, 50);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(frees, 1);
}

TEST(Timer, OutlivesItsPlatformAndStartsOnTheNext) {
    int ticks = 0;
    Timer timer(10, Timer::FOREVER, [&] { ++ticks; });
    for (int run = 1; run <= 2; ++run) {
        EXPECT_FALSE(timer.isRunning());
        HeadlessPlatform machine;
        timer.start();
        machine.runFrames(60);
        // Sixty frames last 1000 ms, which makes 100 ticks of 10 ms a run.
        EXPECT_EQ(ticks, 100 * run);
    }
}

}  // namespace
}  // namespace platform
