/*
 * Checks that the bars and labels of the battle arrive at the true values, and how levels are
 * gained. Health, kills and experience are set directly in the battle, then frames are run, since
 * the shown numbers follow the real ones in steps.
 */
#include "battle/BattleTest.h"
#include "com/battle/enemies/Boss1.h"

namespace {

using HudTest = BattleTest;

TEST_F(HudTest, ShownValuesLandOnTheRealOnes) {
    save.maxhp = 350;
    start();
    // The count rises by 3 a frame, 116 * 3 = 348, and the last step stops at 350 instead of going
    // on to 351.
    run(116);
    EXPECT_THAT(labels(), ElementsAre("348 / 350", "3", "0"));
    run();
    EXPECT_THAT(labels(), Contains("350 / 350"));
    hero().hit(349);
    run(120);
    EXPECT_THAT(labels(), Contains("1 / 350"));

    save.curHat = 8;
    start();
    run(120);
    EXPECT_THAT(labels(), ElementsAre("350 / 350", "3", "0"));
    EXPECT_TRUE(shows("ArmorBar_mc") && !shows("Healthbar_mc"));
    // The 350 armour is used up and 1 comes off the health, so the display changes over to the
    // health bar.
    hero().hit(351);
    run();
    EXPECT_THAT(labels(), Contains("349 / 350"));
    EXPECT_TRUE(shows("Healthbar_mc") && !shows("ArmorBar_mc"));

    // Bars of less than a hundred move too.
    save = {};
    save.maxhp = save.maxexp = 50;
    save.curexp = 25;
    start();
    run(50);
    EXPECT_THAT(labels(), Contains("50 / 50"));
    EXPECT_EQ(find("Xpbar_mc").frame, 50);
}

TEST_F(HudTest, ABossBarLandsOnTheBosssHealth) {
    startAsDummy(5);
    game().zombikills = 20;
    run();
    ASSERT_TRUE(game().boss1);
    game().boss1->hit(3500 - 106);
    run(10);
    // Of 3500, 106 are left, which is 3.03 percent.
    EXPECT_EQ(find("Boss1Healthbar_mc").frame, 3);

    startAsDummy(10);
    game().zombikills = 24;
    run();
    kill(*game().zombiesArr.at(0));
    game().zombiesArr.at(1)->hit(4000);
    run();
    // Both bosses share one bar: 4000 of 2 * 8000 is a quarter.
    EXPECT_EQ(find("Boss2Healthbar_mc").frame, 25);
}

TEST_F(HudTest, LevelsTakeMoreAndMoreAndEndAt25) {
    start();
    std::vector<int> thresholds;
    for (int level = 1; level <= MAX_HERO_LEVEL; ++level) {
        thresholds.push_back(game().maxXP);
        hero().curHP = 1;
        // The surplus of 30 is dropped: after a level curXP is 0, and at the last level it stays
        // at the maximum.
        game().curXP = game().maxXP + 30;
        run();
        ASSERT_EQ(record().curlvl, level);
        EXPECT_EQ(game().curXP, level < MAX_HERO_LEVEL ? 0 : game().maxXP);
        EXPECT_EQ(hero().curHP, 100);
    }
    thresholds.resize(15);
    // Each value is the one before times 1.18, cut to a whole number: 139 * 1.18 = 164.02 gives
    // 164.
    EXPECT_THAT(thresholds,
                ElementsAre(100, 118, 139, 164, 193, 227, 267, 315, 371, 437, 515, 607, 716, 844, 995));
    EXPECT_EQ(findAll("HeroUpAnim_mc").size(), 25);

    game().curXP += 600;
    run(110);
    EXPECT_EQ(std::tie(record().curlvl, record().expoints), std::tuple(25, 36));
    EXPECT_EQ(find("Xpbar_mc").frame, 100);
    EXPECT_EQ(takeCountOf("zlevelup"), 25);
    EXPECT_THAT(takeAchievements(), ElementsAre("Levels"));
    EXPECT_FALSE(shows("HeroUpAnim_mc") || shows("LevelUpAnim_mc"));
}

}  // namespace
