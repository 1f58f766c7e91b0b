/*
 * Works the developer overlay with keys, pointer moves and clicks at fixed places on the stage,
 * and reads back its windows, texts and pixels. The fixture has already typed a backquote, so its
 * tests start with the overlay open and the next backquote closes it. The overlay is reached
 * through the globals in ZelG, which the tests also use to change what it shows. The last test
 * runs the game itself, outside developer mode.
 */
#include "debug/OverlayTest.h"

#include "playtest/GameDriver.h"
#include "zelkor/ZelActor.h"
#include "zelkor/ZelMouse.h"
#include "zelkor/ZelSoundManager.h"
#include "zelkor/debug/ZelDrawer.h"

using platform::Point;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

std::vector<bool> openWindows() {
    return {ZelG::debugger->console->visible, ZelG::debugger->perfomance->visible,
            ZelG::debugger->monitor->visible};
}

std::string kindAt(int left) {
    for (const auto& child : ZelG::debugger->children()) {
        const auto* button = dynamic_cast<ZelSysButton*>(child.get());
        if (button && button->x == left) return button->kind();
    }
    return "none";
}

Point placeOf(const ZelWindow& window) {
    return {window.x, window.y};
}

TEST_F(OverlayTest, ReopensTheWindowsThatWereOpenAndOnlyInDeveloperMode) {
    EXPECT_THAT(openWindows(), ElementsAre(true, true, true));
    EXPECT_EQ(textsOf(overlay()).front(), "Zelkor Alpha 0.3.5");
    machine.click(160, 230);  // The monitor's close button.
    ZelG::setDebugMode(false);
    type("`");
    EXPECT_FALSE(overlay().visible);
    EXPECT_EQ(overlay().stage(), nullptr);

    ZelG::setDebugMode(true);
    machine.keyDown({.charCode = '~', .ctrl = true, .shift = true});
    EXPECT_THAT(openWindows(), ElementsAre(true, true, false));
}

TEST_F(OverlayTest, SystemButtonsSwitchWhatTheyShow) {
    for (const int left : {659, 687, 640, 626}) machine.click(left, 1);
    EXPECT_THAT(openWindows(), ElementsAre(false, true, false));
    EXPECT_TRUE(ZelG::debugDraw && ZelG::sounds->mute);
    EXPECT_EQ(kindAt(640) + kindAt(626), "DebugdrawOnSoundOff");

    // The first round hit the buttons at their top left, this one 11 further right and at 12 down.
    // The windows began open: 659 switched the console off and now on again, 687 switched the
    // monitor off, and 673 now does the same to the performance window.
    for (const int left : {659, 673, 640, 626}) machine.click(left + 11, 12);
    EXPECT_THAT(openWindows(), ElementsAre(true, false, false));
    EXPECT_FALSE(ZelG::debugDraw || ZelG::sounds->mute);
    EXPECT_EQ(kindAt(640) + kindAt(626), "DebugdrawOffSoundOn");

    machine.click(706, 5);
    EXPECT_FALSE(overlay().visible);
}

TEST_F(OverlayTest, UserButtonsLightUpAndMayRemoveThemselves) {
    // The handler removes the very button whose click is being handled, so the button has to last
    // until its handler returns. Its place at 607 then goes to the next button made.
    const auto button =
        overlay().makeButton(ZelSysButton::BUG, [](ZelSysButton&) { overlay().removeAllButtons(); });
    const platform::Argb resting = pixel(607, 5);
    machine.movePointer(610, 5);
    EXPECT_NE(pixel(607, 5), resting);
    EXPECT_EQ(machine.stage().shownCursor(), platform::CursorShape::HAND);
    button->setKind("NoSuchIcon");
    EXPECT_EQ(pixel(607, 1), 0xFFFFFFFF);

    machine.click(610, 5);
    EXPECT_EQ(kindAt(607), "none");
    overlay().makeButton(ZelSysButton::SAVE, nullptr);
    machine.click(610, 5);
    EXPECT_EQ(kindAt(607), "Save");
}

TEST_F(OverlayTest, LendsTheSystemPointerWhileItCoversACustomCursor) {
    // Closes the overlay first, so that the loop opens it in its first round and closes it in its
    // second.
    type("`");
    cacheBlocks("arrow", 4, 4, {0xFFFF0000});
    ZelG::mouse->makeCursor("arrow");
    ZelG::setUseSystemCursor(false);
    for (const bool shown : {true, false}) {
        type("`");
        EXPECT_EQ(machine.stage().cursorVisible, shown);
        EXPECT_EQ(ZelG::mouse->cursor->exists, !shown);
    }
}

TEST_F(OverlayTest, ADragRaisesTheWindowAndEndsWithTheButtonOrTheWindow) {
    machine.movePointer(110, 124);
    machine.press();
    EXPECT_EQ(overlay().children().back(), overlay().console);
    machine.movePointer(30, 300);
    machine.release();
    machine.movePointer(40, 310);
    // The pointer went 80 left and 176 down while pressed, which took the console from (10, 24) to
    // here. The move after the release adds nothing.
    EXPECT_EQ(placeOf(console()), (Point{-70, 200}));

    machine.press();
    type("`");
    // The button comes up while the overlay is closed. A drag that still waited for it would carry
    // the console along to (400, 400).
    machine.release();
    type("`");
    machine.movePointer(400, 400);
    EXPECT_EQ(placeOf(console()), (Point{-70, 200}));
}

