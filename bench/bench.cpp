// Read each frame's time against ScreenCopy of the same run: that takes the machine out of the figure.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>

#include "com/battle/Hero.h"
#include "com/battle/Yard.h"
#include "com/battle/enemies/AddBlood.h"
#include "com/battle/enemies/zombies.h"
#include "com/battle/pickups/SingleCoin.h"
#include "com/camp/layout.h"
#include "com/shell/AssetList.h"
#include "com/shell/Preloader.h"
#include "com/shell/screens.h"
#include "lib/gameAssets.h"
#include "platform/Platform.h"
#include "platform/SystemInfo.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/mixing/Mixer.h"
#include "platform/mixing/StreamedVoice.h"
#include "platform/sdl/SmoothScaler.h"
#include "playtest/CampHand.h"
#include "zelkor/ZelG.h"

namespace {

using namespace std::chrono_literals;

constexpr int ENEMIES = 128, COINS = 400, DECALS = 128;
constexpr double MIB = 1 << 20;

/// The highest resident memory since the last `forgetPeakMemory`, in MiB; the process's own when there was
/// none.
double peakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) * 1024 / MIB;
    }
    return 0;
}

void forgetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << 5;
}

/// Caching goes on as it would at start, and the peak memory of each round is counted from where it began.
template <class Work>
void measureCaching(benchmark::State& state, Work cache) {
    double grown = 0, peak = 0;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        ZelAnimation::clearCache();
        platform::reclaimMemory();
        const double before = platform::bytesInUse() / MIB;
        forgetPeakMemory();
        state.ResumeTiming();

        cache();
        grown = std::max(grown, peakMemory() - before);
        peak = std::max(peak, peakMemory());
    }
    state.counters["peakMiB"] = peak;
    state.counters["peakGrowthMiB"] = grown;
}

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

/// All clips, one after another on this thread.
void CacheArt(benchmark::State& state) {
    measureCaching(state, [] {
        const platform::ClipLibrary library(gameAssets());
        for (const std::string_view key : ASSET_LIST) {
            const auto animation = std::make_shared<ZelAnimation>(std::string(key));
            animation->makeFromClip(*library.make(key));
            ZelAnimation::toCache(animation);
        }
    });
}

/// From the preloader's start to the main menu's first frame, with all the art cached on the way.
void StartToMenu(benchmark::State& state) {
    measureCaching(state, [] {
        platform::HeadlessPlatform machine;
        machine.stage().spawnChild<Preloader>();
        while (!Main::getInstance()) machine.runFrames();
        machine.runFrames();
        benchmark::DoNotOptimize(machine.screen().row(0).data());
    });
}

/// A changed picture scaled into a window of 1920 × 1080 (first argument 1) or 1440 × 960 (0), as the window
/// does where it draws on the processor: 1620 × 1080 pixels between the bars, or 1440 × 960; by our own way
/// (second argument 1) or by pixman (0).
void ScaleToWindow(benchmark::State& state) {
    const int width = state.range(0) ? 1620 : 1440;
    const int height = state.range(0) ? 1080 : 960;
    const int pitch = state.range(0) ? 1920 : 1440;
    platform::Bitmap picture(720, 480);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 720; ++x) picture.row(y)[x] = platform::OPAQUE | (x * 7919u + y * 104729u);
    }
    std::vector<platform::Pixel> window(std::size_t(pitch) * height);
    platform::SmoothScaler scaler(720, 480, width, height, state.range(1) != 0);
    for (auto _ : state) {
        scaler.scale(picture, {0, height}, window.data() + (pitch - width) / 2, pitch);
        benchmark::DoNotOptimize(window.data());
    }
}

/// A second of the menu's music, decoded as it plays and mixed as the sound card asks for it, both on this
/// thread: each block is decoded just before it is mixed.
void StreamMusicSecond(benchmark::State& state) {
    const auto track = gameAssets().at("music/MenuTheme_mc.ogg");
    platform::Samples block(2 * 1024);
    std::uint64_t lateFrames = 0;
    for (auto _ : state) {
        platform::Mixer mixer;
        const auto voice = std::make_shared<platform::StreamedVoice>(track, 0, 1, platform::SoundTransform{});
        mixer.add(voice);
        for (int done = 0; done < platform::SAMPLE_RATE; done += 1024) {
            voice->fill(1024);
            mixer.render(block);
        }
        benchmark::DoNotOptimize(block.data());
        lateFrames += mixer.lateFrames();
    }
    state.counters["lateFrames"] = static_cast<double>(lateFrames);
}

/// The times that this thread slept and that it was preempted, since it started.
struct ContextSwitches {
    long slept = 0;
    long preempted = 0;

