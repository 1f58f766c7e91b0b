/*
 * Checks the root object and what it drives every frame: state switches, the clock, cameras, mouse
 * and keyboard. States that note their calls in one string make the order of a frame readable, and
 * the camera tests fix the step so that scroll values come out exact. Input tests feed events to
 * the machine first and then look once after each frame, since the input state moves on as frames
 * run.
 */
#include "support/FrameworkTest.h"
#include "zelkor/ZelKeyboard.h"
#include "zelkor/ZelMouse.h"

namespace {

using testing::ElementsAre;

/// Notes its calls: Create, Destroy, preUpdate '<', Update, postUpdate '>' and Render.
struct NotingState : ZelState {
    NotingState(std::string& calls, char id) : notes(calls), number(id) {}

    void note(char call) { notes += {call, number, ' '}; }
    void create() override {
        note('C');
        ZelG::addCamera(std::make_shared<ZelCamera>(0, 0, 720, 480));
    }
    void destroy() override {
        note('D');
        ZelG::camera->destroy();
    }
    void preUpdate() override { note('<'); }
    void update() override {
        // The move leaves next empty, so the switch happens once. The note after it comes from a
        // state that has already been left, which must therefore stay alive until its update
        // returns.
        if (next) ZelG::switchState(std::move(next));
        note('U');
    }
    void postUpdate() override { note('>'); }
    void draw(ZelCamera&) override { note('R'); }

    std::string& notes;
    char number;
    std::shared_ptr<ZelState> next;
};

struct Calls {
    std::string calls;
};
// Bases are built in order and destroyed in reverse, so the string outlives the machine and any
// state that still notes into it.
struct Root : Calls, FrameworkTest {};

TEST_F(Root, ASwitchInsideAnUpdateTakesEffectAtOnceAndFreesTheLeftState) {
    const auto defaultCamera = ZelG::camera;
    auto first = std::make_shared<NotingState>(calls, '1');
    first->next = std::make_shared<NotingState>(calls, '2');
    // Weak pointers, since the test must not itself keep the left state and its entity alive.
    const std::weak_ptr<ZelState> left = ZelG::switchState(std::move(first));
    const std::weak_ptr<ZelEntity> leftEntity = state().spawn<ZelEntity>();
    const auto overlay = ZelG::zelkor()->spawnChild<platform::DisplayObject>();
    EXPECT_FALSE(defaultCamera->hasBuffer());

    machine.runFrames(2);
    // State 2 takes over in the middle of the frame: state 1 finishes its update after D1 and C2,
    // and state 2 gets postUpdate and draw without an update of its own.
    EXPECT_EQ(calls, "C1 <1 D1 C2 U1 >2 R2 <2 U2 >2 R2 ");
    EXPECT_TRUE(left.expired());
    EXPECT_TRUE(leftEntity.expired());
    // The new state takes the old one's place in the child list and so stays beneath the overlay.
    EXPECT_THAT(ZelG::zelkor()->children(), ElementsAre(ZelG::zelkor()->state, overlay));
    EXPECT_EQ(ZelG::cameras.size(), 1);
}

TEST_F(Root, FrameTimeIsMeasuredClampedFixedAndScaled) {
    machine.advance(5000);
    machine.runFrames();
    // A gap of five seconds counts as the longest allowed step. With fixedElapsed that same step
    // is used every time, and timeScale multiplies it.
    EXPECT_EQ(ZelG::elapsed, 0.0333333);
    machine.runFrames();
    EXPECT_NEAR(ZelG::elapsed, 1 / 60.0, 0.001);
    ZelG::fixedElapsed = true;
    ZelG::timeScale = 2;
    machine.runFrames();
    EXPECT_EQ(ZelG::elapsed, 2 * 0.0333333);

    ZelG::switchState(std::make_shared<NotingState>(calls, '1'));
    // A stopped root runs no frames, though the switch before it has already created the state.
    ZelG::zelkor()->stop();
    machine.runFrames();
    EXPECT_EQ(calls, "C1 ");
}

TEST(RootWithoutState, RefusesCameras) {
    platform::HeadlessPlatform machine;
    machine.stage().spawnChild<Zelkor>();
    EXPECT_THAT([] { ZelG::addCamera(std::make_shared<ZelCamera>(0, 0, 8, 8)); },
                FailsWith("Before adding the Camera need to initialize game state."));
}

struct Camera : FrameworkTest {
    Camera() {
        ZelG::fixedElapsed = true;
        ZelG::maxElapsed = 1 / 60.0;
        camera.setBounds(0, 0, 1500, 1106);
        // At factor 1 the camera reaches its goal in one frame.
        camera.smoothFactor = 1;
    }

