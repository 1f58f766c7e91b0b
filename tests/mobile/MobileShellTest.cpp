/*
 * Runs the mobile shell on a headless machine whose clock, keys, alerts and adverts the tests
 * control. The shell loads the game from a shared library and puts it on the stage, and also looks
 * after scaling, the question before quitting, adverts and the move to the background. What it
 * does shows in the recorded calls and in the traces, to which the loaded game writes as well.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "mobile/MobileShell.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessPlatform.h"

namespace mobile {
namespace {

namespace fs = std::filesystem;
using platform::AdvertEvent;
using platform::KeyEvent;
using platform::ScaleMode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* MODULE = "test-card.so";
constexpr int ADVERT_INTERVAL_MS = 120'000;

class MobileShellTest : public testing::Test {
protected:
    std::shared_ptr<MobileShell> start(const std::string& moduleFile = MODULE) {
        const auto shell = stage.spawnChild<MobileShell>(moduleFile, "unit-1");
        // Gives the shell a turn without moving the clock, so that the times in a test count from
        // the start.
        machine.advance(0);
        return shell;
    }

    /// Down and up.
    void press(int key) {
        machine.keyDown({.keyCode = key});
        machine.keyUp({.keyCode = key});
    }

    static bool showsGame(const MobileShell& shell) { return shell.children().back()->name == "test card"; }

    platform::HeadlessPlatform machine;
    platform::Stage& stage = machine.stage();
    platform::RecordingMobileServices& device = machine.mobile();
    // Refers into the machine, which is declared first and so outlives it.
    platform::RecordingAdvertClient& adverts = *device.adverts;
};

TEST_F(MobileShellTest, RunsTheModuleOnItsOwnPlatformAndKeepsItsShapeForEightSeconds) {
    // Both settings start out different from what the shell must choose, or the checks below would
    // prove nothing.
    stage.align = platform::StageAlign::TOP_LEFT;
    stage.scaleMode = ScaleMode::EXACT_FIT;
    EXPECT_TRUE(showsGame(*start()));
    EXPECT_TRUE(device.isKeptAwake);
    EXPECT_EQ(stage.align, platform::StageAlign::CENTER);
    EXPECT_EQ(stage.scaleMode, ScaleMode::SHOW_ALL);

    for (int second = 1; second <= 9; ++second) {
        // Undone before each second passes, to see whether the shell sets it again. It does so up
        // to the eighth second and then lets the value stand.
        stage.scaleMode = ScaleMode::EXACT_FIT;
        machine.advance(1000);
        EXPECT_EQ(stage.scaleMode == ScaleMode::SHOW_ALL, second <= 8) << second;
    }
    machine.keyDown({.keyCode = 65, .charCode = 'a'});
    // The trace comes from the module and reaches this machine, so both work on the same platform.
    EXPECT_THAT(machine.traces, ElementsAre("key 65 97"));
}

TEST_F(MobileShellTest, WhatIsNoModuleLeavesTheEmptyShell) {
    const fs::path folder = platform::programFile().parent_path();
    const std::string module = platform::readFile(folder / MODULE).value();
    std::string withoutEntry = module;
    // Changes the first letter of the entry point's name wherever it occurs. The file stays a
    // well-formed library of the same length, but looking the name up fails. Each change removes a
    // match, so searching from the start comes to an end.
    for (std::size_t at = 0; (at = withoutEntry.find("makeModuleRoot")) != module.npos;)
        withoutEntry[at] = 'f';

    const auto expectFailure = [&](const std::string& file) {
        machine.traces.clear();
        EXPECT_FALSE(showsGame(*start(file))) << file;
        EXPECT_THAT(machine.traces, ElementsAre(StartsWith("Cannot load the game module: "))) << file;
    };
    // The process number keeps test runs at the same time from overwriting each other's file.
    const std::string name = "bad-" + std::to_string(getpid()) + ".so";
    for (const std::string& bytes :
         {std::string(), std::string(999, 'x'), module.substr(0, 5000), withoutEntry}) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the shell loads them.
        std::ofstream(folder / name) << bytes;
        expectFailure(name);
        fs::remove(folder / name);
    }

    // This copy is a valid module in the wrong folder. It must be refused both by a name relative
    // to the working folder and by its full path, since modules are taken from the program's
    // folder.
    fs::copy_file(folder / MODULE, machine.dataFolder() / "elsewhere.so");
    const fs::path workingFolder = fs::current_path();
    fs::current_path(machine.dataFolder());
    expectFailure("elsewhere.so");
    expectFailure(machine.dataFolder() / "elsewhere.so");
    // The working folder belongs to the whole process, so it is put back for later tests.
    fs::current_path(workingFolder);
}

TEST_F(MobileShellTest, BackOrEscapeAsksAndOnlyYesQuits) {
    constexpr int ESCAPE = 27;
    start();
    press(KeyEvent::BACK);
    ASSERT_TRUE(device.openAlert);
    EXPECT_EQ(device.openAlert->message, "Do You Really Want To Quit?");
    EXPECT_EQ(device.openAlert->title, "Exit Alert");
    EXPECT_THAT(device.openAlert->buttons, ElementsAre("YES", "NO"));

    // Answers are button positions as text: "0" is YES and "1" is NO, while "-1" matches neither
    // button. After either of these two the next key press must ask again.
    for (const char* answer : {"1", "-1"}) {
        device.answerAlert(answer);
        press(ESCAPE);
        ASSERT_TRUE(device.openAlert);
    }
    EXPECT_THAT(machine.traces, ElementsAre("Answer NO!", "Ignore"));  // And the game saw no key.
    EXPECT_FALSE(device.hasExited());
    device.answerAlert("0");
    EXPECT_TRUE(device.hasExited());
}

// A held key repeats its press: a question asked anew would drop the press on YES or NO under way.
TEST_F(MobileShellTest, AHeldBackKeyAsksOnceUntilItIsReleased) {
    constexpr int ESCAPE = 27;
    start();
    for (const int back : {KeyEvent::BACK, ESCAPE}) {
        machine.keyDown({.keyCode = back});
        ASSERT_TRUE(device.openAlert) << back;
        // Takes the alert away without an answer, so that a second question from the repeated
        // press would show.
        device.openAlert.reset();
        machine.keyDown({.keyCode = back});
        EXPECT_FALSE(device.openAlert) << back << " repeated";
        machine.keyUp({.keyCode = back});
        machine.keyDown({.keyCode = back});
        EXPECT_TRUE(device.openAlert) << back << " pressed again";
        device.answerAlert("1");
        // Without this release the key would still count as held.
        machine.keyUp({.keyCode = back});
    }
    EXPECT_THAT(machine.traces, ElementsAre("Answer NO!", "Answer NO!"));  // And the game saw no key.
}

TEST_F(MobileShellTest, AnAttemptComesEveryTwoMinutesAndListensUntilItsCachingEnds) {
    start();
    machine.advance(ADVERT_INTERVAL_MS - 1);
    EXPECT_THAT(adverts.calls, IsEmpty());
    machine.advance(1);
    EXPECT_THAT(adverts.calls, ElementsAre("init", "cache unit-1"));

    // A failed init is traced but does not end the attempt; the failed caching does, so the event
    // after it leaves no trace.
    adverts.event.emit({AdvertEvent::INIT_FAIL, "offline"});
    adverts.event.emit({AdvertEvent::CACHE_FAIL, "no fill"});
    adverts.event.emit({AdvertEvent::CLOSED, "too late"});
    machine.advance(ADVERT_INTERVAL_MS);
    EXPECT_THAT(machine.traces,
                ElementsAre("Ready", "initFail offline", "interstitialCacheFail no fill", "Ready"));
}

TEST_F(MobileShellTest, AfterFailedAndUnansweredAttemptsOneCachedAdvertIsShownOnce) {
    start();
    for (int attempt = 0; attempt < 3; ++attempt) {
        machine.advance(ADVERT_INTERVAL_MS);
        adverts.event.emit({AdvertEvent::CACHE_FAIL});
    }
    // Two more attempts start, the first left without an answer. If it were still listening when
    // the second succeeds, the advert would be shown twice.
    machine.advance(2 * ADVERT_INTERVAL_MS);
    adverts.event.emit({AdvertEvent::CACHE_OK});
    adverts.event.emit({AdvertEvent::CACHE_OK});
    EXPECT_EQ(std::ranges::count(adverts.calls, "init"), 5);
    EXPECT_EQ(std::ranges::count(adverts.calls, "show"), 1);
}

TEST_F(MobileShellTest, InTheBackgroundThereIsNeitherSoundNorAdvert) {
    start();
    device.deactivate.emit();
    // A second deactivation must not call for a second activation.
    device.deactivate.emit();
    machine.advance(ADVERT_INTERVAL_MS);
    EXPECT_EQ(machine.audio().masterVolume(), 0);
    EXPECT_THAT(adverts.calls, IsEmpty());

    device.activate.emit();
    machine.advance(ADVERT_INTERVAL_MS);
    EXPECT_EQ(machine.audio().masterVolume(), 1);
    // The single "Ready" shows that the attempt missed in the background is not made up for.
    EXPECT_THAT(machine.traces, ElementsAre("outside", "outside", "inside", "Ready"));
}

}  // namespace
}  // namespace mobile
