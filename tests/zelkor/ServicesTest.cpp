/*
 * Drives the plugin manager, the task manager, the sound manager, the asset loader and the
 * work-ahead queue, moving the framework's time on with runFrames() and advance(). The plugin and
 * loader tests gather their callbacks in one string, so a single comparison checks both which
 * calls came and in what order. The sound tests read the state of the newest channel instead. The
 * tests of building ahead use real worker threads, whose results are collected in order by the
 * loader's steps or by take().
 */
#include <condition_variable>
#include <mutex>

#include "clips/Art.h"
#include "platform/Tone.h"
#include "support/FrameworkTest.h"
#include "zelkor/ZelAssetLoader.h"
#include "zelkor/ZelSoundManager.h"
#include "zelkor/debug/ZelDebugger.h"
#include "zelkor/plugins/ZelPluginManager.h"
#include "zelkor/plugins/ZelTaskManager.h"

namespace {

using testing::ElementsAre;

// Writes its tag at each update. With a recruit set it also adds that plugin from inside update(),
// while the manager is in the middle of a frame. The record is held by reference and has to
// outlive the plugin.
struct NotingPlugin : IPlugin {
    NotingPlugin(std::string& calls, const char* name) : notes(calls) { tag = name; }
    void update() override {
        notes += tag;
        if (recruit) ZelG::plugins->add(*recruit);
    }
    void draw(ZelCamera&) override {}

    std::string& notes;
    IPlugin* recruit = nullptr;
};

struct Plugins : FrameworkTest {
    /// What ran, with a bar after each frame.
    std::string run(int frames) {
        for (int i = 0; i < frames; ++i) {
            machine.runFrames();
            calls += '|';
        }
        // Hands the record over and empties it, so the next expectation sees just what ran since
        // this one.
        return std::exchange(calls, "");
    }
    // Makes a task that writes one letter and answers whether it is done. The letter and the
    // answer are copied into the lambda, but the record is reached through the fixture.
    auto note(char name, bool isDone = true) {
        return [=, this] { return calls += name, isDone; };
    }

