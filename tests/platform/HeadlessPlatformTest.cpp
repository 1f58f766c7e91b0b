/*
 * Exercises the platform without a screen or sound card, where time passes only when a test
 * advances it. Sounds are recorded, not heard: a channel works out when it would end and calls its
 * handler while the clock stands at that moment. Other tests cover web addresses, chance, the back
 * key, how a program reports its errors, and the order in which a platform takes itself apart.
 */
#include <gmock/gmock.h>

#include "platform/Program.h"
#include "platform/Tone.h"
#include "platform/headless/HeadlessPlatform.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Platform, OpensWebAddressesOnly) {
    HeadlessPlatform machine;
    for (const char* url : {"", "http://", "file:///etc/passwd", "javascript:go()", "--help",
                            " http://a.test", "httpx://a.test", "http://a.test", "HTTPS://b.test/?a=$(b)"}) {
        machine.openUrl(url);
    }
    EXPECT_THAT(machine.openedUrls, ElementsAre("http://a.test", "HTTPS://b.test/?a=$(b)"));
}

TEST(Platform, ChanceFollowsTheSeed) {
    const auto firstDraw = [](std::uint32_t seed) { return HeadlessPlatform(seed).random(); };
    EXPECT_EQ(firstDraw(7), firstDraw(7));
    EXPECT_NE(firstDraw(7), firstDraw(8));
}

TEST(Platform, WhatLeavesTheStageAtTheEndStillFindsEveryService) {
    struct Farewell : DisplayObject {
        // Runs while the platform is being destroyed. The stage therefore has to go before the
        // audio, the data folder and the current platform, or this would reach for something that
        // is gone.
        ~Farewell() override {
            Platform::current().audio().load(tone())->play(0, 1, {});
            EXPECT_TRUE(std::filesystem::exists(Platform::current().dataFolder()));
        }
    };
    // Kept outside the block, since the folder is looked for after its platform has ended.
    std::filesystem::path folder;
    {
        HeadlessPlatform machine;
        folder = machine.dataFolder();
        machine.stage().spawnChild<DisplayContainer>()->spawnChild<Farewell>();
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Platform, BackLeavesTheProgramWhenNobodyPreventsIt) {
    HeadlessPlatform machine;
    machine.keyDown({.keyCode = 27});
    EXPECT_FALSE(machine.mobile().hasExited());
    machine.keyDown({.keyCode = KeyEvent::BACK});
    EXPECT_TRUE(machine.mobile().hasExited());
}

TEST(Program, AnExceptionBecomesOneLineAndAFailure) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(runProgram([] {}), 0);
    // The line break in the message becomes a space, so that one error stays one line.
    EXPECT_EQ(runProgram([] { throw std::runtime_error("Bad\nart."); }), 1);
    EXPECT_EQ(runProgram([] {
                  tellError("Told\nonce.");
                  // A ToldError stands for something already printed: it makes the program fail
                  // but adds no second line.
                  throw ToldError("Told once.");
              }),
              1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "platform-tests: Bad art.\nplatform-tests: Told once.\n");
}

TEST(RecordingAudio, AChannelEndsWhenItsLastRepeatWould) {
    HeadlessPlatform machine;
    const auto sound = machine.audio().load(tone());
    std::vector<std::string> ends;
    // Setting the handler after play() is soon enough even for the missing file, because ends are
    // told only when time advances. The label is copied, as the handler outlives this call.
    const auto play = [&](const std::string& label, Sound& source, double startMs, int repeats) {
        const auto channel = source.play(startMs, repeats, {});
        channel->onComplete = [&, label] { ends.push_back(label + std::to_string(machine.milliseconds())); };
        return channel;
    };
    play("once ", *sound, 0, 0);
    // The offset shortens the first pass only: 400 + 500 + 500 = 1400. A count of 0, as above,
    // still plays once.
    play("thrice ", *sound, 100, 3);
    play("missing ", *machine.audio().stream("/no/such.ogg"), 0, 5);
    const auto stopped = play("stopped ", *sound, 0, 1);
    const auto endless = play("endless ", *sound, 0, std::numeric_limits<int>::max());

    machine.advance(200);
    stopped->stop();
    machine.advance(1900);
    EXPECT_THAT(ends, ElementsAre("missing 0", "once 500", "thrice 1400"));
    EXPECT_EQ(stopped->position(), 200);
    // The clock stands at 2100, which is four passes of 500 and 100 more.
    EXPECT_EQ(endless->position(), 100);
    EXPECT_THAT(machine.audio().playing(), ElementsAre(endless));
}

TEST(RecordingAudio, ForgetsEndedChannelsOnceTheirNamesAreTaken) {
    HeadlessPlatform machine;
    const auto sound = machine.audio().load(tone());
    // A weak pointer, so that the test does not keep alive the channel it expects to be freed.
    const std::weak_ptr<SoundChannel> first = sound->play(0, 1, {});
    EXPECT_THAT(machine.audio().takeNames(), ElementsAre("tone.ogg"));
    EXPECT_THAT(machine.audio().channels(), IsEmpty());

    // The tone lasts 500 ms, so the first channel has ended before the next ones start.
    machine.advance(500);
    for (int i = 0; i < 10; ++i) sound->play(0, 1, {});
    EXPECT_TRUE(first.expired());
}

TEST(RecordingAudio, SoundsAndChannelsOutliveThePlatform) {
    std::shared_ptr<Sound> sound;
    std::shared_ptr<SoundChannel> channel;
    {
        HeadlessPlatform machine;
        sound = machine.audio().load(tone());
        channel = sound->play(0, 1, {});
    }
    // The recorder went with the platform, so neither the channel nor the sound may depend on it
    // from here on.
    channel->stop();
    EXPECT_EQ(sound->play(0, 1, {})->position(), 0);
}

}  // namespace
}  // namespace platform
