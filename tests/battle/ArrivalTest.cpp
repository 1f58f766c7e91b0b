#include <fstream>

#include "battle/BattleTest.h"
#include "com/battle/DayTable.h"
#include "zelkor/ZelObject.h"

namespace {

/// From here the view keeps every zombie's entry point clear of the walls, so none is moved to the far side.
constexpr ZelPoint MID_YARD{760, 600};

/// "Zombie4" gives "4"; a boss gives nothing.
std::string zombieKind(const Enemy& enemy) {
    const std::string name = className(typeid(enemy));
    return name.starts_with("Zombie") ? name.substr(6) : "";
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

class ArrivalTest : public BattleTest, public testing::WithParamInterface<int> {
protected:
    /// Plays the day with a hero who stands still, and kills each zombie as it enters: a line for each, as
    /// in the fixture. Ends as the day's zombies are all in: when their kills fill the bar, or bring in the
    /// boss.
    std::vector<std::string> arrivalsOfDay(int day) {
        startAsDummy(day);
        hero().applyPosition(MID_YARD.x, MID_YARD.y);
        ZelG::camera->update();

        std::vector<std::string> lines;
        for (int frame = 1;; ++frame) {
            if (game().gamepause) {
                while (game().gamepause) click("PauseOk_mc");
                machine.movePointer(SCREEN_CENTER.x, SCREEN_CENTER.y);
            }
            run();
            for (const auto& enemy : game().zombiesArr) {
                if (enemy->deathBol) continue;
                const std::string kind = zombieKind(*enemy);
                if (kind.empty()) return lines;
                lines.push_back(std::to_string(day) + ' ' + std::to_string(frame) + ' ' +
                                edgeOf(*enemy, hero()) + kind);
                kill(*enemy);
            }
            if (game().isVictory) return lines;
        }
    }
};

TEST_P(ArrivalTest, EachZombieEntersOnItsFrameAtItsEdge) {
    const int day = GetParam();
    std::vector<std::string> expected = linesOf(std::ifstream(ARRIVALS));
    ASSERT_EQ(expected.size(), 826);
    std::erase_if(expected,
                  [&](const std::string& line) { return !line.starts_with(std::to_string(day) + ' '); });

    const std::vector<std::string> seen = arrivalsOfDay(day);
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

INSTANTIATE_TEST_SUITE_P(EveryDay, ArrivalTest, testing::Range(1, DAY_COUNT + 1),
                         [](const testing::TestParamInfo<int>& day) {
                             return "Day" + std::to_string(day.param);
                         });

}  // namespace
