/*
 * Plays the quests tab through the Camp fixture: a test prepares a saved record, claims a quest on
 * the screen and checks the coins, sounds, achievements and gifts that follow. Sounds and
 * achievements are taken rather than read, so an expectation covers what has happened since the
 * last take. The last test counts frames to pin down how long a gift stays.
 */
#include "camp/Camp.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// A gift flag stays true while its gift is still to come, so the record agrees with the claims
// already made. With claims = 8, curQuests is 7, can3new is false and can8new is true.
ProgressRecord oneClaimBefore(int claims) {
    return saveWith([=](ProgressRecord& r) {
        r.curQuests = claims - 1;
        r.quest[1] = true;
        r.can3new = claims <= 3;
        r.can8new = claims <= 8;
    });
}

TEST(QuestsTab, AClaimPaysOnceAndMayCompleteTheCoinsQuest) {
    Camp camp(saveWith([](ProgressRecord& r) {
        r.quest[1] = true;
        r.zombiekills = 29;
        r.collectedCoins = 2900;
    }));
    EXPECT_THAT(camp.row(Camp::QUESTS, 3),
                ElementsAre("UpgQuest3Bar_mc", "UpgClaimbtnClose_mc", "UpgQuestBar_mc@57"));
    camp.takeSounds();

    camp.claim(1);
    EXPECT_THAT(camp.takeSounds(), ElementsAre("click", "cash", "pop", "pop"));
    EXPECT_THAT(camp.takeAchievements(), ElementsAre("Coins"));
    EXPECT_TRUE(camp.shows("Quest4Anim_mc") && camp.shows("UpgNewQuestTip_mc"));
    camp.click("Quest1Bonus_mc");
    EXPECT_EQ(camp.record().coins, 100);

    camp.claim(4);
    EXPECT_THAT(camp.takeSounds(), ElementsAre("click", "cash"));
    EXPECT_FALSE(camp.shows("UpgNewQuestTip_mc"));
    EXPECT_EQ(camp.record().coins, 600);
    // The 500 coins of this quest go to the balance but not to the collected total, which keeps
    // its 2900 + 100.
    EXPECT_EQ(camp.record().collectedCoins, 3000);
    EXPECT_NEAR(camp.find("Quest1Bonus_mc").center().y, camp.find("UpgQuest1Bar_mc").center().y, 15);
    camp.run(60);
    EXPECT_THAT(camp.row(Camp::QUESTS, 4),
                ElementsAre("UpgQuest4Bar_mc", "UpgGunsMaxBtn_mc", "UpgQuestBar_mc@100"));
}

TEST(QuestsTab, TheThirdEighthAndTwelfthClaimBringAGift) {
    // The counts 2, 7 and 11 stop just short of a gift and must bring none. Progress is in whole
    // per cent: 2 of 15 is 13.
    const struct {
        int claims;
        Words head;
        std::vector<const char*> shown;
    } cases[] = {
        {2, {"2 / 15", "UpgQuestProgress_mc@13", "UpgBoxes_mc"}, {}},
        {3, {"3 / 15", "UpgQuestProgress_mc@20", "UpgBoxes_mc@2"}, {"UpgItemBonus1_mc", "UpgHat5_mc"}},
        {7, {"UpgBoxes_mc@2"}, {}},
        {8, {"UpgBoxes_mc@3"}, {"UpgItemBonus2_mc", "UpgHat8_mc"}},
        {11, {"UpgBoxes_mc@3"}, {}},
        {12, {"UpgBoxes_mc@4"}, {"UpgItemBonus3_mc", "UpgGun6_mc"}},
    };
    for (const auto& [claims, head, shown] : cases) {
        SCOPED_TRACE(claims);
        Camp camp(oneClaimBefore(claims));
        camp.claim(1);
        EXPECT_THAT(Camp::describe(camp.scene()), IsSupersetOf(head));
        EXPECT_EQ(camp.findAll("UpgNewItem_mc").size(), shown.empty() ? 0 : 1);
        for (const char* key : shown) EXPECT_TRUE(camp.shows(key)) << key;
    }
}

TEST(QuestsTab, OverdueGiftsComeWithTheNextClaimAndMayCompleteTheCollections) {
    ProgressRecord save = oneClaimBefore(15);
    // oneClaimBefore(15) marks these two gifts as given; setting the flags again makes them
    // overdue.
    save.can3new = save.can8new = true;
    // Two of the gifts are hats and one is a gun: 5 + 2 reaches all 7 hats, and 5 + 1 all 6 guns.
    save.collectedHats = save.collectedGuns = 5;
    Camp camp(save);
    camp.open(Camp::QUESTS);
    EXPECT_FALSE(camp.shows("UpgNewItem_mc"));
    camp.takeSounds();

    camp.claim(1);
    EXPECT_THAT(camp.takeSounds(),
                ElementsAre("click", "cash", "chest", "chest", "pop", "pop", "chest", "pop", "pop", "pop"));
    EXPECT_THAT(camp.takeAchievements(), ElementsAre("Hats", "Guns"));
    EXPECT_THAT(camp.row(Camp::QUESTS, 12), Contains("UpgClaimBtn_mc"));
    EXPECT_THAT(camp.row(Camp::GUNS, 6), IsSupersetOf({"UpgGun6Select_mc", "UpgGunsUpgBtn_mc", "1000"}));
}

TEST(NewItem, RisesHoldsAndIsGoneInItsFrame192) {
    Camp camp(oneClaimBefore(3));
    camp.claim(1);
    int frame = 1;
    const auto until = [&](const std::function<bool()>& condition) {
        // Adds the frames just run to the total, so the numbers expected below are absolute
        // frames, counted from 1 at the claim.
        return frame += camp.runUntil(condition);
    };
    const double itemY = camp.find("UpgItemBonus1_mc").box.y;

    EXPECT_EQ(until([&] { return camp.find("UpgItemBox1_mc").alpha > 0; }), 16);
    EXPECT_EQ(until([&] { return camp.find("UpgItemBonus1_mc").alpha > 0; }), 36);
    EXPECT_EQ(until([&] { return camp.find("UpgNewItem_mc").alpha < 1; }), 177);
    EXPECT_EQ(camp.find("UpgItemBonus1_mc").box.y, itemY - 20);
    EXPECT_EQ(until([&] { return !camp.shows("UpgShadowBack_mc"); }), 192);
}

}  // namespace