    std::string calls;
    ZelPluginManager& plugins = *ZelG::plugins;
};

TEST_F(Plugins, RunByFallingTagUnlessPausedOrFreed) {
    NotingPlugin b(calls, "b"), a(calls, "a");
    auto c = std::make_unique<NotingPlugin>(calls, "c");
    // Neither the order of adding nor the second `a` matters: b, c, a, a run as "cba", once each.
    for (IPlugin* plugin : {&b, c.get(), &a, &a}) plugins.add(*plugin);
    EXPECT_EQ(run(1), "cba|");

    EXPECT_EQ(plugins.pause({"a", b}), 2);
    // Adding a paused plugin again does not wake it, so c runs alone in the next frame.
    plugins.add(a);
    EXPECT_EQ(run(1), "c|");
    // The running c is listed first and the two paused ones after it.
    EXPECT_THAT(plugins.get({ZelPluginKey::of<NotingPlugin>(), ZelPluginKey::of<ZelTaskManager>(), {}}),
                ElementsAre(c.get(), &a, &b));

    // Frees c without removing it first; the frame below has to pass over it.
    c.reset();
    EXPECT_EQ(plugins.resume({"a"}), 1);
    EXPECT_THAT(plugins.removeSeveral({"b"}), ElementsAre(&b));
    EXPECT_EQ(run(1), "a|");
    EXPECT_EQ(std::pair(plugins.numActive(), plugins.numWorks()), std::pair(3, 1));
}

TEST_F(Plugins, NoneRunsTwiceWhenAnotherJoinsInFrontOfIt) {
    NotingPlugin a(calls, "a"), z(calls, "z");
    // z sorts in front of a but joins while a is being updated. A walk by position over the
    // changed list would meet a again and give "aa|" in the first frame. In the second frame a
    // adds z once more, which has no effect.
    a.recruit = &z;
    plugins.add(a);
    EXPECT_EQ(run(2), "a|za|");
}

TEST_F(Plugins, TasksRunOneCallAFrameAndThenReport) {
    ZelTaskManager tasks;
    tasks.eventComplete.add([&](ZelTaskManager&) { calls += '!'; });
    // A task that answers false runs again in the next frame, so counting down from 2 gives two
    // frames of 'a'.
    tasks.addTask([this, left = 2]() mutable { return calls += 'a', --left == 0; });
    tasks.addInstantTask([&] {
        calls += 'b';
        // Queued from inside a running task, 'u' still goes ahead of the pause and of 'c', which
        // were waiting before it.
        tasks.addUrgentTask(note('u'));
    });
    tasks.addPause(0.04);
    // An instant task runs once whatever it answers: 'c' and 'z' answer false and are not
    // repeated.
    tasks.addInstantTask(note('c', false));
    tasks.addUrgentInstantTask(note('z', false));
    EXPECT_TRUE(plugins.get({""}).empty()) << "it has no tag to be found by";
    // Frame 1 runs the urgent z, 2 and 3 run a, 4 runs b and 5 runs u. The pause takes 6 to 8, c
    // runs in 9, the completion is reported in 10, and 11 is idle.
    EXPECT_EQ(run(11), "z|a|a|b|u||||c|!||");
    EXPECT_FALSE(plugins.contains(tasks));
}

TEST_F(Plugins, CyclingTasksStayPausedUntilResumed) {
    ZelTaskManager tasks(true);
    tasks.addTask(note('a'));
    // With true the task leaves the cycle after its first run, so the second round is a, b without
    // x.
    tasks.addTask(note('x'), true);
    tasks.addTask(note('b'));
    EXPECT_EQ(run(5), "a|x|b|a|b|");
    tasks.setPause(true);
    // Pauses are not counted: one setPause(false) ends both.
    tasks.setPause(true);
    EXPECT_EQ(run(1), "|");
    tasks.setPause(false);
    // The queue is emptied by the very task that it is running, and the cycle must not put that
    // task back afterwards.
    tasks.addUrgentTask([&] { tasks.clear(); });
    EXPECT_EQ(run(2), "||");
    EXPECT_EQ(tasks.numTasks(), 0);
}

struct Sounds : FrameworkTest {
    Sounds() { sounds.addEmbedded(tone(), "tone"); }

    // The channel opened last. A sound has to have been played before this is called.
    platform::RecordedChannel& channel() { return *machine.audio().channels().back(); }

