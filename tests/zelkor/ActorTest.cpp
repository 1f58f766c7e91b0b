/*
 * Checks actors, buttons, labels, masks and the custom cursor through what a player would notice:
 * pixels, signals and the pointer's shape. The fixture caches small colour blocks, one frame for
 * each colour, so a pixel's colour tells which frame was drawn. Tests spawn entities into the
 * current state, move the pointer or change a property, run frames and only then look, because
 * signals and pictures come about while a frame runs. The blocks lie centred on their entity, so a
 * 40 by 20 block at (100, 100) covers x from 80 to 120.
 */
#include "support/FrameworkTest.h"
#include "zelkor/ZelActor.h"
#include "zelkor/ZelButton.h"
#include "zelkor/ZelLabel.h"
#include "zelkor/ZelMask.h"
#include "zelkor/ZelMouse.h"

namespace {

constexpr platform::Argb BLACK = 0xFF000000, WHITE = 0xFFFFFFFF;
constexpr platform::Argb RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;

struct Actors : FrameworkTest {
    Actors() {
        cacheBlocks("four", 40, 20, {RED, GREEN, BLUE, WHITE});
        cacheBlocks("two", 40, 20, {RED, GREEN});
        cacheBlocks("white", 40, 20, {WHITE});
    }

    /// One frame for each step: (i)nside, (o)utside, (p)ress, (r)elease.
    void point(std::string_view steps) {
        // The frame after each step lets the entities see it before the next one comes; a press
        // and release within one frame would reach them as a single change.
        for (const char step : steps) {
            if (step == 'i') machine.movePointer(100, 100);
            if (step == 'o') machine.movePointer(300, 300);
            if (step == 'p') machine.press();
            if (step == 'r') machine.release();
            machine.runFrames();
        }
    }

