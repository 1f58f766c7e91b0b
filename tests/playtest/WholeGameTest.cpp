/*
 * Plays the real game without a display, by bot, monkey and script, and checks the outcome: the
 * ending, the quests, repeatable runs, flat memory and the script's answers. Most tests build a
 * GameDriver, often from a rich save that stands just before a chosen day, let a player act on it
 * frame by frame, and then read the record or the screen.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <sstream>

#include "com/progress/Quests.h"
#include "playtest/Bot.h"
#include "playtest/Campaign.h"
#include "playtest/Monkey.h"
#include "playtest/Script.h"
#include "zelkor/ZelG.h"
#include "zelkor/Zelkor.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using nlohmann::json;

#ifdef __SANITIZE_ADDRESS__
constexpr bool IS_SANITIZED = true;
// The sanitizer puts its own allocator in the place of malloc, so glibc's figures would not show
// the game's memory.
std::size_t heapBytes() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
constexpr bool IS_SANITIZED = false;
std::size_t heapBytes() {
    // Blocks that malloc maps on their own, as it does with large ones, are missing from uordblks
    // and are added from hblkhd.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}
#endif

/// A player before that day, with the coins and points to equip himself for any.
ProgressRecord richSave(int day) {
    ProgressRecord save;
    save.curDay = day;
    // For day 14 this is 13, so a test can tell that the day was won when the count reaches the
    // day itself.
    save.completeDays = day - 1;
    save.coins = 60'000;
    save.expoints = 30;
    return save;
}

TEST(WholeGame, TheBotPlaysFromAnEmptySaveToTheEndingWithEveryQuest) {
    if (IS_SANITIZED) GTEST_SKIP() << "It takes too long here; the boss days stand in for it.";
    GameDriver game;
    EXPECT_TRUE(playCampaign(game, std::cout).sawEnding);
    EXPECT_EQ(game.record().completeDays, DAY_COUNT);
    EXPECT_THAT(game.record().questb.items, testing::Each(true));

    std::vector<std::string> achievements;
    for (const Quest& quest : QUESTS) achievements.emplace_back(quest.achievement);
    EXPECT_THAT(game.takeAchievements(), testing::UnorderedElementsAreArray(achievements));
}

struct BossDay : testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BossDay, IsWonByTheBot) {
    const auto [day, quest] = GetParam();
    GameDriver game({.save = richSave(day)});
    Bot bot(game);
    // The day is captured as a copy of its own, since not every compiler lets a lambda capture a
    // structured binding directly.
    const auto isBackInCamp = [&, day = day] {
        return game.record().completeDays == day && game.screen() == "camp";
    };
    // The limit makes a bot that gets stuck fail the test instead of running for ever.
    for (int frame = 0; frame < 30'000 && !isBackInCamp(); ++frame) bot.play();
    EXPECT_TRUE(isBackInCamp());
    EXPECT_TRUE(game.record().quest[quest]);
}

INSTANTIATE_TEST_SUITE_P(WholeGame, BossDay,
                         testing::Values(std::pair{5, quests::BOSS_1}, std::pair{10, quests::BOSS_2},
                                         std::pair{15, quests::BOSS_3}));

TEST(WholeGame, TheSameSeedGivesTheSameRun) {
    const auto play = [](std::uint32_t seed) {
        GameDriver game({.seed = seed, .save = richSave(14)});
        Bot(game).play(1500);
        return std::tuple(game.record().toList(), game.takeSounds(), game.machine.screen());
    };
    const auto first = play(7);
    EXPECT_TRUE(play(7) == first);
    // Shows that the seed matters; otherwise a game that ignored it would pass the line above.
    EXPECT_FALSE(play(8) == first);
}

TEST(WholeGame, AMonkeyBreaksNothingFromANewSave) {
    GameDriver game;
    EXPECT_EQ(playMonkey(game, 10'000, 1).size(), 3) << "It should have seen every screen.";
}

TEST(WholeGame, AMonkeyBreaksNothingFromALateSave) {
    ProgressRecord save = richSave(14);
    save.quest.items.fill(true);
    GameDriver game({.save = save});
    EXPECT_EQ(playMonkey(game, 10'000, 2).size(), 3) << "It should have seen every screen.";
}

TEST(WholeGame, TripsBetweenCampAndBattleLeaveMemoryFlat) {
    GameDriver game({.save = richSave(3)});
    game.enterCamp();
    const auto travel = [&](int trips) {
        for (int trip = 0; trip < trips; ++trip) {
            // Weak pointers, so that the test does not itself keep alive the states whose end it
            // checks.
            const std::weak_ptr<ZelState> camp = ZelG::zelkor()->state;
            game.enterBattle();
            const std::weak_ptr<ZelState> battle = ZelG::zelkor()->state;
            game.run(60);
            game.click("Homebtn_mc");
            game.click("PauseMenuBtn_mc");
            game.runUntil([&] { return game.screen() == "camp"; });
            game.takeSounds();
            // A failure here leaves only the lambda; the test goes on to its memory check.
            ASSERT_TRUE(camp.expired() && battle.expired());
        }
    };
    // Ten trips let whatever is loaded once settle. The next 200 may add less than 65,536 bytes,
    // so a leak of 328 bytes a trip is caught.
    travel(10);
    const std::size_t settled = heapBytes();
    travel(200);
    EXPECT_LT(heapBytes(), settled + 64 * 1024);
}

TEST(Script, AnswersEachLineAndTellsWhatTheGameShows) {
    GameDriver game;
    // Runs the lines, checks that each got one answer in valid JSON, and returns the last answer.
    const auto ask = [&](const std::string& lines) {
        std::istringstream commands(lines);
        std::stringstream answers;
        runScript(game, commands, answers);
        json last;
        int count = 0;
        for (std::string line; std::getline(answers, line); ++count) last = json::parse(line);
        EXPECT_EQ(count, std::ranges::count(lines, '\n'));
        return last;
    };
    // The byte 0xFF is not valid UTF-8, yet the answer must still parse. The last path fails
    // because /dev/null is no folder.
    for (const char* bad : {"\n", "dance\xFF\n", "move 1\n", "move 1 2 3\n", "frames -1\n", "frames 2.5\n",
                            "state now\n", "shot\n", "shot /dev/null/x.png\n"}) {
        EXPECT_TRUE(ask(bad).contains("error")) << bad;
    }
    EXPECT_EQ(ask("scene\n")[1]["key"], "MainMenuStart_mc");
    EXPECT_EQ(ask("move 360 432\n"), json::object());

    // A frame passes between press and release, so the button sees both. Only the answer to
    // "state" is returned.
    json state = ask("down\nframes 1\nup\nframes 22\nstate\n");
    EXPECT_EQ(state["screen"], "camp");
    EXPECT_EQ(state["sounds"], json({"menutheme", "click"}));
    EXPECT_EQ(state["record"], ProgressRecord().toList());

    state = ask("bot 200\nstate\n");
    EXPECT_EQ(state["battle"]["target"], 10);
    EXPECT_EQ(state["battle"]["hero"]["grenades"], 3);
    EXPECT_EQ(state["battle"]["enemies"][0]["kind"], "Zombie1");
}

}  // namespace
