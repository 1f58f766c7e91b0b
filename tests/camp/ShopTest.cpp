/*
 * Spends coins and points in the camp's shop through its screen, and compares the whole record
 * with what the purchases should leave. The helpers build on each other: allWares gives a buying
 * order, takeEverything claims and buys along it, and lookAround describes the four tabs, so that
 * a visit to the menu can be shown to change nothing. Broad tests empty the shop from a rich or a
 * contradictory record; narrow ones follow a single stat, gun or hat, and the last checks the
 * steps against tables of prices and values.
 */
#include <nlohmann/json.hpp>

#include <random>

#include "camp/Camp.h"
#include "com/progress/Quests.h"
#include "com/progress/Rewards.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The order matters to the buyer: a lower gun or hat comes before the one it opens, and a gun
// before its upgrades. Bonus wares are listed as well, so callers must ask canBuy first.
std::vector<Ware> allWares() {
    std::vector<Ware> wares;
    for (int stat = 1; stat <= STAT_COUNT; ++stat) wares.push_back({Ware::STAT_STEP, stat});
    for (int gun = 1; gun <= GUN_COUNT; ++gun)
        wares.insert(wares.end(), {{Ware::GUN, gun}, {Ware::GUN_STEP, gun}});
    for (int hat = 1; hat <= HAT_COUNT; ++hat) wares.push_back({Ware::HAT, hat});
    return wares;
}

/// Claims and buys all that the record allows; the hand throws where the screen does not offer it.
void takeEverything(Camp& camp) {
    // Buying can complete a quest, such as the one for all hats, after the claims of its round
    // have passed. The second round collects those rewards.
    for (int round = 0; round < 2; ++round) {
        for (int quest = 1; quest <= QUEST_COUNT; ++quest) {
            if (canClaim(camp.record(), quest)) camp.claim(quest);
        }
        for (const Ware ware : allWares()) {
            // canBuy is asked again before each purchase, as balance, price and ownership change
            // with it. A gun or hat drops out after one purchase, a stat or an upgrade after at
            // most six.
            for (int step = 0; step < UPGRADE_STEP_COUNT && canBuy(camp.record(), ware); ++step)
                camp.buy(ware);
        }
    }
}

/// All four tabs, with their lists at the top, once everything has come to rest.
std::vector<Words> lookAround(Camp& camp) {
    std::vector<Words> tabs;
    // A new gift covers the screen until frame 192 after its claim, so 200 frames outlast it.
    camp.run(200);
    for (const auto tab : {Camp::GUNS, Camp::HATS, Camp::QUESTS, Camp::HERO}) {
        camp.open(tab);
        if (tab != Camp::HERO) camp.dragThumb(0);
        camp.machine.movePointer(0, 0);
        camp.run();
        std::vector<SceneItem> items = camp.scene();
        for (SceneItem& item : items) {
            // These items keep animating, so their frame depends on when one looks. With the frame
            // set to 0, only the rest of their description counts in a comparison.
            const bool loops = item.box.x < 200 || item.key == "UpgNewQuestTip_mc";
            if (loops) item.frame = 0;
        }
        tabs.push_back(Camp::describe(items));
    }
    return tabs;
}

// The first description must be taken before leaving. A difference afterwards points to something
// the screen showed but the record does not hold, or to a record altered by the visit.
void expectTheSameCampAfterAVisitToTheMenu(Camp& camp) {
    const std::vector<Words> before = lookAround(camp);
    camp.click("UpgMenu_btn");
    camp.runUntil([&] { return camp.screen() == "menu"; });
    camp.enterCamp();
    EXPECT_EQ(lookAround(camp), before);
}

