/*
 * Plays sound effects on a headless machine and reads volume, pan and file name from the channels
 * it records. The fixture calls init with a screen of 720 x 480, whose middle is the point a
 * source is heard from.
 */
#include <gmock/gmock.h>

#include "lib/sounds.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

class Effects : public testing::Test {
protected:
    Effects() { sounds::init(720, 480); }

    platform::HeadlessPlatform machine;
    platform::RecordingAudio& audio = machine.audio();
};

TEST_F(Effects, TheWholeCatalogueSoundsAtOnceAndEnds) {
    for (const SoundAsset& effect : sounds::CATALOGUE) sounds::PlaySnd(effect.name);
    // After 100 ms the effects are still sounding; 3 seconds later the longest has ended.
    machine.advance(100);
    EXPECT_EQ(audio.playing().size(), 20u);
    for (const auto& channel : audio.playing()) EXPECT_EQ(channel->transform.volume, 0.9) << channel->name;
    machine.advance(3000);
    EXPECT_THAT(audio.playing(), testing::IsEmpty());
}

TEST_F(Effects, TheSwitchSilencesThemUntilTheNextRun) {
    sounds::sndEnable = false;
    sounds::PlaySnd("click");
    // A new init turns the sounds on again. The click refused before is not made up for, and
    // playing one effect twice opens two channels.
    sounds::init(720, 480);
    sounds::PlaySnd("coin");
    sounds::PlaySnd("coin");
    EXPECT_THAT(audio.takeNames(), testing::ElementsAre("sounds/Coin_mc.ogg", "sounds/Coin_mc.ogg"));
}

TEST_F(Effects, AnUnknownNameIsGivenInTheError) {
    EXPECT_THAT([] { sounds::PlaySnd("missile"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("missile")));
}

TEST_F(Effects, ASourceIsHeardFromItsPlaceOnTheScreen) {
    const auto layer = std::make_shared<platform::DisplayContainer>();
    const auto source = std::make_shared<platform::DisplayObject>();
    layer->addChild(source);
    // The layer sits at the middle of the screen, so the coordinates of the source are its offset
    // from there.
    layer->x = 360;
    layer->y = 240;

    constexpr double RADIUS = 720 / 1.4;
    const struct {
        double x, y, range, volume, pan;
    } cases[] = {
        {0, 0, 1, 0.9, 0},         {RADIUS / 4, 0, 1, 0.675, 0.5}, {0, RADIUS / 2, 1, 0.45, 0},
        {-RADIUS, 0, 2, 0.45, -1}, {2 * RADIUS, 0, 1, 0, 1},
    };
    for (const auto& [x, y, range, volume, pan] : cases) {
        source->x = x;
        source->y = y;
        sounds::PlaySnd("boom", range, source.get());
        ASSERT_FALSE(audio.channels().empty()) << x << ", " << y;
        EXPECT_NEAR(audio.channels().back()->transform.volume, volume, 1e-9) << x << ", " << y;
        EXPECT_NEAR(audio.channels().back()->transform.pan, pan, 1e-9) << x << ", " << y;
    }
}

}  // namespace
