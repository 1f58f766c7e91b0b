#include <fstream>

#include "battle/BattleTest.h"
#include "com/battle/DayTable.h"
#include "com/battle/pickups/SupplyPack.h"
#include "zelkor/ZelObject.h"

namespace {

/// From here the view keeps every zombie's entry point clear of the walls, so none is moved to the far side.
constexpr ZelPoint MID_YARD{760, 600};

/// "Zombie4" gives "4", as the day table writes it; a boss keeps its name.
std::string kindOf(const Enemy& enemy) {
    const std::string name = className(typeid(enemy));
    return name.starts_with("Zombie") ? name.substr(6) : name;
}

/// The edge of the hero's view beyond which the enemy stands, as the day table writes it.
char edgeOf(const Enemy& enemy, const Hero& hero) {
    const ZelPoint onScreen = hero.getScreenPosition();
    const ZelPoint view{hero.x - onScreen.x, hero.y - onScreen.y};
    const ZelPoint place = placeOf(enemy);
    if (place.y < view.y) return 'T';
    if (place.x > view.x + SCREEN_WIDTH) return 'R';
    if (place.y > view.y + SCREEN_HEIGHT) return 'B';
    if (place.x < view.x) return 'L';
    return '?';
}

std::vector<std::string> linesOf(std::istream&& text) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
    }
    return lines;
}

/// The whole day's zombies and bosses as they enter, one line for each, as in the fixture.
std::vector<std::string> expectedArrivals(int day) {
    std::vector<std::string> lines = linesOf(std::ifstream(ARRIVALS));
    EXPECT_EQ(lines.size(), 830);
    std::erase_if(lines,
                  [&](const std::string& line) { return !line.starts_with(std::to_string(day) + ' '); });
    return lines;
}

/// A day with a hero who stands still, in which each enemy is noted and killed as it enters.
class ArrivalTest : public BattleTest {
protected:
    void startDay(int day) {
        startAsDummy(day);
        hero().applyPosition(MID_YARD.x, MID_YARD.y);
        ZelG::camera->update();
    }

    /// Runs a frame, and counts it if the battle ran in it.
    void step() {
        const bool counts = !game().gamepause;
        run();
        frame += counts;
        for (const auto& enemy : game().zombiesArr) {
            if (enemy->deathBol) continue;
            seen.push_back(std::to_string(game().curDay) + ' ' + std::to_string(frame) + ' ' +
                           edgeOf(*enemy, hero()) + kindOf(*enemy));
            kill(*enemy);
        }
    }
    void stepUntil(const std::function<bool()>& condition) {
        for (int frames = 0; !condition(); ++frames) {
            ASSERT_LT(frames, 10'000);
            step();
        }
    }
    /// Clicks it in frames of `step`.
    void press(std::string_view key) {
        for (const PointerPose& pose : clickAt(find(key).center())) {
            machine.movePointer(pose.place.x, pose.place.y);
            setButton(pose.isDown);
            step();
        }
        machine.movePointer(SCREEN_CENTER.x, SCREEN_CENTER.y);
    }

    void expectSeen(const std::vector<std::string>& expected) {
        for (std::size_t i = 0, faults = 0; i < std::max(seen.size(), expected.size()) && faults < 10; ++i) {
            const std::string was = i < seen.size() ? seen[i] : "nothing";
            const std::string is = i < expected.size() ? expected[i] : "nothing";
            if (was != is) {
                ADD_FAILURE() << "arrival " << i + 1 << ": " << was << " instead of " << is;
                ++faults;
            }
        }
        EXPECT_EQ(seen.size(), expected.size());
    }

    int frame = 0;  ///< Of those in which the battle ran.
    std::vector<std::string> seen;
};

class EveryDay : public ArrivalTest, public testing::WithParamInterface<int> {};

TEST_P(EveryDay, EachZombieAndBossEntersOnItsFrameAtItsEdge) {
    const int day = GetParam();
    startDay(day);
    // Until the kills of all who came fill the bar.
    stepUntil([&] {
        if (game().isTip) press("PauseOk_mc");
        return game().isVictory;
    });
    expectSeen(expectedArrivals(day));
}

INSTANTIATE_TEST_SUITE_P(Days, EveryDay, testing::Range(1, DAY_COUNT + 1),
                         [](const testing::TestParamInfo<int>& day) {
                             return "Day" + std::to_string(day.param);
                         });

TEST_F(ArrivalTest, APauseWhileTheDayIsWonHoldsTheCountdownTheWavesAndTheSupplies) {
    save.herospeed = 0;  // The pointer's trips to the buttons do not move him.
    startDay(14);
    stepUntil([&] { return frame == 1300; });
    game().zombikills = game().zombiLeft;
    stepUntil([] { return game().isVictory; });
    // The first pack is due after the pause and before the victory.
    const int filled = frame;
    ASSERT_LT(filled + 20, 1501);
    stepUntil([&] { return frame == filled + 20; });

    press("Homebtn_mc");
    const std::size_t arrivals = seen.size();
    for (int i = 0; i < 300; ++i) step();
    EXPECT_EQ(seen.size(), arrivals);
    EXPECT_EQ(countIn<SupplyPack>(game().layer2), 0);
    press("PauseOk_mc");

    stepUntil([] { return countIn<SupplyPack>(game().layer2) == 1; });
    EXPECT_EQ(frame, 1501);
    stepUntil([] { return game().victoryGo; });
    EXPECT_EQ(frame, filled + 251);
    EXPECT_TRUE(shows("VictoryMenu_mc"));

    std::vector<std::string> expected = expectedArrivals(14);
    std::erase_if(expected,
                  [&](const std::string& line) { return std::stoi(line.substr(line.find(' '))) >= frame; });
    expectSeen(expected);
}

}  // namespace