TEST(Shop, ARichPlayerGetsEverythingForExactlyItsPrice) {
    const ProgressRecord save = saveWith([](ProgressRecord& r) {
        r.coins = 100'000;
        r.expoints = 40;
        // Quests 4, 12 and 15 are left open, for the coins, guns and hats gathered on the way to
        // complete them.
        for (const int quest : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14}) r.quest[quest] = true;
    });
    Camp camp(save);
    takeEverything(camp);

    ProgressRecord expected = save;
    // The balance comes to 43,850, as the counter shows below. The guns are 500 + 1,500 + 3,000 +
    // 5,000, because gun 6 is a gift.
    expected.coins = 100'000 + 15'300 - 10'000 - 53'550 - 7'900;  // Rewards, guns, upgrades, hats.
    expected.collectedCoins = 15'300 - 500;
    expected.expoints = 4;
    expected.curQuests = 15;
    expected.quest.items.fill(true);
    expected.questb.items.fill(true);
    expected.can3new = expected.can8new = expected.can11new = false;
    // States start at 1, so six steps end at 7.
    expected.herostat.items.fill(7);
    expected.maxhp = 400;
    expected.grenadeDmg = 160;
    expected.herospeed = 8;
    expected.healthInc = 120;
    expected.armorInc = 200;
    expected.grenadeInc = 7;
    expected.coinInc = 12;
    expected.magneto = 280;
    expected.gunOpen.items.fill(true);
    expected.gunstate.items.fill(7);
    expected.gunpower = {{22, 35, 43, 34, 90, 160}};
    expected.gunspeed = {{30, 40, 15, 13, 4, 12}};
    expected.collectedGuns = 6;
    // The gun bought last is in hand. Gun 6 came earlier, with the claims, so it does not stay
    // there.
    expected.curGun = 5;
    expected.hatOpen.items.fill(true);
    expected.hatbuy.items.fill(true);
    expected.collectedHats = 7;
    // The hat bought last is hat 6, and curHat holds the number plus one.
    expected.curHat = 7;
    EXPECT_EQ(camp.record().toList(), expected.toList());
    EXPECT_THAT(camp.takeAchievements(), ElementsAre("Coins", "Guns", "Hats"));
    EXPECT_THAT(camp.counters(), ElementsAre("4", "43850", "0", "600", "300"));

    expectTheSameCampAfterAVisitToTheMenu(camp);
    EXPECT_EQ(camp.record().toList(), expected.toList());
    for (const char* key : {"UpgHeroBuy_mc", "UpgNewQuestTip_mc"}) EXPECT_FALSE(camp.shows(key)) << key;
}

TEST(Shop, OneShortBuysNothingAndTheExactPriceIsEnough) {
    // One camp goes through the whole list, so the order counts: a gun or hat must be opened by
    // the one before it, and the two prices of GUN_STEP 1 are its first and second steps.
    const std::pair<Ware, int> prices[] = {
        {{Ware::STAT_STEP, 1}, 1}, {{Ware::GUN_STEP, 1}, 50}, {{Ware::GUN_STEP, 1}, 100},
        {{Ware::GUN, 2}, 500},     {{Ware::GUN, 3}, 1500},    {{Ware::GUN_STEP, 3}, 200},
        {{Ware::GUN, 4}, 3000},    {{Ware::GUN, 5}, 5000},    {{Ware::HAT, 1}, 200},
        {{Ware::HAT, 2}, 500},     {{Ware::HAT, 3}, 1200},    {{Ware::HAT, 5}, 2000},
        {{Ware::HAT, 6}, 4000},
    };
    Camp camp;
    for (const auto& [ware, price] : prices) {
        SCOPED_TRACE(price);
        const bool takesPoints = ware.kind == Ware::STAT_STEP;
        // A reference into the live record: writing to it sets the player's purse, and reading it
        // after a purchase gives what is left.
        int& balance = takesPoints ? camp.record().expoints : camp.record().coins;
        balance = price - 1;
        const ProgressRecord before = camp.record();
        camp.buy(ware);
        EXPECT_EQ(camp.record().toList(), before.toList());
        EXPECT_THAT(camp.takeSounds(), testing::Each("click"));
        EXPECT_EQ(camp.find(takesPoints ? "UpgXpCount_mc" : "UpgCoinCount_mc").frame, 2);

        balance = price;
        camp.buy(ware);
        EXPECT_EQ(balance, 0);
        EXPECT_THAT(camp.takeSounds(), ElementsAre("click", "cash"));
    }
}

