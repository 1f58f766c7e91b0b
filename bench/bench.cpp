// Read each frame's time against ScreenCopy of the same run: that takes the machine out of the figure.
#include <benchmark/benchmark.h>

#include <cstring>

#include "com/battle/Hero.h"
#include "com/battle/Yard.h"
#include "com/battle/enemies/AddBlood.h"
#include "com/battle/enemies/zombies.h"
#include "com/battle/pickups/SingleCoin.h"
#include "com/camp/layout.h"
#include "com/shell/AssetList.h"
#include "com/shell/screens.h"
#include "lib/gameAssets.h"
#include "platform/Platform.h"
#include "platform/clips/ClipLibrary.h"
#include "playtest/CampHand.h"
#include "zelkor/ZelG.h"

namespace {

constexpr int ENEMIES = 128, COINS = 400, DECALS = 128;

/// Update, render, physics, and the picture that the window would be handed.
void wholeFrame(GameDriver& game) {
    game.run();
    benchmark::DoNotOptimize(game.machine.screen().row(0).data());
}

/// A place in the hero's view.
ZelPoint somewhereNear(const Hero& hero) {
    return placeOf(hero) + ZelPoint{(platform::random() - 0.5) * 640, (platform::random() - 0.5) * 400};
}

void dropNear(const Hero& hero, Enemy& enemy) {
    const ZelPoint place = somewhereNear(hero);
    enemy.applyPosition(place.x, place.y);
    enemy.reset(place.x, place.y);
}

void gatherCrowd(GameState& battle) {
    for (int i = 0; i < ENEMIES; ++i) {
        battle.addEnemy(1 + i % 8, Edge::TOP);
        dropNear(*battle.hero, *battle.zombiesArr.back());
    }
    for (int i = 0; i < COINS; ++i) battle.layer3->spawn<SingleCoin>(somewhereNear(*battle.hero), 1 + i % 8);
    for (int i = 0; i < DECALS; ++i)
        battle.yard->back->spawn<AddBlood>(somewhereNear(*battle.hero), 1 + i % 4);
}

/// Keeps everyone alive and in view: all heal, and one that is shoved out or about to blow up starts over.
void sustainCrowd(GameState& battle) {
    battle.hero->curHP = battle.hero->maxHP;
    for (const auto& enemy : battle.zombiesArr) {
        enemy->curHP = enemy->maxHP;
        const bool isBomber = isA<Zombie6>(*enemy);
        const auto isAstray = [&] {
            return !enemy->onScreen() || (isBomber && enemy->distanceToHero() < 100);
        };
        while (isAstray()) dropNear(*battle.hero, *enemy);
    }
}

void ScreenCopy(benchmark::State& state) {
    const std::vector<platform::Argb> source(SCREEN_WIDTH * SCREEN_HEIGHT, 1);
    std::vector<platform::Argb> target(source.size());
    for ([[maybe_unused]] auto round : state) {
        std::memcpy(target.data(), source.data(), source.size() * sizeof(platform::Argb));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

void CrowdFrame(benchmark::State& state) {
    ProgressRecord save;
    save.maxhp = 1'000'000;
    save.magneto = 0;
    save.curGun = 5;
    GameDriver game({.save = save});
    game.enterCamp();
    showBattle(0);  // A day without waves of its own.
    game.machine.movePointer(SCREEN_CENTER.x, SCREEN_CENTER.y);
    game.run(30);

    GameState& battle = *GameState::getInstance();
    gatherCrowd(battle);
    sustainCrowd(battle);
    for ([[maybe_unused]] auto round : state) {
        wholeFrame(game);
        sustainCrowd(battle);
    }
    state.counters["enemiesInView"] = std::ranges::count_if(
        battle.zombiesArr, [](const auto& enemy) { return !enemy->deathBol && enemy->onScreen(); });
    state.counters["picturesDrawn"] = ZelG::numOnScreen();
}

void CampFrame(benchmark::State& state) {
    GameDriver game;
    game.enterCamp();
    game.run(30);
    CampHand(game).open(CampHand::QUESTS);
    game.perform({{layout::THUMB_TOP, true}});

    int frame = 0;
    for ([[maybe_unused]] auto round : state) {
        const double share = std::abs(++frame % 200 - 100) / 100.0;
        game.machine.movePointer(layout::THUMB_TOP.x,
                                 std::lerp(layout::THUMB_TOP.y, layout::THUMB_BOTTOM.y, share));
        wholeFrame(game);
    }
}

void CacheArt(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const platform::ClipLibrary library(gameAssets());
        std::vector<ZelAnimation> cached(ASSET_LIST.size());
        for (std::size_t i = 0; i < cached.size(); ++i) cached[i].makeFromClip(*library.make(ASSET_LIST[i]));
    }
}

BENCHMARK(ScreenCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(CampFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(CacheArt)->Unit(benchmark::kMillisecond);

}  // namespace