    ZelSoundManager& sounds = *ZelG::sounds;
    std::shared_ptr<ZelEntity> source = state().spawn<ZelEntity>();
};

TEST_F(Sounds, AFinishedOneReportsAndIsReused) {
    sounds.volume = 0.8;
    const auto sound = sounds.play("tone");
    int ends = 0;
    sound->eventComplete.add([&](ZelSound&) { ++ends; });
    EXPECT_EQ(channel().transform.volume, 0.8);
    // The last argument refuses a second "tone" while the first still plays.
    EXPECT_EQ(sounds.play("tone", 1, nullptr, true), nullptr);

    machine.advance(200);
    sounds.pause();
    machine.advance(1000);
    sounds.resume();
    EXPECT_EQ(channel().startMs, 200);
    // The tone is heard for 200 ms before the pause and 301 after it, and has ended by then. The
    // 1000 ms spent paused do not count, or the end would have come earlier.
    machine.advance(301);
    EXPECT_EQ(ends, 1);

    // The finished sound object is handed out again. Its given volume replaces the manager's 0.8
    // and is not multiplied by it, which would give 0.4.
    EXPECT_EQ(sounds.play("tone", 0.5), sound);
    EXPECT_EQ(channel().transform.volume, 0.5);
    sounds.stop("tone");
    machine.advance(1000);
    // The listener from the first use hears nothing of the second, so the count stays at 1.
    EXPECT_EQ(std::pair(ends, sounds.numDead()), std::pair(1, 1));
}

TEST_F(Sounds, TakeVolumeAndPanFromTheCameraOrTheListeners) {
    const auto heard = [&] {
        // Volume and pan are read after a frame, since that is when they follow the positions.
        return machine.runFrames(), ZelPoint{channel().transform.volume, channel().transform.pan};
    };
    source->reset(610, 240);
    sounds.play("tone", 1, source);
    EXPECT_EQ(heard(), (ZelPoint{0.5, 0.5}));

    sounds.addListener(source);
    // One listener stands on the source and the other 890 to its right. The source lies to the
    // left of the second, which turns the pan negative.
    sounds.addListener(state().spawn<ZelEntity>())->reset(1500, 240);
    EXPECT_EQ(heard(), (ZelPoint{0.5, -0.5}));

    sounds.mute = true;
    EXPECT_EQ(heard().x, 0);
    EXPECT_EQ(sounds.play("tone"), nullptr);
}

TEST_F(Sounds, FadeOutIntoAPauseAndInAgain) {
    ZelG::fixedElapsed = true;
    // With a fixed elapsed time each frame counts as 0.25 s, so a fade of 0.5 s is half done after
    // one frame and over after two.
    ZelG::maxElapsed = 0.25;
    sounds.addListener(source);
    const auto sound = sounds.play("tone", 1, source);
    sound->fadeOut(0.5, true);
    machine.runFrames();
    EXPECT_EQ(channel().transform.volume, 0.5);
    machine.runFrames();
    EXPECT_FALSE(channel().isPlaying());

    sound->fadeIn(1);
    // fadeIn() takes its first step at once: 0.25 here, and three frames of 0.25 more make 1.
    EXPECT_EQ(channel().transform.volume, 0.25);
    EXPECT_GT(channel().startMs, 0);
    machine.runFrames(3);
    EXPECT_EQ(channel().transform.volume, 1);
}

TEST_F(Sounds, AReusedOneCarriesNothingOfItsLastUse) {
    ZelG::fixedElapsed = true;
    ZelG::maxElapsed = 0.25;
    sounds.addListener(source);
    const auto sound = sounds.play("tone", 1, source);
    // Leaves the sound in the middle of a fade and paused, two states that the next use must not
    // inherit.
    sound->fadeOut(1);
    machine.runFrames();
    sounds.pause();
    sounds.stop("tone");

    EXPECT_EQ(sounds.play("tone", 1, source), sound);
    EXPECT_EQ(channel().startMs, 0);
    // Four frames are a full second, in which a leftover fade would have silenced the sound.
    machine.runFrames(4);
    EXPECT_TRUE(channel().isPlaying());
    EXPECT_EQ(channel().transform.volume, 1);
    sounds.pause();
    EXPECT_FALSE(channel().isPlaying());
}

TEST_F(Sounds, AMissingOneWarnsOnceAndTakesNoSlot) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sounds.play("bang"), nullptr);
    EXPECT_EQ(sounds.recycle("bang"), nullptr);
    EXPECT_EQ(sounds.play("crash"), nullptr);
    const std::string log = ZelG::debugger->console->text();
    for (const std::string name : {"bang", "crash"}) {
        const std::string warning = "WARNING: Missing sound \"" + name + "\".";
        // Equal first and last positions mean one warning at most. They are also equal when there
        // is none, so the next check is needed too.
        EXPECT_EQ(log.find(warning), log.rfind(warning)) << name;
        EXPECT_THAT(log, testing::HasSubstr(warning));
    }
    EXPECT_EQ(sounds.numSounds(), 0);
    EXPECT_TRUE(machine.audio().channels().empty());
}

