/*
 * Checks coins and supply packs from landing to their effect on the hero. Things are dropped at an
 * offset from him, just inside or just outside the distance at which he takes them, and the
 * record, the labels and the layers then tell what was taken.
 */
#include "battle/BattleTest.h"
#include "com/battle/Yard.h"
#include "com/battle/pickups/SingleCoin.h"
#include "com/battle/pickups/packs.h"

namespace {

class PickupTest : public BattleTest {
protected:
    template <class Pack>
    static std::shared_ptr<Pack> dropAt(ZelPoint offset) {
        // A new pack picks a place of its own, so reset moves it to where the test wants it.
        const auto pack = game().layer2->spawn<Pack>();
        pack->reset(hero().x + offset.x, hero().y + offset.y);
        return pack;
    }
};

TEST_F(PickupTest, ACoinLandsAndFliesToAHeroWithinTheMagnetsReach) {
    save.collectedCoins = 2988;
    start();
    const auto near = game().layer3->spawn<SingleCoin>(placeOf(hero()) + ZelPoint{99, 0}, 5);
    game().layer3->spawn<SingleCoin>(placeOf(hero()) + ZelPoint{101, 0}, 1);

    runUntil([&] { return game().layer22->contains(*near); });
    // The coin changes layers on landing, and only from then on does the magnet draw it in.
    EXPECT_EQ(runUntil([] { return record().coins > 0; }), 1 + 25);
    EXPECT_THAT(labels(), Contains("12"));
    EXPECT_THAT(takeAchievements(), ElementsAre("Coins"));
    run(60);
    // The coin at 101 pixels still lies there, while the one at 99 is gone.
    EXPECT_EQ(countIn<SingleCoin>(game().layer22), 1);
    EXPECT_EQ(takeCountOf("coin"), 1);
}

TEST_F(PickupTest, PacksGiveTheirLoadsUpToTheCaps) {
    save.collectedBoxes = 17;
    start();
    hero().hit(40);
    dropAt<AmmoPack>({61, 0});

    // Health goes from 60 to 90 and then stops at 100 instead of 120, and armour stops at 100 too.
    // Grenades keep rising through all three rounds.
    for (const auto& [health, armour, grenades] : {std::tuple{90, 50, 4}, {100, 100, 5}, {100, 100, 6}}) {
        dropAt<HealthPack>({59, 0});
        dropAt<ArmorPack>({0, 59});
        dropAt<AmmoPack>({0, 0});
        run();
        EXPECT_THAT(labels(), Contains(std::to_string(grenades)));
        run();
        EXPECT_EQ(std::tie(hero().curHP, game().curAR), std::tie(health, armour));
    }
    EXPECT_EQ(record().collectedBoxes, 17 + 9);
    EXPECT_THAT(takeAchievements(), ElementsAre("Boxes"));
    // The first pack, at 61 pixels, is still there; those at 59 were taken.
    EXPECT_EQ(countIn<SupplyPack>(game().layer2), 1);
}

TEST_F(PickupTest, APackLandsClearOfTheCarAndIsPointedAtWhileOutOfView) {
    start();
    const auto pack = dropAt<HealthPack>({500, 0});
    run(3);
    EXPECT_NEAR(distance(find("HealthHelp2_mc").center(), {690, 240}), 0, 2);
    EXPECT_GT(find("ArmorHelp_mc").center().x, 690);
    pack->reset(hero().x + 200, hero().y);
    run();
    EXPECT_FALSE(shows("ArmorHelp_mc"));

    // Each pack chooses its own place, so many are needed to show that none ends up on an
    // obstacle.
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(game().yard->isCluttered(placeOf(*game().layer2->spawn<AmmoPack>())));
    }
}

}  // namespace