TEST(Shop, AStatShowsItsTipItsCostAndItsNewestBlockUntilItIsFull) {
    Camp camp(saveWith([](ProgressRecord& r) { r.expoints = 7; }));
    camp.click("UpgStat3Icon_mc");
    EXPECT_TRUE(camp.shows("UpgStat3Tip_mc"));

    const double middle = camp.find("UpgHeroBlocks_mc").center().x;
    // Six blocks, 14 apart, are centred on the bar: the first lies at -2.5 * 14 = -35 and the last
    // at 35. The cost disappears with the sixth.
    for (const int offset : {-35, -21, -7, 7, 21, 35}) {
        camp.buy({Ware::STAT_STEP, 1});
        EXPECT_NEAR(camp.find("UpgHeroBlocksNew_mc").center().x, middle + offset, 1);
        EXPECT_EQ(camp.shows("UpgCost1_mc"), offset < 35);
    }
    camp.run(20);
    EXPECT_FALSE(camp.shows("UpgStat3Tip_mc") || camp.shows("UpgHeroBlocksNew_mc"));

    camp.click("UpgHeroBuy2Btn_mc");
    EXPECT_THAT(camp.counters(), ElementsAre("1", "0", "0", "400", "0"));
}

TEST(Shop, AGunBoughtGoesInHandAndOpensTheNextRow) {
    Camp camp(saveWith([](ProgressRecord& r) { r.coins = 600; }));
    EXPECT_THAT(camp.row(Camp::GUNS, 2),
                ElementsAre("UpgGun2Bar_mc", "UpgGunsBuyBtn_mc", "500", "UpgGun2SelectClosed_mc"));
    EXPECT_THAT(camp.row(Camp::GUNS, 3), ElementsAre("UpgGun3BarClosed_mc", "UpgGun3SelectClosed_mc"));
    EXPECT_THAT(camp.row(Camp::GUNS, 6),
                ElementsAre("UpgGun3BarClosed_mc@15", "UpgBonusBtn_mc", "bonus", "UpgGun6SelectClosed_mc"));

    camp.buy({Ware::GUN, 2});
    EXPECT_TRUE(camp.shows("UpgGun4_mc"));
    // The row's opening ends at 15, which must not be reached right after the purchase; the run of
    // 20 frames further down lets it finish.
    EXPECT_THAT(camp.row(Camp::GUNS, 3), testing::Not(Contains("UpgGun3BarClosed_mc@15"))) << "still opening";
    camp.buy({Ware::GUN_STEP, 2});
    camp.selectGun(1);
    camp.run(20);
    EXPECT_THAT(camp.row(Camp::GUNS, 2), ElementsAre("UpgGun2Bar_mc", "UpgGunsUpgBtn_mc", "200",
                                                     "UpgGun2SelectBtn_mc", "UpgGunsBlocks_mc@2"));
    EXPECT_THAT(camp.row(Camp::GUNS, 3), IsSupersetOf({"UpgGun3BarClosed_mc@15", "1500"}));
    EXPECT_EQ(camp.record().curGun, 1);
    EXPECT_EQ(camp.record().gunpower[2], 23);
    EXPECT_EQ(camp.record().gunspeed[2], 75);
    EXPECT_EQ(camp.find("UpgGun2_mc").frame, camp.find("UpgHat0_mc").frame);
    expectTheSameCampAfterAVisitToTheMenu(camp);
}

