/*
 * Drives the start-up, menu, links and quests of the game without a window and checks what reaches
 * the stage, the audio, the portal client and the browser. Some tests put a `Preloader` on a bare
 * `HeadlessPlatform` to watch the loading screen; the rest let `GameDriver` bring up a game with a
 * machine of its own. Both kinds step time by hand, so the expected counts are exact. Sounds and
 * reports pile up between checks, which is why tests take them out before the action they measure.
 */
#include "com/shell/Preloader.h"
#include "com/shell/QuestManager.h"
#include "com/shell/Screen.h"
#include "com/shell/links.h"
#include "playtest/GameDriver.h"
#include "shell/Pages.h"
#include "support/FrameworkTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Follows the order of the framework's direct children, so the callers' `ElementsAre` checks order
// as well as presence.
std::vector<std::string> logos() {
    std::vector<std::string> names;
    for (const auto& child : ZelG::zelkor()->children()) {
        if (!child->name.empty()) names.push_back(child->name);
    }
    return names;
}

/// Moves the pointer onto some point of it, if it is shown.
bool pointAt(platform::HeadlessPlatform& machine, const platform::DisplayObject& object) {
    for (int y = 0; y < SCREEN_HEIGHT; y += 2) {
        for (int x = 0; x < SCREEN_WIDTH; x += 2) {
            platform::HitPath path;
            machine.stage().hitTest({double(x), double(y)}, path);
            if (std::ranges::any_of(path, [&](const auto& part) { return part.get() == &object; })) {
                machine.movePointer(x, y);
                return true;
            }
        }
    }
    return false;
}

TEST(Start, TheBarRunsTo99BeforeTheMenuOpensWithItsMusic) {
    platform::HeadlessPlatform machine;
    const auto preloader = machine.stage().spawnChild<Preloader>();
    // The test's own pointer keeps the loading screen alive after the preloader drops it, so that
    // its missing parent can still be checked at the end.
    const auto screen = std::dynamic_pointer_cast<platform::Clip>(preloader->children().back());
    ASSERT_NE(screen, nullptr);
    EXPECT_THAT(machine.portal().addresses,
                ElementsAre(settings::PORTAL_CLIENT + std::string("?=1700000000000")));

    machine.runFrames();
    EXPECT_EQ(screen->child("LoadingLabel").currentFrame(), 2);
    machine.advance(39);
    EXPECT_EQ(screen->child("Progress").currentFrame(), 51);
    machine.advance(38);
    EXPECT_EQ(screen->child("Progress").currentFrame(), 99);
    // At 99 the game does not exist yet; the single step that follows both creates it and removes
    // the loading screen.
    EXPECT_EQ(Main::getInstance(), nullptr);

    machine.advance(1);
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_FALSE(ZelG::debugMode());
    EXPECT_THAT(machine.audio().takeNames(), ElementsAre("music/MenuTheme_mc.ogg"));
    // Still the one address from the beginning: opening the menu does not request the client
    // again.
    EXPECT_EQ(machine.portal().addresses.size(), 1);
}

