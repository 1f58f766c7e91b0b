/*
 * Checks the table of days and its notation, then plays whole days frame by frame, from the
 * tutorial to victory, defeat or a departure through the pause. Most battle tests fill `save`
 * first and then call a start method, which copies it into the record; a change to `save` after
 * that has no effect on the battle under way. Tests that come in through the camp write to the
 * record directly. The numbers compared with runUntil() are frame counts, so a change in the
 * game's timing shows up here.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "battle/BattleTest.h"
#include "com/battle/DayReader.h"
#include "com/battle/DayTable.h"
#include "com/battle/enemies/Boss1.h"
#include "com/battle/enemies/zombies.h"
#include "com/battle/pickups/SupplyPack.h"
#include "com/battle/projectiles/Bullet1.h"
#include "com/progress/Quests.h"
#include "lib/musicEnv.h"
#include "platform/Files.h"

namespace {

class DayTest : public BattleTest {
protected:
    // The tutorial shows two tips one after the other, and the same button closes each.
    void skipTutorial() {
        runUntil([] { return game().isTip; });
        click("PauseOk_mc");
        click("PauseOk_mc");
    }

    /// Presses the button, and checks that the camp comes and nothing of the battle is left.
    void leaveBy(std::string_view button) {
        // Weak pointers, gathered before the click, do not keep the battle alive themselves; once
        // the camp is there, each must have expired, or something still holds on to a part of the
        // old battle.
        std::vector<std::weak_ptr<const void>> battle{game().hero, game().layer2, ZelG::camera};
        battle.insert(battle.end(), game().zombiesArr.begin(), game().zombiesArr.end());
        click(button);
        EXPECT_EQ(runUntil([this] { return screen() == "camp"; }), 21);
        EXPECT_EQ(musicEnv::curMusName, "menutheme");
        EXPECT_EQ(GameState::getInstance(), nullptr);
        EXPECT_EQ(ZelBox2DManager::find(), nullptr);
        for (const auto& part : battle) EXPECT_TRUE(part.expired());
    }

    // The condition is tested before the killing, so whatever fulfils it, such as a boss who
    // brings up his bar, is still unharmed when this returns.
    void slayUntil(const std::function<bool()>& condition) {
        runUntil([&] {
            if (condition()) return true;
            for (const auto& enemy : game().zombiesArr) kill(*enemy);
            return false;
        });
    }
};

TEST(DayTableTest, EachTargetIsTheDaysZombiesAndBosses) {
    for (int day = 1; day <= DAY_COUNT; ++day) {
        const DayPlan plan = planOfDay(day).value();
        // Bosses are not among the entries: day 10 has two, the other multiples of five have one,
        // and the rest none.
        const int bosses = day == 10 ? 2 : day % 5 == 0;
        EXPECT_EQ(std::ssize(plan.entries) + bosses, plan.target) << "day " << day;
    }

    const std::vector<WaveEntry> parade = planOfDay(14).value().entries;
    for (int i = 0; i < 128; ++i) {
        const bool pauses = std::ranges::count(std::array{19, 30, 44, 60, 72, 87, 102}, i + 1);
        // The edge changes after every 8 entries and the kind with each. For i = 18 this gives
        // edge 18 / 8 % 4 + 1 = 3 and kind 18 % 8 + 1 = 3, and as entry 19 is in the list, a last
        // value of 100.
        const WaveEntry expected{static_cast<Edge>(i / 8 % 4 + 1), i % 8 + 1, 1, pauses ? 100.0 : 10.0};
        EXPECT_EQ(parade.at(i), expected) << "entry " << i;
    }
}

TEST(DayTableTest, ItsNotationIsReadWhileTheProgramIsBuiltAndAMistakeIsRefused) {
    // The group taken twice gives 4 entries, the range B7-8 gives 2 and L8 gives 1, hence 7. The
    // target is the 9 passed in, not a count of the entries.
    constexpr FixedDayPlan plan = readDay(9, "5: [T1 R2] x2 B7-8; 0: L8");
    static_assert(plan.size == 7 && plan.target == 9);
    // Only the first `size` elements of the plan's array belong to it.
    const std::vector<WaveEntry> entries(plan.entries.begin(), plan.entries.begin() + plan.size);
    EXPECT_THAT(entries, ElementsAre(WaveEntry{Edge::TOP, 1, 1, 5}, WaveEntry{Edge::RIGHT, 2, 1, 5},
                                     WaveEntry{Edge::TOP, 1, 1, 5}, WaveEntry{Edge::RIGHT, 2, 1, 5},
                                     WaveEntry{Edge::BOTTOM, 7, 1, 5}, WaveEntry{Edge::BOTTOM, 8, 1, 5},
                                     WaveEntry{Edge::LEFT, 8, 1, 0}));

    // Each text breaks the notation in one place: `12O` ends in a letter, `T3-1` runs backwards,
    // `x0` repeats nothing, and others leave a bracket or a semicolon dangling. These are read at
    // run time, where the exception can be caught.
    for (const char* wrong :
         {"120: X1", "120: t1", "120: T9", "120: T0", "120: T3-1", "120: T", "12O: T1", "-5: T1", "120 T1",
          "120: T1 x", "120: T1 x0", "120: [T1 R1", "120: T1;", "120: T1]"}) {
        EXPECT_THROW(readDay(1, wrong), std::invalid_argument) << wrong;
    }
}

TEST_F(DayTest, AnEntryOfSeveralReleasesThemOneByOne) {
    startAsDummy();
    EnemyWave wave;
    wave.addEnemy({Edge::TOP, 2, 3, 10});
    wave.addEnemy({Edge::TOP, 9, 1, 0});
    wave.addEnemy({Edge::TOP, 1, 1, 0});

    std::vector<int> releases;
    for (int frame = 1; frame <= 54; ++frame) {
        wave.startWave();
        wave.update(0.06);
        // Growing the list writes this frame's number for each newcomer and leaves the earlier
        // numbers alone. That works because nobody is killed here, so the array of enemies never
        // shrinks.
        releases.resize(game().zombiesArr.size(), frame);
    }
    // The gap from 1 to 18 is 17 updates of 0.06, or 1.02 in all. Five enemies are asked for, but
    // only four come within the 54 frames.
    EXPECT_THAT(releases, ElementsAre(1, 18, 35, 53));
}

TEST_F(DayTest, TheFirstDayLeadsFromTheTutorialToVictory) {
    run();
    enterCamp();
    record().gunpower[1] = 40;
    enterBattle();
    EXPECT_EQ(musicEnv::curMusName, "gametheme");
    // Back onto the hero, who would otherwise walk towards the place of the last click.
    machine.movePointer(SCREEN_CENTER.x, SCREEN_CENTER.y);
    EXPECT_EQ(runUntil([this] { return !shows("ChangeLevel_mc"); }), 21);
    EXPECT_EQ(runUntil([this] { return shows("TipBack_mc"); }), 30);

    run(100);
    click("PauseOk_mc");
    EXPECT_TRUE(shows("Tip2Back_mc") && shows("Tip2Animb_mc") && shows("Day1Anim_mc"));
    click("PauseOk_mc");
    machine.movePointer(SCREEN_CENTER.x, SCREEN_CENTER.y);
    for (const int wait : {1, 201, 201, 201, 417}) {
        const auto known = game().zombiesArr;
        // Newcomers are told by identity, not by a growing count, because the hero shoots others
        // meanwhile and the count may stay the same or fall.
        const auto isNew = [&](const auto& enemy) { return std::ranges::count(known, enemy) == 0; };
        EXPECT_EQ(runUntil([&] { return std::ranges::any_of(game().zombiesArr, isNew); }), wait);
    }
    EXPECT_FALSE(shows("Day1Anim_mc"));

    runUntil([] { return game().isVictory; });
    EXPECT_EQ(game().zombikills, 10);
    EXPECT_EQ(runUntil([this] { return shows("VictoryMenu_mc"); }), 251);
    EXPECT_THAT(takeAchievements(), ElementsAre("Killer 10"));
    EXPECT_EQ(runUntil([this] { return find("BackMenuBtn_mc").alpha == 1; }), 59);

    // Read now, because the game state is destroyed by the time the camp is open.
    const int experience = game().curXP;
    leaveBy("BackMenuBtn_mc");
    EXPECT_EQ(std::tie(record().curDay, record().completeDays, record().curlvl), std::tuple(2, 1, 1));
    EXPECT_EQ(std::tie(record().curexp, record().maxexp), std::tuple(experience, 118));
}

TEST_F(DayTest, TheFirstDayIsLostByAHeroWhoDoesNoHarm) {
    save.gunpower[1] = 0;
    start(1);
    skipTutorial();
    machine.movePointer(SCREEN_CENTER.x, SCREEN_CENTER.y);
    runUntil([] { return hero().deathBol; });
    runUntil([] { return hero().isOnLastFrame(); });
    EXPECT_EQ(runUntil([this] { return shows("DefeatMenu_mc"); }), 70 + 20 + 1);

    leaveBy("BackMenuBtn_mc");
    EXPECT_EQ(std::tie(record().curDay, record().completeDays), std::tuple(1, 0));
}

TEST_F(DayTest, ADeathThatFadesBeforeTheVictoryLosesTheDay) {
    // The victory comes 251 frames after the bar is full. A death after 100 of them has 151 left
    // to play out and loses the day; one after 200 has only 51, and the victory comes first.
    for (const auto& [framesBeforeDeath, isWon] : {std::pair{100, false}, {200, true}}) {
        start();
        // Kills level with the target win the day without any enemy; several tests below use this
        // too.
        game().zombiLeft = game().zombikills = 1;
        runUntil([] { return game().isVictory; });
        run(framesBeforeDeath);
        kill(hero());
        runUntil([] { return game().victoryGo; });
        EXPECT_EQ(shows("VictoryMenu_mc"), isWon);
        EXPECT_EQ(record().completeDays, isWon);
    }
}

TEST_F(DayTest, ADayWonAgainAfterTheLastCountsForNothingMore) {
    save.curDay = save.completeDays = DAY_COUNT;
    // With the quests marked as done beforehand, the check for no achievements shows that winning
    // again grants nothing.
    for (const int quest : {quests::BRONZE, quests::SILVER, quests::GOLD}) save.quest[quest] = true;
    start();
    game().zombiLeft = game().zombikills = 1;
    runUntil([] { return game().victoryGo; });
    EXPECT_TRUE(shows("VictoryMenu_mc"));
    EXPECT_EQ(std::tie(record().completeDays, record().curDay), std::tuple(DAY_COUNT, DAY_COUNT));
    EXPECT_THAT(takeAchievements(), IsEmpty());
}

TEST_F(DayTest, TheCampSavesTheResultsOfTheDayAsItOpens) {
    run();
    enterCamp();
    record().curDay = 2;
    record().completeDays = 1;
    record().magneto = 10'000;
    enterBattle();
    machine.movePointer(SCREEN_CENTER.x, SCREEN_CENTER.y);
    slayUntil([] { return game().victoryGo; });
    const int experience = game().curXP;
    runUntil([this] { return find("BackMenuBtn_mc").alpha == 1; });
    leaveBy("BackMenuBtn_mc");

    ProgressRecord stored;
    // A missing file is read as an empty object, so the failure shows in the test and not as a
    // read of an empty optional.
    const auto file = platform::readFile(machine.dataFolder() / "gravenfalllocal1.json");
    stored.fromList(nlohmann::json::parse(file.value_or("{}"))["cookie"]["key__saves"]);
    EXPECT_EQ(stored.toList(), record().toList());
    EXPECT_EQ(std::tie(stored.zombiekills, stored.completeDays, stored.curDay, stored.curexp),
              std::tuple(16, 2, 3, experience));
    // This is a lower bound, not the exact sum: 16 * 4 / 2 = 32 times `coinInc`.
    EXPECT_GT(stored.coins, 16 * 4 * record().coinInc / 2) << "the coins of the day are in";
    EXPECT_EQ(stored.collectedCoins, stored.coins);
}

TEST_F(DayTest, TheHomeButtonDoesNothingAsTheTutorialOpens) {
    start(1);
    // The click starts just before the first tip is due, so that the tip opens while the click is
    // under way; the assertion below stops the test if that timing no longer holds.
    run(48);
    click("Homebtn_mc");
    ASSERT_TRUE(game().isTip);
    EXPECT_FALSE(shows("PauseBack_mc"));
    EXPECT_THAT(takeSounds(), IsEmpty());

    skipTutorial();
    EXPECT_FALSE(game().gamepause);
}

TEST_F(DayTest, ThePauseHoldsTheBattleAndCostsNoGrenade) {
    start();
    const auto zombie = bringIn<Zombie7>({200, 0});
    run(30);
    click("Homebtn_mc");
    const ZelPoint place = placeOf(*zombie);
    takeSounds();

    const auto switches = findAll("OnOffPause_mc");
    click(switches.at(0).center());
    click(switches.at(1).center());
    run(30);
    EXPECT_FALSE(record().soundBol || record().musicBol);
    EXPECT_EQ(find("OnOffPause_mc").frame, 11);
    click(switches.at(0).center());
    // Three clicks on the switches leave one sound: the first turns the sound off, the second
    // falls while it is off, and only the third, which turns it on again, is heard.
    EXPECT_THAT(takeSounds(), ElementsAre("click"));

    click("PauseOk_mc");
    run();
    // The zombie comes from the right, so its x falls, by 2 * 30 / 65 or about 0.92 pixels in one
    // frame.
    EXPECT_NEAR(place.x - zombie->x, 2 * PIXELS_PER_SPEED, 0.01) << "one step, after all that time";
    EXPECT_EQ(hero().grenadeCount, 3);

    click("Homebtn_mc");
    EXPECT_EQ(findAll("OnOffPause_mc").at(0).frame, 23);
    EXPECT_EQ(findAll("OnOffPause_mc").at(1).frame, 11);
}

TEST_F(DayTest, LeavingFromThePauseKeepsTheExperienceButNotTheVictory) {
    start();
    // Gives leaveBy() an enemy whose release it can check.
    bringIn<Zombie7>({200, 0});
    game().zombiLeft = game().zombikills = 1;
    game().curXP = 42;
    runUntil([] { return game().isVictory; });
    click("Homebtn_mc");
    // Longer than the 251 frames to a victory, which would have come by now if the pause did not
    // hold it back.
    run(300);

    leaveBy("PauseMenuBtn_mc");
    EXPECT_EQ(std::tie(record().curexp, record().curDay), std::tuple(42, 1));
}

TEST_F(DayTest, EachBossDayIsWonWithItsQuests) {
    const struct {
        int day, zombies;
        const char* bar;
        int framesToFill;
        std::vector<std::string> achievements;
    } days[] = {
        {5, 20, "Boss1Healthbar_mc", 100, {"Boss 1", "Bronze"}},
        {10, 24, "Boss2Healthbar_mc", 1, {"Boss 2", "Bronze", "Silver"}},
        {15, 42, "Boss3Health_mc", 200, {"Boss 3", "Bronze", "Silver", "Gold"}},
    };
    for (const auto& [day, zombies, bar, framesToFill, achievements] : days) {
        SCOPED_TRACE(bar);
        save.curDay = day;
        save.completeDays = day - 1;
        startAsDummy(day);
        slayUntil([this, bar = bar] { return shows(bar); });
        EXPECT_EQ(game().zombikills, zombies);
        EXPECT_FALSE(shows("ZombiProgress_mc"));
        // The frame in which the bar appeared counts as well, hence the 1: a bar that is full at
        // once gives 1 + 0.
        EXPECT_EQ(1 + runUntil([this, bar = bar] { return find(bar).frame == 100; }), framesToFill);
        EXPECT_FALSE(game().isVictory);

        // Drops what the zombies' deaths earned, so that only the achievements of the bosses and
        // quests are compared.
        takeAchievements();
        slayUntil([] { return game().zombiesArr.empty(); });
        // The HUD and the shots go on asking after bosses who are destroyed.
        const auto bullet = game().layer3->spawn<Bullet1>(placeOf(hero()), 0);
        runUntil([] { return game().victoryGo; });
        EXPECT_FALSE(bullet->exists);
        EXPECT_THAT(takeAchievements(), ElementsAreArray(achievements));
        // Only zombies are counted here, not the bosses, and each round starts afresh from `save`.
        EXPECT_EQ(record().zombiekills, zombies);
        EXPECT_EQ(std::tie(record().completeDays, record().curDay), std::tuple(day, std::min(day + 1, 15)));

        run(300);
        EXPECT_FALSE(shows("Quest2Anim_mc")) << "a won day's banner runs its course under the overlay";
    }
}

TEST_F(DayTest, APackComesEvery1501FramesAndEachKindComes) {
    startAsDummy();
    // Holding the packs keeps their addresses in use, so a new pack cannot get the address of one
    // that is gone and be taken for it.
    std::vector<std::shared_ptr<const SupplyPack>> packs;
    // What came in the last frame, if anything did. One that lands by the hero is gone in the next.
    const auto newKind = [&]() -> std::string {
        for (const auto& pack : allIn<SupplyPack>(game().layer2)) {
            if (std::ranges::count(packs, pack) == 0) {
                packs.push_back(pack);
                return className(typeid(*pack));
            }
        }
        return "";
    };
    std::set<std::string> kinds;
    // The kind of a pack is not fixed in advance, so the loop goes on until all three have come,
    // but gives up after 20 packs.
    while (kinds.size() < 3 && packs.size() < 20) {
        std::string kind;
        EXPECT_EQ(runUntil([&] { return !(kind = newKind()).empty(); }), 1501);
        kinds.insert(kind);
    }
    // A set is sorted, so the names come in alphabetical order, whatever order the packs came in.
    EXPECT_THAT(kinds, ElementsAre("AmmoPack", "ArmorPack", "HealthPack"))
        << "in " << packs.size() << " packs";
}

TEST_F(DayTest, TheMostExtremeSavesPlayToAnEnd) {
    for (const double value : {0.0, 1e12}) {
        SCOPED_TRACE(value);
        save.fromList(std::vector(111, value));
        // These fields are set after fromList(), which would overwrite them.
        save.gunspeed[save.curGun] = 0;
        save.curlvl = 20;
        save.curexp = 1'000'000'000;
        start(15);
        // The pointer moves in each frame to lead the hero about, and the limit of 5000 frames
        // turns a battle that never ends into a failure.
        for (int frame = 0; !game().victoryGo; ++frame) {
            ASSERT_LT(frame, 5000);
            const ZelPoint pointer = SCREEN_CENTER + along(frame, 200);
            machine.movePointer(pointer.x, pointer.y);
            run();
            ASSERT_TRUE(ZelRect(80, 70, 1360, 980).intersectsPoint(placeOf(hero())))
                << "he has left the yard";
        }
        // The hero with nothing loses and the one with huge values wins, so both endings are
        // covered.
        EXPECT_EQ(game().isFail, value == 0);
        EXPECT_GT(record().curlvl, 20);
        // A sum that overflowed into the negative would fall below the coins he began with.
        EXPECT_GE(record().coins, save.coins);
    }
}

}  // namespace