TEST(Shop, TheHatsFormAChainAndTheOneWornSetsHealthAndArmour) {
    Camp camp(saveWith([](ProgressRecord& r) {
        r.coins = 1900;
        grant(r, {Ware::HAT, 4});
    }));
    EXPECT_THAT(camp.counters(), ElementsAre("0", "1900", "0", "200", "200"));
    // Owning bonus hat 4 does not open the chain: hat 2 waits for hat 1.
    EXPECT_THAT(camp.row(Camp::HATS, 2), ElementsAre("UpgHat2Bar_mc", "UpgHat2SelectClosed_mc"));

    for (const int hat : {1, 2, 3}) camp.buy({Ware::HAT, hat});
    // A purchase puts the new hat on, so hat 3 replaces hat 4 and health falls from 200 to 100.
    EXPECT_THAT(camp.counters(), ElementsAre("0", "0", "0", "100", "150"));
    EXPECT_THAT(camp.row(Camp::HATS, 4),
                ElementsAre("UpgHat4Bar_mc@15", "UpgGunsMaxBtn_mc", "UpgHat4SelectBtn_mc"));
    // Hat 3 opens hat 5, since hat 4 is a gift and no link of the chain.
    EXPECT_THAT(camp.row(Camp::HATS, 5), Contains("2000"));
    EXPECT_THAT(camp.row(Camp::HATS, 6), ElementsAre("UpgHat6Bar_mc", "UpgHat6SelectClosed_mc"));

    camp.selectHat(4);
    EXPECT_THAT(camp.counters(), ElementsAre("0", "0", "0", "200", "200"));
    EXPECT_TRUE(camp.shows("UpgHat5_mc") && camp.shows("UpgHat4Select_mc") &&
                camp.shows("UpgHat3SelectBtn_mc"));
    EXPECT_EQ(camp.record().collectedHats, 4);
    expectTheSameCampAfterAVisitToTheMenu(camp);
}

TEST(Shop, ASaveThatContradictsItselfCanStillBeSpent) {
    std::mt19937 chance(7);
    for (int attempt = 0; attempt < 4; ++attempt) {
        SCOPED_TRACE(attempt);
        // Loading brings each slot to its least or its most.
        nlohmann::json list = ProgressRecord().toList();
        // Attempt 0 sets all slots to the most, without drawing a number; the others toss a coin
        // for each slot.
        for (auto& slot : list) slot = attempt == 0 || chance() % 2 ? 1e12 : 0;
        ProgressRecord save;
        save.fromList(list);
        // Set after loading, so that the purse cannot run dry and a refusal comes from the rules,
        // not from the price.
        save.coins = 1'000'000'000;
        // With all slots at the most, each bonus would count as paid and no claim would be left to
        // test.
        if (attempt == 0) save.questb = {};

        Camp camp(save);
        takeEverything(camp);
        EXPECT_FALSE(canClaimAny(camp.record()));
        for (const Ware ware : allWares()) EXPECT_FALSE(canBuy(camp.record(), ware));
    }
}