struct Loader : FrameworkTest {
    Loader() {
        loader.countPerStep = 2;
        loader.eventStart.add([&](ZelAssetLoader&) { reports += "start "; });
        loader.eventProcess.add(
            [&](ZelAssetLoader&, double share) { reports += platform::toText(share) + " "; });
        loader.eventComplete.add([&](ZelAssetLoader&) { reports += "complete "; });
    }

    const ZelAssetLoader::GraphicSource strip{"strip", [] { return platform::Bitmap(8, 4, 0xFFFFFFFF); }};
    std::string reports;
    // Declared after `reports`, to which its listeners write, so that it is destroyed first.
    ZelAssetLoader loader;
};

TEST_F(Loader, CachesEachKindInStepsAndIgnoresASecondStart) {
    loader.addGraphic(strip);
    // Frames 2 wide cut the 8 pixels of the strip into 4 frames.
    loader.addGraphic(strip, "cells", {.frameWidth = 2});
    loader.addSprite({"still", std::make_shared<platform::DisplayObject>});
    loader.addAtlas(strip, R"(<Atlas><SubTexture name="a1" x="0" y="0" width="3" height="4"/></Atlas>)",
                    "atlas");
    // Has to come after its atlas, because the queue is worked off in order.
    loader.addGraphicFromAtlas("atlas", "cut", "a");
    loader.start();
    // The first start has done two of five items at once, 2 / 5 = 0.4. This one is ignored while
    // the run is under way.
    loader.start();
    EXPECT_EQ(reports, "start 0.4 ");

    machine.advance(2);
    EXPECT_EQ(reports, "start 0.4 0.8 complete ");
    for (const auto& [key, frames] : {std::pair{"strip", 1}, {"cells", 4}, {"still", 1}, {"cut", 1}}) {
        EXPECT_EQ(ZelAnimation::fromCache(key)->totalFrames, frames) << key;
    }
    // With an empty queue a start reports completion alone.
    loader.start();
    EXPECT_EQ(reports, "start 0.4 0.8 complete complete ");
}

TEST_F(Loader, AFailedRunNeverReportsCompletion) {
    loader.addGraphicFromAtlas("absent", "broken");
    loader.countPerStep = 0;
    EXPECT_THAT([&] { loader.start(); },
                FailsWith("ZelAssetLoader: Number of processed clips in one step must be greater than 0."));
    loader.countPerStep = 1;
    // Newest listeners go first, so this one throws before the fixture's can write "start ". It is
    // gone after one call, and the two attempts below each get as far as "start ".
    loader.eventStart.addInstant([](ZelAssetLoader&) { throw std::runtime_error("Not now."); });
    EXPECT_THAT([&] { loader.start(); }, FailsWith("Not now."));
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(
            [&] { loader.start(); },
            FailsWith(
                "Atlas with key \"absent\" not found. Add atlasinto list before to making animations."));
    }
    machine.advance(10);
    EXPECT_EQ(reports, "start start ");
}

/// A family of clips that share a piece, turn and nest it, and write on it.
constexpr std::string_view FAMILY = R"(
clip Spin frames=5
  piece d/dot rot={frame*17}
for n in 1..10
  clip Ahead{n} frames={n + 2} step={n % 2 + 1}
    piece d/dot x={frame * n / 3} scale={1 + n / 10}
    use Spin name=inner y=8
    text "{n}" size=14 glow=#f00 blur=4
)";
constexpr std::string_view DOT = R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="dot">
  <circle r="9" fill="#3fa3d1" stroke="#1d1526" stroke-width="2.5"/></g></svg>)";

const platform::ClipLibrary& family() {
    // Built at the first call, once even if several threads ask together, and kept until the
    // program ends, so sources taken from it stay usable by the workers.
    static const Art art{std::string(FAMILY), std::string(DOT)};
    return art.library;
}