    ZelCamera& camera = *ZelG::camera;
    std::shared_ptr<ZelEntity> hero = state().spawn<ZelEntity>();
};

TEST_F(Camera, FollowsWithALeadInsideItsBounds) {
    hero->reset(1000, 900);
    hero->velocity.x = 60;
    camera.follow(hero);
    machine.runFrames();
    // Centring the hero in the 720 by 480 view asks for 360 - 1000 = -640, and the lead for its
    // speed adds 8 more. Vertically 240 - 900 = -660 is held at the bound, 480 - 1106 = -626.
    EXPECT_EQ(camera.scroll, (ZelPoint{-648, -626}));

    hero->reset(0, 500);
    camera.follow(hero, ZelCamera::STYLE_HORIZONTAL);
    machine.runFrames();
    // This style leaves y where it was, and x = 360 is held at 0.
    EXPECT_EQ(camera.scroll, (ZelPoint{0, -626}));

    camera.follow(nullptr);
    camera.focusOn(660, 440);
    machine.runFrames();
    // Focusing sets (-300, -200); the frame then brings each axis 1 closer to 0.
    EXPECT_EQ(camera.scroll, (ZelPoint{-299, -199})) << "left alone it drifts home";
}

TEST_F(Camera, RoundsItsStepsOnRequest) {
    camera.follow(hero);
    camera.roundPosition = true;
    // The goal is -100 - step. A step towards the negative is cut to a whole number and goes one
    // further, so 2.0 moves by -3; a step the other way is only cut, so -2.3 moves by 2.
    for (const auto& [step, moved] : {std::pair{2.0, -3}, {0.5, -1}, {-0.5, 0}, {-2.3, 2}}) {
        camera.scroll.x = -100;
        hero->reset(460 + step, 0);
        machine.runFrames();
        EXPECT_EQ(camera.scroll.x, -100 + moved);
    }
}

TEST_F(Camera, ShakesInShrinkingJoltsOfThreeFrames) {
    hero->reset(760, 640);
    camera.follow(hero);
    camera.shake(2, 4);
    std::vector<double> jolts;
    for (int i = 0; i < 14; ++i) {
        machine.runFrames();
        // The hero's place puts the resting scroll at -400 on both axes, so adding 400 leaves the
        // jolt alone. Both axes jolt equally far, though the sign may differ.
        jolts.push_back(camera.scroll.y + 400);
        EXPECT_EQ(std::abs(camera.scroll.x + 400), std::abs(jolts.back()));
    }
    EXPECT_THAT(jolts, ElementsAre(-3, -3, -3, 2, 2, 2, -1, -1, -1, 0, 0, 0, 0, 0));
}

TEST_F(Camera, MapsThePointerThroughPlaceZoomAndScroll) {
    const auto zoomed = ZelG::addCamera(std::make_shared<ZelCamera>(0.5, 0, 400, 200, 2));
    // Without bounds the scroll set below stays as it is.
    zoomed->bounds.reset();
    zoomed->scroll = {-300, -200};
    machine.movePointer(100.7, 50.2);
    machine.runFrames();

    const ZelMouse& mouse = *ZelG::mouse;
    // The pointer is cut to (100, 50), then the camera's place is taken off and the zoom divided
    // out: (100 - 0.5) / 2 = 49.75. Taking off the scroll gives 349.75, and the mouse's own x
    // keeps the whole part.
    EXPECT_EQ(mouse.getScreenPosition(), (ZelPoint{49.75, 25}));
    EXPECT_EQ((ZelPoint{mouse.x, mouse.y}), (ZelPoint{349, 225}));
    EXPECT_EQ(mouse.getWorldPosition(&camera), (ZelPoint{100, 50}));
    zoomed->setZoomStyle(ZelCamera::ZOOM_STYLE_CENTER);
    zoomed->destroy();
    // A destroyed camera that is still held can map points. Zooming about the centre shifts them
    // by a quarter of the 400 by 200 view, here 100 and 50.
    EXPECT_EQ(mouse.getWorldPosition(zoomed.get()), (ZelPoint{449.75, 275}));
    EXPECT_EQ(ZelG::getCamera(), nullptr);
    EXPECT_EQ(ZelG::getCamera(1), nullptr);
}

struct Input : FrameworkTest {
    /// What `look` gives in each of the next frames.
    std::string watch(int frames, const std::function<char()>& look) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            machine.runFrames();
            seen += look();
        }
        return seen;
    }

    ZelMouse& mouse = *ZelG::mouse;
    ZelKeyboard& keys = *ZelG::keys;
};

