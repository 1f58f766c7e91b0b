/*
 * Plays music on a headless machine and follows the volumes of the sounding channels tick by tick.
 * A tick is 10 ms and a fade moves a volume by 0.02, so 45 ticks lead from silence to the full
 * 0.9. The state of musicEnv outlives a fixture, so the constructor calls init once the machine
 * member exists.
 */
#include <gmock/gmock.h>

#include "lib/musicEnv.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto MENU = "music/MenuTheme_mc.ogg";
constexpr auto GAME = "music/GameTheme_mc.ogg";

auto Track(const char* file, double volume) {
    return testing::Pair(file, testing::DoubleNear(volume, 1e-9));
}

class Music : public testing::Test {
protected:
    Music() { musicEnv::init(); }

    /// Each sounding track and its volume after that many more ticks, the older first.
    std::vector<std::pair<std::string, double>> after(int ticks) {
        machine->advance(ticks * 10);
        std::vector<std::pair<std::string, double>> heard;
        for (const auto& channel : machine->audio().playing()) {
            heard.emplace_back(channel->name, channel->transform.volume);
        }
        return heard;
    }

    void playMenuInFull() {
        musicEnv::fadeTo("menutheme");
        after(45);
    }

    // The flag is set before played is told of the change.
    static void setSwitch(bool on) {
        musicEnv::musEnable = on;
        musicEnv::played(on);
    }

    // Optional, so that a test can end one machine and build another in its place.
    std::optional<platform::HeadlessPlatform> machine{std::in_place};
};

TEST_F(Music, TheFirstTrackRisesIn45TicksAndLoops) {
    musicEnv::fadeTo("menutheme");
    EXPECT_THAT(after(0), ElementsAre(Track(MENU, 0)));
    EXPECT_THAT(after(44), ElementsAre(Track(MENU, 0.88)));
    EXPECT_THAT(after(1), ElementsAre(Track(MENU, 0.9)));
    EXPECT_THAT(after(360'000), ElementsAre(Track(MENU, 0.9)));
}

// The old track falls to 0.9 - 22 * 0.02 = 0.46 before the new one starts to rise. It then stays
// in the list at volume 0 until the new one is full at tick 67.
TEST_F(Music, ACrossFadeBringsTheNewTrackInFromTick23To67) {
    playMenuInFull();
    musicEnv::fadeTo("gametheme");
    EXPECT_THAT(after(22), ElementsAre(Track(MENU, 0.46), Track(GAME, 0)));
    EXPECT_THAT(after(1), ElementsAre(Track(MENU, 0.44), Track(GAME, 0.02)));
    EXPECT_THAT(after(22), ElementsAre(Track(MENU, 0), Track(GAME, 0.46)));
    EXPECT_THAT(after(21), ElementsAre(Track(MENU, 0), Track(GAME, 0.88)));
    EXPECT_THAT(after(1), ElementsAre(Track(GAME, 0.9)));
}

TEST_F(Music, AnInterruptedFadeDropsItsOutgoingTrackAndMayRestartItsOwn) {
    playMenuInFull();
    musicEnv::fadeTo("gametheme");
    after(30);
    musicEnv::fadeTo("gametheme");
    EXPECT_THAT(after(0), ElementsAre(Track(GAME, 0.16), Track(GAME, 0)));
    // The outgoing volume is counted down from the full 0.9, not from the 0.16 it had reached, so
    // it jumps to 0.88.
    EXPECT_THAT(after(1), ElementsAre(Track(GAME, 0.88), Track(GAME, 0)));
    EXPECT_THAT(after(66), ElementsAre(Track(GAME, 0.9)));
}

TEST_F(Music, TheSwitchSilencesAtOnceAndBringsBackTheTrackLastAskedFor) {
    playMenuInFull();
    musicEnv::fadeTo("menutheme");
    after(30);
    setSwitch(false);
    EXPECT_THAT(after(0), IsEmpty());
    musicEnv::fadeTo("gametheme");
    EXPECT_THAT(after(100), IsEmpty());

    setSwitch(true);
    // Coming back takes the course of a cross-fade, with 22 silent ticks first.
    EXPECT_THAT(after(22), ElementsAre(Track(GAME, 0)));
    setSwitch(true);
    EXPECT_THAT(after(45), ElementsAre(Track(GAME, 0.9)));
    // 67 ticks of 10 ms: switching on a second time has not restarted the track.
    EXPECT_DOUBLE_EQ(machine->audio().playing().at(0)->position(), 670);
}

TEST_F(Music, AnUnknownTrackIsRefusedAndChangesNothing) {
    playMenuInFull();
    // The name is refused before the current track is touched.
    EXPECT_THAT([] { musicEnv::fadeTo("waltz"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("waltz")));
    EXPECT_EQ(musicEnv::curMusName, "menutheme");
    EXPECT_THAT(after(100), ElementsAre(Track(MENU, 0.9)));
}

TEST_F(Music, ANewRunKeepsNothingOfOneThatEndedInMidFade) {
    playMenuInFull();
    musicEnv::fadeTo("gametheme");
    musicEnv::musEnable = false;
    machine.emplace();
    musicEnv::init();

    musicEnv::played(true);
    // No track has been asked for in this run, so there is none to bring back.
    EXPECT_FALSE(musicEnv::isplayed);
    musicEnv::fadeTo("menutheme");
    EXPECT_THAT(after(1), ElementsAre(Track(MENU, 0.02)));
}

}  // namespace