// Only the exception for an unknown key means no; others pass through and fail the test.
bool isCached(const std::string& key) {
    try {
        ZelAnimation::fromCache(key);
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

std::string aheadKey(int n) {
    return "Ahead" + std::to_string(n);
}

TEST_F(Loader, WorkersBuildAheadWhileTheStepsCacheInQueueOrderWhatOneThreadWouldBuild) {
    for (int n = 1; n <= 10; ++n) loader.addClip(family().source(aheadKey(n)));
    loader.countPerStep = 4;
    loader.workers = 4;
    // Building ahead caches nothing by itself; a clip appears in the cache when a step reaches it.
    loader.buildAhead();
    EXPECT_FALSE(isCached(aheadKey(1)));

    loader.start();
    EXPECT_EQ(reports, "start 0.4 ");
    EXPECT_TRUE(isCached(aheadKey(4)));
    EXPECT_FALSE(isCached(aheadKey(5)));
    machine.advance(1);
    EXPECT_TRUE(isCached(aheadKey(8)));
    EXPECT_FALSE(isCached(aheadKey(9)));
    machine.advance(1);
    EXPECT_EQ(reports, "start 0.4 0.8 complete ");

    // Another library paints everything afresh, on this thread.
    const Art alone{std::string(FAMILY), std::string(DOT)};
    for (int n = 1; n <= 10; ++n) {
        ZelAnimation built;
        built.makeFromClip(*alone.library.make(aheadKey(n)));
        expectSameFrames(*ZelAnimation::fromCache(aheadKey(n)), built);
    }
}

TEST(WorkAhead, OneThreadBeginsAtTheEndSoThatALongLastJobDoesNotFinishAlone) {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::size_t> begun;
    bool isReleased = false;
    std::vector<ZelWorkAhead::Job> jobs;
    for (std::size_t job = 0; job < 6; ++job) {
        // Each job notes its number and then blocks, so neither thread can begin a second job
        // before the check. `job` is copied because the loop goes on changing it.
        jobs.emplace_back([&, job] {
            std::unique_lock locked(lock);
            begun.push_back(job);
            changed.notify_all();
            changed.wait(locked, [&] { return isReleased; });
            return ZelWorkAhead::Finish([] {});
        });
    }

    ZelWorkAhead ahead(std::move(jobs), 2);
    {
        // The lock has to be let go before take(), since the waiting jobs need it to return. The
        // time limit turns a missing thread into a failed check instead of an endless wait.
        std::unique_lock locked(lock);
        changed.wait_for(locked, std::chrono::seconds(5), [&] { return begun.size() == 2; });
        EXPECT_THAT(begun, testing::UnorderedElementsAre(0, 5));
        isReleased = true;
    }
    changed.notify_all();
    for (std::size_t job = 0; job < ahead.size(); ++job) ahead.take(job)();
}

TEST_F(Loader, AClipReplacedAfterItsBuildingBeganIsBuiltAgainAndABrokenOneStopsTheRunAtItsTurn) {
    loader.countPerStep = 1;
    loader.workers = 2;
    loader.addClip(family().source("Spin"), "AheadReplaced");
    loader.addClip({"AheadBroken", [] { return family().make("NoSuchClip"); }});
    loader.addClip(family().source("Ahead3"), "AheadNeverCached");
    loader.buildAhead();
    // The first step already caches this clip, with 7 + 2 = 9 frames, and not the 5 of Spin that a
    // worker may have built. The queue counts four additions, hence the 0.25 below.
    loader.addClip(family().source("Ahead7"), "AheadReplaced");

    loader.start();
    EXPECT_EQ(ZelAnimation::fromCache("AheadReplaced")->totalFrames, 9);
    // The failure of a worker's build comes out in the step that reaches the clip, and not in
    // buildAhead(). No later step runs.
    EXPECT_THAT([&] { machine.advance(1); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("NoSuchClip")));
    machine.advance(10);
    EXPECT_EQ(reports, "start 0.25 ");
    EXPECT_FALSE(isCached("AheadNeverCached"));
}

}  // namespace