TEST(Start, ArtThatFailsToLoadEndsTheRunWithItsName) {
    platform::HeadlessPlatform machine;
    const std::string_view clips[] = {"Coin1_mc", "NoSuchClip_mc"};
    machine.stage().spawnChild<Preloader>(clips);
    machine.runFrames();  // The loading screen is shown before anything is cached.
    // The error has to come out of `runFrames` itself, and only on this second call; thrown by the
    // first, it would fail the test.
    EXPECT_THAT([&] { machine.runFrames(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("NoSuchClip_mc")));
}

TEST(Menu, OpensAndLeavesThroughTheCurtain) {
    GameDriver game;
    EXPECT_EQ(game.runUntil([&] { return !game.shows("ChangeLevel_mc"); }), 21);
    EXPECT_FALSE(game.shows("MainMenuMore_mc"));
    EXPECT_THAT(logos(), ElementsAre("Vectorzqoff_btn", "VectorVantu_btn"));
    game.takeSounds();

    // A weak pointer does not keep the menu alive, so its expiry at the end proves that nothing
    // else holds the old state once the camp is open.
    const std::weak_ptr<ZelState> menu = ZelG::zelkor()->state;
    game.click("MainMenuStart_mc");
    // The second click lands while the menu is already leaving and must do nothing, hence a single
    // "click" below.
    game.click("MainMenuStart_mc");
    EXPECT_THAT(game.takeSounds(), ElementsAre("click"));
    EXPECT_EQ(game.runUntil([&] { return game.screen() == "camp"; }), 21 - 3);
    EXPECT_THAT(logos(), ElementsAre("Vectorzqoff_btn"));
    EXPECT_TRUE(menu.expired());
}

TEST(Menu, QuittingBeforeStartLeavesTheSaveAlone) {
    ProgressRecord save;
    // A value unlike that of a fresh record, so that overwriting the save with an empty one would
    // show.
    save.coins = 500;
    GameDriver game({.save = save});
    game.run(30);
    game.machine.mobile().exit();
    EXPECT_EQ(Cookie(Main::STORE_NAME).get(Main::SAVE_KEY), save.toList());
}

TEST(Menu, ItsSwitchesSilenceTheGameAndAreRemembered) {
    GameDriver game;
    game.takeSounds();
    // The buttons are named after the present setting, not after what a click does: clicking the
    // "On" one switches it off.
    game.click("MainSoundOn_mc");
    game.click("MainMusicOn_mc");
    EXPECT_THAT(game.machine.audio().playing(), IsEmpty());

    // Going to the camp and back opens the menu a second time, which shows that the settings
    // outlast the state in which they were made.
    game.enterCamp();
    game.click("UpgMenu_btn");
    game.runUntil([&] { return game.screen() == "menu"; });
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    game.click("MainSoundOff_mc");
    game.click("MainMusicOff_mc");
    // The first click is heard because sound is on again by then. The music button starts the
    // theme before its own click sounds.
    EXPECT_THAT(game.takeSounds(), ElementsAre("click", "menutheme", "click"));
}

TEST(Menu, LinksAnswerOnlyWhenBrandedAndOpenNothingWithoutAnAddress) {
    for (const bool isBranded : {false, true}) {
        GameDriver game({.isBranded = isBranded});
        game.takeSounds();
        for (const ZelPoint place : {ZelPoint{58, 438}, {226, 438}, {653, 438}}) game.click(place);
        // Each button that answers makes one sound, so counting sounds counts the answers even
        // though no page opens.
        const std::size_t answered = isBranded ? 3 : 1;
        EXPECT_EQ(game.takeSounds().size(), answered);
        EXPECT_THAT(game.machine.openedUrls, IsEmpty());
    }
}

TEST(Links, TheLogosAndTheMoreGamesButtonOpenTheirPagesInANewWindow) {
    const Pages pages("https://portal.example/games/", "https://store.example/maker");
    // Read after `pages` is built, since that sets the address. The source is the domain of
    // `moduleAddress` below, games.portal.example cut to portal.example.
    const std::string campaign = Pages::portal + "?utm_source=portal.example&utm_medium=";
    {
        platform::HeadlessPlatform machine;
        // An explicitly empty list leaves no clips to cache; only the loading screen and its logo
        // matter here.
        const auto preloader = machine.stage().spawnChild<Preloader>(std::span<const std::string_view>{});
        auto& screen = dynamic_cast<platform::Clip&>(*preloader->children().back());
        const platform::DisplayObject& logo = screen.child("vantubtn");
        EXPECT_TRUE(pointAt(machine, logo)) << "the logo is nowhere";
        machine.press();
        machine.release();
        EXPECT_THAT(machine.openedUrls, ElementsAre(Pages::store));
    }

    GameDriver game({.isBranded = true, .moduleAddress = "https://games.portal.example/play/g.bin"});
    game.click("MainMenuMore_mc");
    for (const ZelPoint logo : {ZelPoint{58, 438}, {653, 438}}) game.click(logo);
    EXPECT_THAT(game.machine.openedUrls,
                ElementsAre(campaign + "g_moregames&utm_campaign=Gravenfall",
                            campaign + "g_menulogo&utm_campaign=Gravenfall", Pages::store));
    EXPECT_THAT(game.machine.openedTargets, testing::Each("_blank"));
}

TEST(Links, AnyAddressGivesADomainThatCannotChangeTheLink) {
    // The last two labels of the host are kept, so games.portal.example gives portal.example,
    // while dots in the path do not count, as with localhost. An address without a host gives an
    // empty domain, and text without a scheme comes back whole.
    const std::pair<const char*, const char*> cases[] = {
        {"https://games.portal.example/play/g.bin", "portal.example"},
        {"http://localhost/a.b.c", "localhost"},
        {"https://a.b.example", "b.example"},
        {"file:///usr/games/gravenfall", ""},
        {"no address", "no address"},
        {".", "."},
        {"://", ""},
        {"", ""},
    };
    for (const auto& [address, domain] : cases) EXPECT_EQ(domainOf(address), domain) << address;

    // Unescaped, the `&` and `=` in the domain would add a parameter of their own to the link. The
    // é becomes its two UTF-8 bytes, %C3%A9, and the dot stays.
    EXPECT_EQ(
        campaignLink("https://portal.example/", "a&b=é.c", "g_moregames"),
        "https://portal.example/?utm_source=a%26b%3D%C3%A9.c&utm_medium=g_moregames&utm_campaign=Gravenfall");
    EXPECT_EQ(campaignLink("", "a.b", "g_moregames"), "");
}

TEST(Quests, OneIsRaisedOnceAndItsBannerHoldsThenFades) {
    GameDriver game;
    game.takeSounds();
    game.record().zombiekills = 9;
    EXPECT_EQ(QuestManager::raise(quests::KILLER_10), nullptr);
    game.record().zombiekills = 10;
    const auto banner = QuestManager::raise(quests::KILLER_10);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(QuestManager::raise(quests::KILLER_10), nullptr);
    EXPECT_THAT(game.takeSounds(), ElementsAre("pop"));
    EXPECT_THAT(game.machine.portal().client->reports,
                ElementsAre(testing::FieldsAre("Killer 10", settings::KEY_KILLER_10)));

    game.runUntil([&] { return banner->isOnLastFrame(); });
    // Counted from the banner's last frame: it stays opaque until the 101st step, and 19 more take
    // it off the stage, 120 in all.
    EXPECT_EQ(game.runUntil([&] { return banner->alpha() < 1; }), 101);
    EXPECT_EQ(game.runUntil([&] { return !game.shows("Quest1Anim_mc"); }), 19);
}

TEST(Quests, EachIsRaisedAtItsThresholdWithItsOwnAchievementAndOnlyOnce) {
    const struct {
        int quest;
        // A pointer to member lets each row name the counter it drives, so one loop serves them
        // all.
        int ProgressRecord::*counter;
        int threshold;
        const char *achievement, *key;
    } cases[] = {
        {1, &ProgressRecord::zombiekills, 10, "Killer 10", settings::KEY_KILLER_10},
        {2, &ProgressRecord::completeDays, 5, "Bronze", settings::KEY_BRONZE},
        {3, &ProgressRecord::zombiekills, 50, "Killer 50", settings::KEY_KILLER_50},
        {4, &ProgressRecord::collectedCoins, 3000, "Coins", settings::KEY_COINS},
        {6, &ProgressRecord::grenadeThrows, 20, "Grenades", settings::KEY_GRENADES},
        {7, &ProgressRecord::zombiekills, 100, "Killer 100", settings::KEY_KILLER_100},
        {8, &ProgressRecord::collectedBoxes, 20, "Boxes", settings::KEY_BOXES},
        {10, &ProgressRecord::completeDays, 10, "Silver", settings::KEY_SILVER},
        {11, &ProgressRecord::curlvl, 25, "Levels", settings::KEY_LEVELS},
        {12, &ProgressRecord::collectedHats, 7, "Hats", settings::KEY_HATS},
        {14, &ProgressRecord::completeDays, 15, "Gold", settings::KEY_GOLD},
        {15, &ProgressRecord::collectedGuns, 6, "Guns", settings::KEY_GUNS},
    };
    // One game serves all rows, so quests sharing a counter are raised in turn: kills go through
    // 10, 50 and 100 on the same record.
    GameDriver game;
    auto& reports = game.machine.portal().client->reports;
    for (const auto& [quest, counter, threshold, achievement, key] : cases) {
        SCOPED_TRACE(achievement);
        game.record().*counter = threshold - 1;
        EXPECT_EQ(QuestManager::raise(quest), nullptr);
        EXPECT_FALSE(game.record().quest[quest]);

        game.record().*counter = threshold;
        EXPECT_NE(QuestManager::raise(quest), nullptr);
        EXPECT_TRUE(game.record().quest[quest]);
        // Past the threshold, for example at 11 kills after 10, the quest is still refused, so it
        // is the stored flag that prevents a repeat and not a test for the exact number.
        game.record().*counter = threshold + 1;
        EXPECT_EQ(QuestManager::raise(quest), nullptr);
        // Empties the client's own list through the reference, so each row, and the boss check
        // after the loop, sees only its own report.
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre(testing::FieldsAre(achievement, key)));
    }

    // Either boss alone is not enough; both flags must be set.
    for (const auto& [boss21, boss22] : {std::pair{true, false}, {false, true}}) {
        game.record().boss21bol = boss21;
        game.record().boss22bol = boss22;
        EXPECT_EQ(QuestManager::raise(quests::BOSS_2), nullptr);
    }
    game.record().boss21bol = true;
    EXPECT_NE(QuestManager::raise(quests::BOSS_2), nullptr);
    EXPECT_EQ(QuestManager::raise(quests::BOSS_2), nullptr);
    EXPECT_THAT(reports, ElementsAre(testing::FieldsAre("Boss 2", settings::KEY_BOSS_2)));
}

TEST(Quests, ALateClientHearsOnlyOfWhatFollows) {
    GameDriver game({.hasPortal = false});
    // Without a client the quest is still raised and gives its banner; only the report has nowhere
    // to go.
    EXPECT_NE(QuestManager::raise(quests::BOSS_1), nullptr);

    game.machine.portal().deliver();
    EXPECT_THAT(game.machine.portal().client->inits,
                ElementsAre(testing::FieldsAre(&game.machine.stage(), settings::APP_ID, "", true, false)));
    game.record().boss21bol = true;
    EXPECT_EQ(QuestManager::raise(quests::BOSS_2), nullptr);
    game.record().boss22bol = true;
    QuestManager::raise(quests::BOSS_2);
    // Boss 1 is missing because reports are not saved up for a client that arrives later.
    EXPECT_THAT(game.takeAchievements(), ElementsAre("Boss 2"));
}

}  // namespace
