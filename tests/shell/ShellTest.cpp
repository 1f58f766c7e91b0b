#include "com/shell/Preloader.h"
#include "com/shell/QuestManager.h"
#include "com/shell/links.h"
#include "playtest/GameDriver.h"
#include "support/FrameworkTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> logos() {
    std::vector<std::string> names;
    for (const auto& child : ZelG::zelkor()->children()) {
        if (!child->name.empty()) names.push_back(child->name);
    }
    return names;
}

TEST(Start, TheBarRunsTo99BeforeTheMenuOpensWithItsMusic) {
    platform::HeadlessPlatform machine;
    const auto preloader = machine.stage().spawnChild<Preloader>();
    const auto screen = std::dynamic_pointer_cast<platform::Clip>(preloader->children().back());
    EXPECT_THAT(machine.portal().addresses,
                ElementsAre(settings::PORTAL_CLIENT + std::string("?=1700000000000")));

    machine.runFrames();
    EXPECT_EQ(screen->child("LoadingLabel").currentFrame(), 2);
    machine.advance(39);
    EXPECT_EQ(screen->child("Progress").currentFrame(), 51);
    machine.advance(38);
    EXPECT_EQ(screen->child("Progress").currentFrame(), 99);
    EXPECT_EQ(Main::getInstance(), nullptr);

    machine.advance(1);
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_FALSE(ZelG::debugMode());
    EXPECT_THAT(machine.audio().takeNames(), ElementsAre("music/MenuTheme_mc.ogg"));
    EXPECT_EQ(machine.portal().addresses.size(), 1);
}

TEST(Start, ArtThatFailsToLoadEndsTheRunWithItsName) {
    platform::HeadlessPlatform machine;
    const std::string_view clips[] = {"Coin1_mc", "NoSuchClip_mc"};
    machine.stage().spawnChild<Preloader>(clips);
    machine.runFrames();  // The loading screen is shown before anything is cached.
    EXPECT_THAT([&] { machine.runFrames(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("NoSuchClip_mc")));
}

TEST(Menu, OpensAndLeavesThroughTheCurtain) {
    GameDriver game;
    EXPECT_EQ(game.runUntil([&] { return !game.shows("ChangeLevel_mc"); }), 21);
    EXPECT_FALSE(game.shows("MainMenuMore_mc"));
    EXPECT_THAT(logos(), ElementsAre("Vectorzqoff_btn", "VectorVantu_btn"));
    game.takeSounds();

    const std::weak_ptr<ZelState> menu = ZelG::zelkor()->state;
    game.click("MainMenuStart_mc");
    game.click("MainMenuStart_mc");
    EXPECT_THAT(game.takeSounds(), ElementsAre("click"));
    EXPECT_EQ(game.runUntil([&] { return game.screen() == "camp"; }), 21 - 3);
    EXPECT_THAT(logos(), ElementsAre("Vectorzqoff_btn"));
    EXPECT_TRUE(menu.expired());
}

TEST(Menu, ItsSwitchesSilenceTheGameAndAreRemembered) {
    GameDriver game;
    game.takeSounds();
    game.click("MainSoundOn_mc");
    game.click("MainMusicOn_mc");
    EXPECT_THAT(game.machine.audio().playing(), IsEmpty());

    game.enterCamp();
    game.click("UpgMenu_btn");
    game.runUntil([&] { return game.screen() == "menu"; });
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    game.click("MainSoundOff_mc");
    game.click("MainMusicOff_mc");
    EXPECT_THAT(game.takeSounds(), ElementsAre("click", "menutheme", "click"));
}

TEST(Menu, LinksAnswerOnlyWhenBrandedAndOpenNothingWithoutAnAddress) {
    for (const bool isBranded : {false, true}) {
        GameDriver game({.isBranded = isBranded});
        game.takeSounds();
        for (const ZelPoint place : {ZelPoint{58, 438}, {226, 438}, {653, 438}}) game.click(place);
        const std::size_t answered = isBranded ? 3 : 1;
        EXPECT_EQ(game.takeSounds().size(), answered);
        if (!*settings::PORTAL_PAGE && !*settings::STORE_PAGE) {
            EXPECT_THAT(game.machine.openedUrls, IsEmpty());
        }
    }
}

TEST(Links, AnyAddressGivesADomainThatCannotChangeTheLink) {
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
    EXPECT_EQ(QuestManager::raise(quests::KILLER_10), nullptr);
    EXPECT_THAT(game.takeSounds(), ElementsAre("pop"));
    EXPECT_THAT(game.machine.portal().client->reports,
                ElementsAre(testing::FieldsAre("Killer 10", settings::KEY_KILLER_10)));

    game.runUntil([&] { return banner->isOnLastFrame(); });
    EXPECT_EQ(game.runUntil([&] { return banner->alpha() < 1; }), 101);
    EXPECT_EQ(game.runUntil([&] { return !game.shows("Quest1Anim_mc"); }), 19);
}

TEST(Quests, ALateClientHearsOnlyOfWhatFollows) {
    GameDriver game({.hasPortal = false});
    EXPECT_NE(QuestManager::raise(quests::BOSS_1), nullptr);

    game.machine.portal().deliver();
    EXPECT_THAT(game.machine.portal().client->inits,
                ElementsAre(testing::FieldsAre(&game.machine.stage(), settings::APP_ID, "", true, false)));
    game.record().boss21bol = true;
    EXPECT_EQ(QuestManager::raise(quests::BOSS_2), nullptr);
    game.record().boss22bol = true;
    QuestManager::raise(quests::BOSS_2);
    EXPECT_THAT(game.takeAchievements(), ElementsAre("Boss 2"));
}

}  // namespace