TEST_F(OverlayTest, ARootThatEndsInTheMiddleOfThingsLeavesNothingToTheNext) {
    const auto kept = std::make_shared<ZelEntity>();
    for (const int framesIntoCollection : {1, 3}) {
        ZelG::track(kept);
        ZelDrawer::showAxis = false;
        ZelG::registerCommand("end", [] { ZelG::zelkor()->removeFromParent(); });
        machine.movePointer(110, 124);
        machine.press();
        enter("-gc");
        machine.runFrames(framesIntoCollection);
        // Typed with type(), since enter() would go on to read the console after this command has
        // taken its root off the stage.
        type("end\r");
        EXPECT_THAT(machine.stage().children(), testing::IsEmpty());

        machine.stage().spawnChild<Zelkor>(std::make_shared<ZelState>, 60);
        machine.movePointer(200, 100);
        machine.release();
        machine.runFrames(10);
        EXPECT_EQ(linesOf(console().text()).size(), 1);
        EXPECT_TRUE(ZelDrawer::showAxis);
        type("`");
    }
    // The entity in kept is still alive, so an empty memory shows that what the old roots tracked
    // went with them.
    enter("-gc");
    machine.runFrames(10);
    EXPECT_THAT(answer(), Contains("  ZelMemory is empty."));
}

TEST_F(OverlayTest, MonitorListsWatchedValuesAndFitsThem) {
    ZelMonitor& monitor = *overlay().monitor;
    const auto shows = [](const char* names, const char* values) {
        return ElementsAre("Monitor", names, values);
    };
    const int oneLine = monitor.height();
    ZelG::watchValue("a", 10);
    ZelG::watchValue("b", 3.5);
    ZelG::watchValue("c", {});
    EXPECT_THAT(textsOf(monitor), shows("a\nb", "10\n3.5"));
    EXPECT_GT(monitor.height(), oneLine);

    ZelG::beginWatch();
    ZelG::unwatchValue("a");
    // The temporary string is gone by the time endWatch() shows it, so its text has to be kept as
    // a copy. Until then the old lines stay.
    ZelG::watchValue("b", std::string("a text that is soon gone"));
    EXPECT_THAT(textsOf(monitor), shows("a\nb", "10\n3.5"));
    ZelG::endWatch();
    EXPECT_THAT(textsOf(monitor), shows("b", "a text that is soon gone"));
    EXPECT_EQ(monitor.bounds().bottom(), oneLine);

    monitor.hide();
    ZelG::watchValue("b", true);
    ZelG::setDebugMode(false);
    // Outside developer mode neither of these calls counts: d does not appear, and b stays with
    // the value it got while the monitor was hidden.
    ZelG::watchValue("d", 1);
    ZelG::unwatchValue("b");
    monitor.show();
    EXPECT_THAT(textsOf(monitor), shows("b", "true"));
    monitor.clear();
    EXPECT_THAT(textsOf(monitor), shows("-", "-"));
}

TEST_F(OverlayTest, PerformanceSamplesEachSecondEvenWhileHidden) {
    ZelPerfomance& window = *overlay().perfomance;
    ZelG::setFrameRate(10);
    machine.runFrames(9);
    EXPECT_EQ(textsOf(window)[1], "");
    machine.runFrames();
    EXPECT_THAT(textsOf(window), Contains("10.0 fps").Times(2));

    window.hide();
    ZelG::setFrameRate(2);
    machine.runFrames(2 * 60);
    // The list holds the last 60 samples, so the first one, of 10 fps, has dropped out. It still
    // counts below as the highest rate and in the average: (10 + 60 × 2) / 61 = 2.13.
    EXPECT_EQ(window.fpsList, ZelPerfomance::Samples(60, 2.0));
    EXPECT_EQ(window.memList.size(), 60);
    EXPECT_GT(window.minMem, 1);

    // Parts of a millisecond are cut off, so 499.9 shows as 499. The runtime gets what is left of
    // the 500 ms a frame has at 2 fps, even below zero: 500 - 499 - 3 = -2.
    window.ratingUpdate = ZelRating(1, 499.9);
    window.ratingRender = ZelRating(1, 3);
    window.show();
    const std::string runtime = machine.systemInfo().runtime;
    EXPECT_THAT(
        textsOf(window),
        ElementsAre("Perfomance", "10.0 fps", "2.0 fps", testing::EndsWith(" mb"), testing::EndsWith(" mb"),
                    StartsWith("Current 2.0 fps : Average 2.1 fps : Memory Used "),
                    "Upd 499 ms : Rnd 3 ms : Plg 0 ms : " + runtime + " -2 ms : Total 500 ms"));
    EXPECT_EQ(pixel(180 + 400, 224 + 65), 0xFF96FF00) << "the line of the lowest rate lies on the axis";

    window.stop();
    // At 2 fps these frames last 5 seconds, which a running window would add to the 61 sampled so
    // far.
    machine.runFrames(10);
    EXPECT_EQ(window.runningTime(), 61);
}

TEST(TheGame, KeepsTheDeveloperToolsShut) {
    GameDriver game;
    game.run(60);
    const platform::Bitmap before = game.machine.screen();
    game.machine.keyDown({.keyCode = 192, .charCode = '`'});
    game.machine.keyDown({.keyCode = 192, .charCode = '~', .ctrl = true, .shift = true});
    EXPECT_TRUE(game.machine.screen() == before);
    EXPECT_FALSE(ZelG::debugger->visible);
}

}  // namespace