    ContextSwitches operator-(const ContextSwitches& earlier) const {
        return {slept - earlier.slept, preempted - earlier.preempted};
    }
};

ContextSwitches contextSwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return {usage.ru_nvcsw, usage.ru_nivcsw};
}

/// The game's thread against a sound card that mixes 1024 frames every 23 ms, in real time. Each frame comes
/// just as a mix begins, the worst moment: it reports the ends and starts an effect, and every 40 frames a
/// track for a cross-fade. Gives the longest that one frame spent in the mixer's calls, and how many frames
/// slept in them, waiting for the lock; frames in which the system ran another thread are left out of the
/// times, since on a busy machine they measure the system.
void MixerWaitPerFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int ENDLESS = std::numeric_limits<int>::max();
    const std::array tracks{gameAssets().at("music/MenuTheme_mc.ogg"),
                            gameAssets().at("music/GameTheme_mc.ogg")};
    const auto effect = std::make_shared<platform::Samples>(2 * 4410, 1000);
    platform::Mixer mixer;
    platform::StreamWorker worker;
    std::atomic<int> mixes = 0;
    std::atomic<bool> isEnding = false;
    std::thread card([&] {
        platform::Samples block(2 * 1024);
        for (auto due = Clock::now(); !isEnding; std::this_thread::sleep_until(due += 23220us)) {
            ++mixes;
            mixer.render(block);
        }
    });
    const auto makeTrack = [&](int frame) {
        auto voice = std::make_shared<platform::StreamedVoice>(tracks[frame / 40 % 2], 0, ENDLESS,
                                                               platform::SoundTransform{});
        worker.keepFilled(voice);
        return voice;
    };
    std::array playing{mixer.add(makeTrack(0)), std::shared_ptr<platform::SoundChannel>()};
    std::shared_ptr<platform::StreamedVoice> starting;

    std::vector<double> waits;
    std::vector<double> preemptedFrames;
    int sleptFrames = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame % 40 == 20) starting = makeTrack(frame);
        for (const int seen = mixes; mixes == seen;) {
        }
        const auto switches = contextSwitches();
        const auto start = Clock::now();
        mixer.reportEnds();
        if (starting) playing[1] = mixer.add(std::exchange(starting, nullptr));
        mixer.add(std::make_shared<platform::Voice>(effect, 0, 1, platform::SoundTransform{}));
        const double waited = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        const auto [slept, preempted] = contextSwitches() - switches;
        (preempted > 0 ? preemptedFrames : waits).push_back(waited);
        sleptFrames += slept > 0;
        // A track that ends is let go of here, so that its freeing is not counted as waiting.
        if (frame % 40 == 35) playing[0]->stop();
        if (frame % 40 == 39) playing[0] = playing[1];
        ++frame;
    }
    isEnding = true;
    card.join();
    std::ranges::sort(waits);
    state.counters["medianWaitUs"] = waits[waits.size() / 2];
    state.counters["longestWaitUs"] = waits.back();
    state.counters["framesAsleep"] = sleptFrames;
    state.counters["framesPreempted"] = static_cast<double>(preemptedFrames.size());
    state.counters["lateFrames"] = static_cast<double>(mixer.lateFrames());
}

BENCHMARK(ScreenCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(CampFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(CacheArt)->Unit(benchmark::kMillisecond);
BENCHMARK(StartToMenu)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(ScaleToWindow)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(StreamMusicSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(MixerWaitPerFrame)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);

void printHelp() {
    std::printf("%s", R"(usage: gravenfall-bench [OPTION...]

The benchmarks of Gravenfall, which time the game's costliest work on this machine. Each runs in rounds
until its time is steady; --benchmark_filter=REGEX picks some of them:

  ScreenCopy             a copy of one 720 x 480 screen, the yardstick to read the others against
  CrowdFrame             a whole battle frame (update, render, physics) with 128 enemies of all kinds in
                         view, 400 coins and 128 decals
  CampFrame              a camp frame while the quests tab is dragged
  CacheArt               caching all clips on one thread, with the memory that it takes
  StartToMenu            from the start to the main menu's first frame, with all the art cached on the way
  ScaleToWindow/W/S      a changed picture scaled to a window of 1920 x 1080 (W 1) or 1440 x 960 (W 0), by
                         our own scaler (S 1) or by pixman (S 0)
  StreamMusicSecond      a second of music decoded and mixed as the sound card asks for it
  MixerWaitPerFrame      the longest that a frame waits in the mixer while a sound card mixes in real time

Options of the benchmark library:
)");
    benchmark::PrintDefaultHelp();
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv, printHelp);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