TEST_F(Input, EachEdgeOfAButtonShowsForOneFrame) {
    const auto look = [&] {
        // The order of the questions matters: a frame in which isPressed and isDown both hold
        // reads as 'P'.
        return mouse.isPressed() ? 'P' : mouse.isDown() ? 'd' : mouse.isReleased() ? 'R' : '.';
    };
    machine.press();
    machine.press(platform::PointerButton::RIGHT);
    EXPECT_EQ(watch(3, look), "Pdd");
    EXPECT_FALSE(mouse.rightButton.isDown());
    machine.release();
    EXPECT_EQ(watch(2, look), "R.");
    // When both edges fall between two frames, only the release shows.
    machine.press();
    machine.release();
    EXPECT_EQ(watch(2, look), "R.");
}

// As when the mobile edition asks whether to quit while a finger is down: the battle would throw a grenade.
TEST_F(Input, APressThatAnAlertTakesAwayEndsWithoutARelease) {
    const auto look = [&] {
        return mouse.isPressed() ? 'P' : mouse.isDown() ? 'd' : mouse.isReleased() ? 'R' : '.';
    };
    machine.press();
    EXPECT_EQ(watch(2, look), "Pd");
    platform::Subscription alert =
        machine.stage().showAlert({.message = "Quit?", .title = {}, .buttons = {"NO"}}, {});
    // The alert has taken the press away, so this release must not reach the game as one.
    machine.release();
    EXPECT_EQ(watch(2, look), "..");
    // Letting go of the subscription closes the alert, and presses reach the mouse again.
    alert = {};
    machine.press();
    EXPECT_EQ(watch(1, look), "P");
}

TEST_F(Input, AWheelTurnShowsForTwoFrames) {
    const auto look = [&] { return mouse.isWheelUp() ? 'u' : mouse.isWheelDown() ? 'd' : '.'; };
    machine.stage().wheel.emit(3);
    EXPECT_EQ(watch(3, look), "uu.");
    machine.stage().wheel.emit(-3);
    EXPECT_EQ(watch(3, look), "dd.");
}

TEST_F(Input, KeysAnswerToTheirNamesAndRunTheirFunctions) {
    int calls = 0;
    // Kept as a named listener because unregisterFunction needs the same one to find it.
    const ZelListener count = [&] { ++calls; };
    keys.registerFunction("ZERO", count);
    keys.registerFunction("0", [&] { calls += 100; });
    // Codes without a known key, even negative or large ones, must do no harm.
    for (const int code : {48, 32, 93, 4000, -1}) machine.keyDown({.keyCode = code});

    EXPECT_EQ(watch(2, [&] { return keys.isPressed(" ") && keys.isPressedAny() ? 'P' : '.'; }), "P.");
    EXPECT_TRUE(keys.SPACEBAR && keys.isDown("SPACEBAR"));
    // isDown takes key names only, while isPressed also accepts the character itself; unknown
    // names answer false.
    EXPECT_FALSE(keys.isDown(" ") || keys.isDown("F13") || keys.isPressed("NO_KEY"));

    machine.keyDown({.keyCode = 48});
    keys.unregisterFunction(count);
    machine.keyDown({.keyCode = 48});
    // One call for each of the first two key downs, although the key was not let up between them.
    // The function under "0" did not run, since it would have added 100, and the unregistered one
    // stayed silent.
    EXPECT_EQ(calls, 2);

    machine.keyUp({.keyCode = 32});
    EXPECT_EQ(watch(2, [&] { return keys.isReleased("SPACEBAR") ? 'R' : '.'; }), "R.");
    ZelG::resetInput();
    // The key never came up, so only the reset can have cleared it.
    EXPECT_FALSE(keys.ZERO);
}

TEST_F(Input, AKeyThatTheWindowCannotMapIsIgnored) {
    int calls = 0;
    // Code 0 would match a name made of a single null character, so both the function and the
    // query use that name.
    keys.registerFunction(std::string(1, '\0'), [&] { ++calls; });
    machine.keyDown({.keyCode = 0});
    machine.runFrames();
    EXPECT_FALSE(keys.isPressedAny() || keys.isPressed(std::string(1, '\0')));
    EXPECT_EQ(calls, 0);
}

TEST_F(Input, TheContextMenuRunsEnabledItems) {
    int chosen = 0;
    mouse.addMenuItem("About", [&] { chosen += 100; });
    mouse.addMenuItem(
        "About", [&] { ++chosen; }, false);
    // Of two items with the same name the first goes: had the second gone instead, the count would
    // reach 100.
    mouse.removeMenuItem("About");
    for (const bool enabled : {false, true}) {
        mouse.enableMenuItem("About", enabled);
        machine.movePointer(100, 100);
        machine.press(platform::PointerButton::RIGHT);
        machine.release(platform::PointerButton::RIGHT);
        machine.click(115, 110);
        EXPECT_EQ(chosen, enabled);
        // Clicks far from the menu, so that the next pass starts without it.
        machine.click(600, 400);
    }
}

}  // namespace