TEST(Shop, EachStepChangesItsValuesAndItsPurseAndNothingElse) {
    // What each step sets, after steps 1 to 6.
    using Steps = std::array<double, UPGRADE_STEP_COUNT>;
    // Each function sets the absolute values for a step counted from 0; fields it leaves alone are
    // expected to stay as they are.
    const std::pair<int, std::function<void(ProgressRecord&, int)>> stats[] = {
        {1, [](ProgressRecord& r, int s) { r.maxhp = Steps{150, 200, 250, 300, 350, 400}[s]; }},
        {2, [](ProgressRecord& r, int s) { r.grenadeDmg = Steps{110, 120, 130, 140, 150, 160}[s]; }},
        {3, [](ProgressRecord& r, int s) { r.herospeed = Steps{5.5, 6, 6.5, 7, 7.5, 8}[s]; }},
        {4,
         [](ProgressRecord& r, int s) {
             r.healthInc = Steps{45, 60, 75, 90, 105, 120}[s];
             r.armorInc = Steps{75, 100, 125, 150, 175, 200}[s];
             r.grenadeInc = Steps{2, 3, 4, 5, 6, 7}[s];
         }},
        {5, [](ProgressRecord& r, int s) { r.coinInc = Steps{7, 8, 9, 10, 11, 12}[s]; }},
        {6, [](ProgressRecord& r, int s) { r.magneto = Steps{130, 160, 190, 220, 250, 280}[s]; }},
    };
    const struct {
        int gun;
        Steps price, power, interval;
    } guns[] = {
        {1, {50, 100, 150, 200, 250, 300}, {12, 14, 16, 18, 20, 22}, {55, 50, 45, 40, 35, 30}},
        {2, {100, 200, 300, 400, 500, 600}, {23, 25, 27, 29, 32, 35}, {75, 70, 60, 55, 50, 40}},
        {3, {200, 400, 600, 800, 1000, 1200}, {27, 30, 34, 37, 40, 43}, {25, 23, 21, 19, 17, 15}},
        {4, {400, 800, 1200, 1600, 2000, 2500}, {24, 28, 32, 26, 30, 34}, {23, 21, 19, 17, 15, 13}},
        {5, {1000, 1400, 2800, 3400, 3800, 4300}, {65, 70, 75, 80, 85, 90}, {9, 8, 7, 6, 6, 4}},
        {6, {1000, 2000, 3000, 4000, 5000, 6000}, {110, 120, 130, 140, 150, 160}, {26, 23, 20, 18, 15, 12}},
    };
    // opens is the next hat of the chain, or 0 after the last. The counters need maxhp at 400, so
    // the stats must be bought first: hat 6 then shows 400 + 200 = 600 health.
    const struct {
        int hat, price, opens;
        const char *health, *armour;
    } hats[] = {
        {1, 200, 2, "400", "50"},   {2, 500, 3, "400", "100"},  {3, 1200, 5, "400", "150"},
        {5, 2000, 6, "400", "250"}, {6, 4000, 0, "600", "300"},
    };
    // The bonus hats, which are worn but not bought.
    const std::tuple<int, const char*, const char*> bonusHats[] = {{4, "500", "200"}, {7, "400", "350"}};

    Camp camp(saveWith([](ProgressRecord& r) {
        r.coins = 100'000;
        r.expoints = 36;
        for (const int gun : {2, 3, 4, 5, 6}) grant(r, {Ware::GUN, gun});
        for (const int hat : {4, 7}) grant(r, {Ware::HAT, hat});
    }));
    ProgressRecord expected;
    const auto expectStep = [&](Ware ware, const std::function<void(ProgressRecord&)>& change) {
        // Copied before the purchase and changed by hand, so that comparing whole lists also
        // catches a field that should not have moved.
        expected = camp.record();
        camp.buy(ware);
        change(expected);
        EXPECT_EQ(camp.record().toList(), expected.toList());
    };
    for (const auto& [stat, set] : stats) {
        for (int step = 0; step < UPGRADE_STEP_COUNT; ++step) {
            SCOPED_TRACE(testing::Message() << "stat " << stat << ", step " << step + 1);
            expectStep({Ware::STAT_STEP, stat}, [&](ProgressRecord& r) {
                --r.expoints;
                r.herostat[stat] = step + 2;
                set(r, step);
            });
        }
    }
    for (const auto& [gun, price, power, interval] : guns) {
        for (int step = 0; step < UPGRADE_STEP_COUNT; ++step) {
            SCOPED_TRACE(testing::Message() << "gun " << gun << ", step " << step + 1);
            expectStep({Ware::GUN_STEP, gun}, [&](ProgressRecord& r) {
                r.coins -= price[step];
                r.gunstate[gun] = step + 2;
                r.gunpower[gun] = power[step];
                r.gunspeed[gun] = interval[step];
            });
        }
    }
    for (const auto& [hat, price, opens, health, armour] : hats) {
        SCOPED_TRACE(testing::Message() << "hat " << hat);
        expectStep({Ware::HAT, hat}, [&](ProgressRecord& r) {
            r.coins -= price;
            r.hatbuy[hat] = true;
            r.curHat = hat + 1;
            if (opens) r.hatOpen[opens] = true;
            // With two hats granted, the count goes from 2 to 7, and the quest is done only with
            // hat 6, the fifth purchase.
            r.quest[quests::HATS] = ++r.collectedHats == HAT_COUNT;
        });
        EXPECT_THAT(camp.counters(), ElementsAre("0", testing::_, testing::_, health, armour));
    }
    for (const auto& [hat, health, armour] : bonusHats) {
        SCOPED_TRACE(testing::Message() << "bonus hat " << hat);
        expected = camp.record();
        camp.selectHat(hat);
        expected.curHat = hat + 1;
        EXPECT_EQ(camp.record().toList(), expected.toList());
        EXPECT_THAT(camp.counters(), ElementsAre("0", testing::_, testing::_, health, armour));
    }
}

}  // namespace
