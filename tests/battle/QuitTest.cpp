/*
 * Compares the save made when the program exits during a day with the one made by going back to
 * the camp, at five moments of the battle. Each case brings the day to its moment, exits, keeps
 * what was stored, and then plays on in the same program to the camp, so both saves come from one
 * battle.
 */
#include "battle/BattleTest.h"

namespace {

/// Where the program may end during a day.
enum class Moment { FIGHT, PAUSE, WON_BUT_NOT_OVER, DEFEAT, VICTORY };
// Indexed by the value of Moment, so the two lists must keep the same order.
constexpr const char* MOMENT_NAMES[] = {"InAFight", "Paused", "WonButNotOver", "OnTheDefeat", "OnTheVictory"};

/// A program that ends during a day saves what its way back to the camp would have saved.
class Quit : public BattleTest, public testing::WithParamInterface<Moment> {
protected:
    static nlohmann::json saved() { return Cookie(Main::STORE_NAME).get(Main::SAVE_KEY); }
};

TEST_P(Quit, SavesWhatTheWayBackToTheCampWould) {
    const Moment moment = GetParam();
    const bool isOver = moment == Moment::DEFEAT || moment == Moment::VICTORY;
    start();
    record().typeSave = Main::LOCAL_SAVE;
    game().curXP = 42;
    if (moment == Moment::WON_BUT_NOT_OVER || moment == Moment::VICTORY)
        game().zombiLeft = game().zombikills = 1;
    if (moment == Moment::DEFEAT) kill(hero());
    // Stops at isVictory, before victoryGo ends the day, so this day must not count as completed.
    if (moment == Moment::WON_BUT_NOT_OVER) runUntil([] { return game().isVictory; });
    if (isOver) runUntil([] { return game().victoryGo; });
    if (moment == Moment::PAUSE) click("Homebtn_mc");

    machine.mobile().exit();
    // Read now, because the way to the camp stores the record again.
    const nlohmann::json atQuit = saved();
    // A paused battle already has its menu open, and a finished one leads back by another button.
    if (moment == Moment::FIGHT || moment == Moment::WON_BUT_NOT_OVER) click("Homebtn_mc");
    click(isOver ? "BackMenuBtn_mc" : "PauseMenuBtn_mc");
    runUntil([this] { return screen() == "camp"; });
    EXPECT_EQ(atQuit, saved());
    ProgressRecord kept;
    kept.fromList(atQuit);
    EXPECT_EQ(kept.curexp, 42);
    EXPECT_EQ(kept.completeDays, moment == Moment::VICTORY);
}

INSTANTIATE_TEST_SUITE_P(Battle, Quit,
                         testing::Values(Moment::FIGHT, Moment::PAUSE, Moment::WON_BUT_NOT_OVER,
                                         Moment::DEFEAT, Moment::VICTORY),
                         [](const testing::TestParamInfo<Moment>& info) {
                             return std::string(MOMENT_NAMES[static_cast<int>(info.param)]);
                         });

}  // namespace