    int countPixels(platform::Argb color) {
        const platform::Bitmap& screen = machine.screen();
        int count = 0;
        for (int y = 0; y < screen.height(); ++y) count += std::ranges::count(screen.row(y), color);
        return count;
    }
};

// The end is reported on the last frame, and a repeating actor then steps on from the first one.
// At speed 1 frame 2 therefore follows 4, while at 0.5 the position 1.5 still shows as 1. Reversed
// play starts from the last frame, and speed 0 never completes.
TEST_F(Actors, PlayTheirFramesAndReportEachEnd) {
    const struct {
        double speed;
        bool reverse, repeat;
        const char* shown;
    } cases[] = {
        {1, false, true, "234!234!2"}, {1, false, false, "234!4444"}, {0.5, false, true, "122334!1"},
        {1, true, true, "321!321!3"},  {0, false, true, "1111111"},
    };
    for (const auto& [speed, reverse, repeat, expected] : cases) {
        const auto actor = state().spawn<ZelActor>("four");
        actor->animationSpeed = speed;
        actor->reverse = reverse;
        actor->repeat = repeat;
        bool ended = false;
        actor->eventComplete.add([&](ZelActor&) { ended = true; });
        actor->play();

        std::string shown;
        for (int i = 0; i < 7; ++i) {
            machine.runFrames();
            // The exchange clears the flag, so each "!" belongs to the one frame in which the
            // signal came.
            shown += std::to_string(actor->shownFrame()) + (std::exchange(ended, false) ? "!" : "");
        }
        EXPECT_EQ(shown, expected);
        actor->destroy();
    }
}

TEST_F(Actors, JumpWithinTheAnimationAndSwitchOnlyToAnother) {
    ZelActor actor("four");
    // Requests are held within the frames 1 to 4, NaN counts as the first, and a fraction shows
    // the frame below it. The 2.7 comes last because the checks after the loop rely on it.
    for (const auto& [asked, shown] : {std::pair{0.0, 1}, {99.0, 4}, {std::nan(""), 1}, {2.7, 2}}) {
        actor.stopAtFrame(asked);
        EXPECT_EQ(actor.shownFrame(), shown);
    }
    // Switching to the animation already shown must not start it over, and a failed switch must
    // leave the position alone too, hence the 2.7 below.
    actor.switchAnimation("four");
    EXPECT_THAT([&] { actor.switchAnimation("run"); }, FailsWith("ZelActor: Missing animation 'run'."));
    EXPECT_EQ(actor.currentFrame, 2.7);

    // Adding an animation also makes it the current one, as the total of 2 shows. Stepping back
    // from its start leaves currentFrame at 0, yet the shown frame stays 1.
    actor.addAnimationFromCache("two", "run");
    actor.prevFrame();
    EXPECT_EQ(std::tuple(actor.currentFrame, actor.shownFrame(), actor.totalFrames), std::tuple(0.0, 1, 2));
}

TEST_F(Actors, AClickIsAReleaseInsideAfterAPressInside) {
    // A press is remembered while the pointer is away, so "ipoir" still clicks, but a press begun
    // outside ("opir") gives only an up. After a press inside, the up arrives even when the
    // release is outside.
    const std::pair<const char*, const char*> cases[] = {
        {"ipr", "over down up click "},
        {"ipor", "over down out up "},
        {"opir", "over up "},
        {"ipoir", "over down out over up click "},
    };
    for (const auto& [steps, expected] : cases) {
        const auto actor = state().spawn<ZelActor>("white", 100, 100);
        // An invisible actor still gets its pointer signals.
        actor->visible = false;
        std::string heard;
        const auto listen = [&](ZelSignal& signal, const char* name) {
            signal.add([&heard, name](ZelActor&) { heard += name; });
        };
        listen(actor->eventOver, "over ");
        listen(actor->eventOut, "out ");
        listen(actor->eventDown, "down ");
        listen(actor->eventUp, "up ");
        listen(actor->eventClick, "click ");
        point(steps);
        EXPECT_EQ(heard, expected);
        // The listeners refer to this pass's string, so the actor has to be gone before another
        // frame runs.
        actor->destroy();
    }
}

TEST_F(Actors, MayDestroyThemselvesInTheirOwnSignals) {
    // Destroying an entity inside its own signal must not upset the dispatch or the walk that is
    // still under way. Each of the four entities goes at another moment: on press, on hover, on
    // click and at the end of its animation.
    const auto destroyIt = [](ZelEntity& entity) { entity.destroy(); };
    state().spawn<ZelActor>("white", 100, 100)->eventDown.add(destroyIt);
    state().spawn<ZelButton>("two", 100, 100)->eventOver.add(destroyIt);
    state().spawn<ZelButton>("two", 100, 100)->eventClick.add(destroyIt);
    auto playing = state().spawn<ZelActor>("two", 100, 100);
    playing->eventComplete.add(destroyIt);
    // Gives up the test's own reference, so nothing here keeps the actor alive while it destroys
    // itself.
    std::exchange(playing, nullptr)->play();

    point("ipr");
    EXPECT_EQ(state().defGroup->numLiving(), 0);
    // A button destroyed while the pointer is over it must hand the cursor back as well.
    EXPECT_EQ(machine.stage().cursor, platform::CursorShape::AUTO);
}

TEST_F(Actors, TintAndFadeWithoutTouchingTheCache) {
    const auto tinted = state().spawn<ZelActor>("white", 100, 100);
    const auto plain = state().spawn<ZelActor>("white", 200, 100);
    // Both actors share the cached "white" picture, so the second one would change colour too if
    // the tint were written into the cache.
    tinted->setTint(0xFFFF6666);
    machine.runFrames();
    EXPECT_EQ(pixel(100, 100), 0xFFFF6666);
    EXPECT_EQ(pixel(200, 100), WHITE);

    // The tint's alpha byte plays no part: 0xFFFFFF restores white, and the fade is set apart.
    // White at 0.2 over black gives 255 * 0.2 = 51, which is 0x33.
    tinted->setTint(0xFFFFFF);
    tinted->setAlpha(0.2);
    // An alpha below 0 counts as 0. The actor can still be hit by its box, but not when the test
    // asks for its pixels.
    plain->setAlpha(-3);
    machine.runFrames();
    EXPECT_EQ(pixel(100, 100), 0xFF333333);
    EXPECT_EQ(pixel(200, 100), BLACK);
    EXPECT_TRUE(plain->hitTest(200, 100));
    EXPECT_FALSE(plain->hitTest(200, 100, true));
}

TEST_F(Actors, DrawAndTestTheirPixelsThroughMirrorAndTurn) {
    const auto halfClear = std::make_shared<ZelAnimation>("half");
    // Only the right half of the picture is filled, so its clear left half tells a box hit from a
    // pixel hit.
    halfClear->makeFromGraphic(
        [] {
            platform::Bitmap picture(40, 20);
            picture.fill({20, 0, 20, 20}, RED);
            return picture;
        },
        {.originX = 10});
    const auto actor = state().spawn<ZelActor>();
    actor->addAnimation(halfClear);

    // The origin is added to the position: unturned, the picture spans x from 110 to 150 and its
    // red half starts at 130. At scale 2 the middle of the red half lies (10 + 30) * 2 = 80 along
    // the picture's x axis, and a turn by 90 points that axis down, giving y = 180.
    const struct {
        double scaleX, angle;
        ZelPoint red, clear;
    } cases[] = {
        {1, 0, {140, 110}, {120, 110}}, {-1, 0, {60, 110}, {80, 110}}, {2, 90, {90, 180}, {90, 140}}};
    for (const auto& [scaleX, angle, red, clear] : cases) {
        actor->scaleX = scaleX;
        actor->reset(100, 100, angle);
        machine.runFrames();
        EXPECT_EQ(pixel(red.x, red.y), RED);
        EXPECT_EQ(pixel(clear.x, clear.y), BLACK);
        EXPECT_TRUE(actor->hitTestPoint(red, true));
        EXPECT_TRUE(actor->hitTestPoint(clear));
        EXPECT_FALSE(actor->hitTestPoint(clear, true));
    }
}

TEST_F(Actors, ButtonsShowTheFrameOfTheirStatus) {
    // The steps are outside, inside, press and release. With two frames the hover keeps frame 1
    // and only the press shows 2; with four, hover has frame 2 and the press 3.
    for (const auto& [key, expected] : {std::pair{"white", "1111"}, {"two", "1121"}, {"four", "1232"}}) {
        const auto button = state().spawn<ZelButton>(key, 100, 100);
        std::string shown;
        for (const char* step : {"o", "i", "p", "r"}) {
            point(step);
            shown += std::to_string(button->shownFrame());
        }
        EXPECT_EQ(shown, expected);
        button->destroy();
    }
}

TEST_F(Actors, ButtonsToggleSinkTheirLabelAndSleepWhileHidden) {
    const auto button = state().add(ZelButton::makeButton("four", "OK", std::make_shared<ZelLabel>("", 10)));
    button->reset(100, 100);
    // Selecting has no effect until the button is a toggle.
    button->setSelected(true);
    EXPECT_FALSE(button->selected());
    EXPECT_EQ(button->label->x, -button->label->width / 2);

    button->setToggle(true);
    const double restingY = button->label->y;
    point("ip");
    EXPECT_EQ(button->label->y, restingY + 1);
    // Listeners of eventUp run before the selection flips, so they still see the old value.
    button->eventUp.addInstant([](ZelButton& released) { EXPECT_FALSE(released.selected()) << "not yet"; });
    point("r");
    // A selected toggle rests in the DOWN status after the release.
    EXPECT_EQ(button->status, ZelButton::DOWN);
    EXPECT_EQ(machine.stage().cursor, platform::CursorShape::HAND);

    // Hiding the parent group puts the button to sleep: the press and release below would
    // otherwise unselect it, and the hand is given back.
    state().defGroup->visible = false;
    point("pr");
    EXPECT_TRUE(button->selected());
    EXPECT_EQ(machine.stage().cursor, platform::CursorShape::AUTO);
    EXPECT_THAT([&] { button->switchAnimation("on"); }, FailsWith("Missing button animation \"on\"."));
}

TEST_F(Actors, AButtonThatLeavesWithItsStateGivesTheHandBack) {
    // The old state and its button go away inside the button's own click, while the hand is still
    // shown.
    state().spawn<ZelButton>("two", 100, 100)->eventClick.add([](ZelButton&) {
        ZelG::switchState(std::make_shared<ZelState>());
    });
    point("ipr");
    EXPECT_EQ(machine.stage().cursor, platform::CursorShape::AUTO);
}

TEST_F(Actors, AReleaseOutsideAButtonGivesTheHandBackAndClicksNothing) {
    using platform::CursorShape;
    const auto button = state().spawn<ZelButton>("two", 100, 100);
    int clicks = 0;
    button->eventClick.add([&](ZelButton&) { ++clicks; });
    // In turn: in, out, pressed and released.
    const struct {
        const char* steps;
        CursorShape cursor;
        int clicks;
    } cases[] = {
        {"ipo", CursorShape::HAND, 0},   {"r", CursorShape::AUTO, 0}, {"ipor", CursorShape::AUTO, 0},
        {"ipoir", CursorShape::HAND, 1}, {"o", CursorShape::AUTO, 1},
    };
    for (const auto& [steps, cursor, clicksSoFar] : cases) {
        point(steps);
        EXPECT_EQ(machine.stage().cursor, cursor) << steps;
        EXPECT_EQ(clicks, clicksSoFar) << steps;
    }
}

TEST_F(Actors, TheCustomCursorFollowsThePointerAndTakesAButtonsLooks) {
    cacheBlocks("arrow", 4, 4, {GREEN});
    cacheBlocks("finger", 4, 4, {BLUE});
    // The two numbers shift the picture from the pointer, so with the pointer at 100 the 4 by 4
    // block shows at 110.
    ZelG::mouse->makeCursor("arrow", 10, 0);
    ZelG::mouse->makeCursor("finger", 10, 0);
    state().spawn<ZelButton>("white", 100, 100)->overCursorAnim = "finger";
    point("i");
    EXPECT_EQ(pixel(110, 100), BLUE);
    point("o");
    EXPECT_EQ(pixel(310, 300), GREEN);
    ZelG::mouse->hide();
    point("o");
    EXPECT_EQ(pixel(310, 300), BLACK);
}

TEST_F(Actors, AMaskCutsTheChildrenButNotItsOwner) {
    cacheBlocks("window", 10, 10, {WHITE, 0x80FFFFFF});
    const auto owner = state().spawn<ZelActor>("two", 100, 100);
    owner->spawn<ZelActor>("white", 30, 0);
    owner->mask = std::make_shared<ZelMask>();
    owner->mask->addAnimationFromCache("window");
    // The mask covers x from 143 to 153 and the white child ends at 150, which leaves 7 columns of
    // 10 white pixels. The remaining 3 columns show the background colour, and at 115 the child is
    // cut away so that its red owner shows.
    owner->mask->x = 48;
    owner->mask->fillBackground = true;
    owner->mask->backgroundColor = BLUE;
    machine.runFrames();
    EXPECT_EQ(pixel(115, 100), RED);
    EXPECT_EQ(countPixels(WHITE), 7 * 10);
    EXPECT_EQ(pixel(152, 100), BLUE);

    // The mask's second frame is half opaque, so the white child comes through at half strength
    // over black.
    owner->mask->play();
    machine.runFrames();
    EXPECT_EQ(pixel(145, 100), 0xFF808080);
}

TEST_F(Actors, LabelsRenderOnChangeAboutTheirPivot) {
    const auto label = state().spawn<ZelLabel>("", 40);
    label->reset(100, 100);
    // Between beginChange and endChange nothing is rendered, so the screen stays wholly black.
    label->beginChange();
    // The accented letters take more than one byte in UTF-8, so a highlight counted in bytes would
    // colour the wrong letters. The text also begins with an unhighlighted letter, whose white
    // format the next text inherits.
    label->setText("éIIéII");
    label->highlightText("II", RED);
    machine.runFrames();
    EXPECT_EQ(countPixels(BLACK), 720 * 480);

    label->endChange();
    machine.runFrames();
    const int red = countPixels(RED);
    EXPECT_GT(red, 200);

    label->setText("IIII");
    machine.runFrames();
    EXPECT_EQ(countPixels(RED), 0) << "a new text takes the first format";
    // Four white strokes cover about as much as the red ones did, which shows that both
    // occurrences of "II" were highlighted.
    EXPECT_NEAR(countPixels(WHITE), red, red / 5);

    label->setSize(40, 20);
    label->setAlign(ZelLabel::CENTER);
    // A label's origin is its pivot and is subtracted: the box lies 20 above the position and,
    // turned by 90, comes to cover 100 to 120 across and 100 to 140 down.
    label->origin = {0, 20};
    label->reset(100, 100, 90);
    EXPECT_TRUE((ZelPoint{label->bounds.x, label->bounds.y}).equal(100, 100));
    EXPECT_TRUE((ZelPoint{label->bounds.width, label->bounds.height}).equal(20, 40));
}

}  // namespace
