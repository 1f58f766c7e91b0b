/*
 * Checks the frame of the camp: its curtain, overlays, counters, scrolling lists, held buttons and
 * the closing comic. A test builds a Camp from a prepared save, works it by clicks and drags that
 * take frames of their own, and compares the live record with the stored one or looks at the
 * scene. Leaving runs behind a curtain for 21 frames during which the camp still answers, and
 * several tests act in just that time.
 */
#include "camp/Camp.h"
#include "com/shell/Screen.h"
#include "zelkor/ZelG.h"
#include "zelkor/ZelState.h"

namespace {

using testing::ElementsAre;

TEST(Camp, SavesOnLeavingWhatWasBoughtUnderTheCurtainAndIsFreedWhole) {
    Camp camp(saveWith([](ProgressRecord& r) {
        r.expoints = 1;
        r.curQuests = 2;
        r.quest[1] = true;
    }));
    camp.claim(1);
    EXPECT_EQ(Camp::saved().curQuests, 2);
    // Weak pointers to the parts of the screen, which can tell later whether anything still holds
    // on to them.
    std::vector<std::weak_ptr<ZelObject>> pieces;
    ZelG::state()->defGroup->callAll([&](ZelEntity& piece) { pieces.push_back(piece.hold()); });

    camp.click("UpgStart_btn");
    camp.buy({Ware::STAT_STEP, 1});  // Two clicks of three frames each.
    camp.click("UpgStart_btn");
    // The two clicks of the purchase and the second click on Start took 9 of the curtain's 21
    // frames, so that second click did not make it begin again.
    EXPECT_EQ(camp.runUntil([&] { return camp.screen() == "battle"; }), 21 - 9);
    EXPECT_EQ(Camp::saved().maxhp, 150);
    camp.run();
    EXPECT_TRUE(std::ranges::all_of(pieces, &std::weak_ptr<ZelObject>::expired));
}

TEST(Camp, AClaimReleasedAsItSwitchesIsNeitherMadeNorShownInTheBattle) {
    Camp camp(saveWith([](ProgressRecord& r) {
        r.curQuests = 2;
        r.quest[1] = true;
    }));
    camp.reveal(Camp::QUESTS, 1);
    const Gesture claim = camp.nextGesture(Camp::claimButton(1));
    camp.click("UpgStart_btn");
    // Starts the prepared gesture so late that its last frame, the release, coincides with the
    // switch to the battle.
    camp.run(21 - std::ssize(claim));
    camp.perform(claim);
    ASSERT_EQ(camp.screen(), "battle");
    // Equal records mean that the late claim slipped into neither the store nor the battle.
    EXPECT_EQ(Camp::saved().toList(), camp.record().toList());
    EXPECT_EQ(camp.record().curQuests, 2);
    camp.run();
    EXPECT_FALSE(camp.shows("UpgNewItem_mc"));
}

TEST(Camp, QuittingSavesWhatWasBought) {
    Camp camp(saveWith([](ProgressRecord& r) { r.expoints = 1; }));
    camp.buy({Ware::STAT_STEP, 1});
    camp.machine.mobile().exit();
    EXPECT_EQ(Camp::saved().maxhp, 150);
}

TEST(Camp, MenuWinsOverStartInEitherOrder) {
    for (const Words& clicks : {Words{"UpgStart_btn", "UpgMenu_btn"}, Words{"UpgMenu_btn", "UpgStart_btn"}}) {
        Camp camp;
        for (const std::string& key : clicks) camp.click(key);
        // Counted after both clicks, so here the second button does begin the 21 frames anew,
        // unlike a second click on Start alone.
        EXPECT_EQ(camp.runUntil([&] { return camp.screen() != "camp"; }), 21);
        EXPECT_EQ(camp.screen(), "menu");
    }
}

TEST(Camp, WhatComesLaterLiesOnTopAndTheClosingCurtainOverAll) {
    Camp camp(saveWith([](ProgressRecord& r) {
        r.completeDays = 15;
        r.curQuests = 2;
        r.quest[1] = r.quest[2] = r.quest[3] = true;
        r.collectedCoins = 2200;
    }));
    const auto overlays = [&] {
        Words keys;
        // The scene is in drawing order, so the keys come out from the bottom to the top.
        for (const SceneItem& item : camp.scene()) {
            for (const char* key : {"Comics1_mc", "UpgNewItem_mc", "Quest4Anim_mc", "ChangeLevel_mc"}) {
                if (item.key == key) keys.push_back(key);
            }
        }
        return keys;
    };

    camp.claim(1);
    camp.claim(2);
    EXPECT_THAT(overlays(), ElementsAre("Comics1_mc", "UpgNewItem_mc"));
    // In a layer of their own, the last of the screen, whose slots the opening curtain has left.
    const ZelEntity& root = *ZelG::state()->defGroup;
    EXPECT_EQ(root.children[root.numChildren() - 1].get(), &screenOverlays());
    EXPECT_EQ(screenOverlays().numChildren(), 2);
    camp.click("UpgStart_btn");
    // Claimed while the curtain closes, so its picture has to go above the older overlays but
    // below the curtain.
    camp.claim(3);
    EXPECT_THAT(overlays(), ElementsAre("Comics1_mc", "UpgNewItem_mc", "Quest4Anim_mc", "ChangeLevel_mc"));
}

TEST(Camp, ALongBalanceShrinksIntoItsPlateAndAShortOneGrowsBack) {
    Camp camp(saveWith([](ProgressRecord& r) { r.coins = r.expoints = 1'000'000'000; }));
    const auto expectInside = [&](const char* plateKey, const SceneItem& label) {
        const ZelRect plate = camp.find(plateKey).box;
        EXPECT_EQ(label.text, "1000000000");
        // The first 30 pixels of the plate belong to its symbol, so the text has to begin to the
        // right of them.
        EXPECT_GT(label.box.x, plate.x + 30) << plateKey << ": over its symbol";
        EXPECT_LT(label.box.x + label.box.width, plate.x + plate.width) << plateKey;
    };
    expectInside("UpgXpCount_mc", camp.findAll("").at(0));
    expectInside("UpgCoinCount_mc", camp.findAll("").at(1));

    const double shrunkHeight = camp.findAll("").at(1).box.height;
    // Few enough coins for a short number, which must regain its size after having been shrunk.
    camp.record().coins = 60;
    camp.buy({Ware::GUN_STEP, 1});
    EXPECT_GT(camp.findAll("").at(1).box.height, shrunkHeight);

    camp.record().coins = 1'000'000'000;
    camp.enterBattle();
    camp.run();
    expectInside("GoldBar_mc", camp.findAll("").at(2));
}

TEST(Camp, AListFollowsItsThumbUntilTheReleaseAndKeepsItsPlace) {
    const struct {
        Camp::Tab tab;
        const char* firstRow;
        double travel;
    } lists[] = {{Camp::GUNS, "UpgGun1Bar_mc", 166},
                 {Camp::HATS, "UpgHat1Bar_mc", 254},
                 {Camp::QUESTS, "UpgQuest1Bar_mc", 995}};
    Camp camp;
    for (const auto& [tab, firstRow, travel] : lists) {
        camp.open(tab);
        const double top = camp.find(firstRow).box.y;
        // The pointer positions 170 and 0 both mean the top and 479 the bottom, so the thumb stops
        // at its ends. At 289 it is halfway, and the list of guns has moved up by 83 of its 166
        // pixels.
        for (const auto& [pointerY, share] : {std::pair{170, 0.0}, {479, 1.0}, {0, 0.0}, {289, 0.5}}) {
            camp.dragThumb(pointerY);
            // After the release a click elsewhere must not pull the thumb along, and going to
            // another tab and back must not reset the list.
            camp.click(ZelPoint{5, 400});
            camp.open(Camp::HERO);
            camp.open(tab);
            EXPECT_NEAR(camp.find(firstRow).box.y, top - share * travel, 1e-6) << firstRow << pointerY;
        }
    }
}

TEST(Camp, AButtonAnswersOnlyWhereItsListShowsIt) {
    const ProgressRecord save = saveWith([](ProgressRecord& r) {
        // Enough coins and finished quests that a click which got through would change the record.
        r.coins = 5000;
        r.quest[1] = r.quest[4] = true;
    });
    Camp camp(save);
    const auto clickUnseen = [&](const SceneItem& button, ZelPoint place) {
        // Makes sure that the place really lies on the button, so that a click without effect is
        // due to the button being hidden there.
        ASSERT_TRUE(button.box.intersectsPoint(place));
        camp.click(place);
        EXPECT_TRUE(camp.record() == save) << button.key << " at " << place.y;
    };

    camp.open(Camp::HATS);
    camp.dragThumb(237);
    const SceneItem buyButton = camp.find("UpgGunsBuyBtn_mc");
    camp.open(Camp::HERO);
    clickUnseen(buyButton, {545, 92});  // Under its own tab's button.
    // The click went to the tab's button above and opened its list instead of buying.
    EXPECT_TRUE(camp.shows("UpgHatsBack_mc"));

    camp.open(Camp::QUESTS);
    clickUnseen(camp.findAll("UpgClaimBtn_mc").back(), {589, 475});  // Below the window.
    camp.dragThumb(185);
    clickUnseen(camp.find("UpgClaimBtn_mc"), {589, 200});  // Behind the head.
    // Nine pixels lower the same button is in view, and the claim goes through.
    camp.click(ZelPoint{589, 209});
    EXPECT_TRUE(camp.record().questb[1]) << "the part that shows";
}

TEST(Camp, APriceSinksWhileItsButtonIsHeld) {
    Camp camp;
    const auto priceY = [&] { return camp.reveal(Camp::HATS, 1).at(2).box.y; };
    const double restY = priceY();
    camp.machine.movePointer(589, 164);
    camp.machine.press();
    camp.run();
    // The price lies on the button and must move down with it by one pixel.
    EXPECT_EQ(priceY(), restY + 1);
    camp.machine.movePointer(0, 0);
    camp.machine.release();
    camp.run();
    EXPECT_EQ(priceY(), restY);
}

TEST(Comic, EndsTheCampaignAndYieldsToAPressOnlyFromItsLastPanelOn) {
    EXPECT_FALSE(Camp(saveWith([](ProgressRecord& r) { r.completeDays = 14; })).shows("Comics1_mc"));

    // Built without Camp, whose constructor runs 25 frames and would miss the first panel, which
    // enters in frame 16.
    GameDriver game({.save = saveWith([](ProgressRecord& r) { r.completeDays = 15; })});
    game.enterCamp();
    // The press reaches the camp beneath, as the comic has not yet come to its last panel. The
    // click takes the 3 frames with which the count below begins.
    game.click("UpgGunsBtnClosed_mc");
    EXPECT_TRUE(game.shows("UpgGunsBack_mc"));
    int frame = 3;
    std::vector<int> entrances;
    for (int panel = 1; panel <= 6; ++panel) {
        EXPECT_FALSE(game.shows("SkipLabel_mc"));
        frame += game.runUntil([&] { return game.find("Comics" + std::to_string(panel) + "_mc").alpha > 0; });
        entrances.push_back(frame);
    }
    // After the first, a panel follows every 90 frames.
    EXPECT_THAT(entrances, ElementsAre(16, 106, 196, 286, 376, 466));
    EXPECT_TRUE(game.shows("SkipLabel_mc"));

    // The press alone, without a release, closes the comic.
    game.machine.press();
    game.run();
    EXPECT_FALSE(game.shows("Comics1_mc"));
}

}  // namespace
