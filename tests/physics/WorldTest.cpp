/*
 * Runs whole frames of the game and checks how the physics world, its manager and the actors keep
 * in step. In a frame an actor first copies its place from the engine and then the world takes its
 * step, so actors lag one step behind, while placeOf reads the engine itself. The other tests take
 * away the world, a body or the manager and use what is left, which has to warn or do nothing.
 */
#include "physics/PhysicsTest.h"
#include "zelkor/plugins/ZelPluginManager.h"
#include "zelkor/plugins/box2d/ZelBox2DContactListener.h"
#include "zelkor/plugins/box2d/ZelBox2DDrawer.h"

namespace {

using testing::HasSubstr;
using WorldTest = PhysicsTest;

TEST_F(WorldTest, TakesOneFixedStepAFrameWhichTheActorShowsInTheNext) {
    const auto runner = state().add(crate(100, 100));
    runner->applyVelocity(5, 0);
    ZelG::timeScale = 3;

    machine.runFrames(14);
    // Of 14 steps the actor shows 13, each 5 m/s * 30 pixels / 65, which makes 30 pixels in all.
    // The time scale of 3 has no part in it.
    EXPECT_NEAR(runner->x, 100 + 13 * 5 * 30.0 / 65, 0.001);
    EXPECT_EQ(runner->velocity, (ZelPoint{5, 0}));
}

TEST_F(WorldTest, StandsStillWhileStoppedOrPausedAndThenGoesOn) {
    const auto runner = crate(100, 100);
    runner->applyVelocity(0, 13);

    world->stop();
    machine.runFrames(3);
    EXPECT_EQ(crate(0, 0)->box2dBody(), nullptr);
    EXPECT_THAT(log(), HasSubstr("Warning: Can't create ZelBox2DBody because ZelBox2DManager not exists!"));
    world->start();
    world->pause = true;
    machine.runFrames(3);
    EXPECT_THAT(placeOf(*runner), IsAt(100, 100));

    world->pause = false;
    machine.runFrames();
    // One step moves it 13 * 30 / 65 = 6 pixels; the six frames before added nothing.
    EXPECT_THAT(placeOf(*runner), IsAt(100, 106));
}

TEST_F(WorldTest, RevivesEmptyWithItsGravityAndItsListener) {
    struct Counter : ZelBox2DContactListener {
        void BeginContact(b2Contact*) override { ++count; }
        int count = 0;
    };
    const auto counter = std::make_shared<Counter>();
    world->create(true, counter);
    world->setGravityX(2);
    const auto old = crate(0, 0);

    world->revive();
    EXPECT_EQ(old->box2dBody(), nullptr);
    EXPECT_EQ(world->box2dWorld()->GetGravity(), b2Vec2(2, 0));
    const auto a = crate(0, 0), b = crate(10, 0);
    machine.runFrames();
    // Only the two new crates touch. Had the old one stayed in the world, it would overlap both
    // and raise the count.
    EXPECT_EQ(counter->count, 1);
}

TEST_F(WorldTest, OnlyWarnsWithoutAWorld) {
    world->kill();
    const auto lost = crate(0, 0);
    // There is neither a world nor a body here, and the call must still get as far as its warning.
    world->removeBody(nullptr);
    world->setEnableDebugDraw(true);
    world->explosionFromBody(*lost, 90, 1);
    machine.runFrames();

    EXPECT_EQ(world->getBodyByPosition(0, 0), nullptr);
    EXPECT_EQ(world->rayCastOne({-50, 0}, {50, 0}), nullptr);
    for (const std::string attempt :
         {"make the Box2D body", "remove the Box2D body", "initialize ZelBox2DDrawer"}) {
        EXPECT_THAT(log(),
                    HasSubstr("Warning: Can't to " + attempt + ". The Box2D world is not initialized."));
    }
}

TEST_F(WorldTest, AFreedActorTakesItsBodyAndASecondCreateReplacesIt) {
    const auto stayer = crate(0, 0);
    auto leaver = crate(10, 0);
    int partings = 0;
    // Counts only the partings in which one side is already gone.
    stayer->eventEndContact.add(
        [&](ZelBox2DBody&, ZelBox2DContact& contact) { partings += !contact.collider || !contact.collidee; });
    // Contacts begin in a step, so without this frame there would be none to end.
    machine.runFrames();

    // This frees the crate, as nothing else owns it. Its contact must end without a further step,
    // since none follows.
    leaver.reset();
    stayer->create();
    EXPECT_EQ(partings, 1);
    EXPECT_EQ(numBodies(), 1);
}

template <class Handle>
concept CanOwn = requires(const Handle& handle) {
    handle.lock();
}
|| std::is_convertible_v<Handle, std::weak_ptr<ZelBox2DManager>>;

TEST_F(WorldTest, ActorsShapesAndJointsOutliveAManagerThatIsFreedWithWorkQueued) {
    const ZelBox2DUnowned<ZelBox2DManager> watched = world->watch();
    static_assert(std::is_same_v<decltype(watched.get()), ZelBox2DManager*> && !CanOwn<decltype(watched)>,
                  "a plain pointer, which cannot be turned into an owner");
    const auto a = state().add(crate(0, 0)), b = crate(10, 0), c = crate(0, 10);
    // Box2D lets no body be destroyed during a step, and contacts begin in one, so these kills
    // have to wait. They may also run twice, as the first crate touches both others.
    a->eventBeginContact.add([&](ZelBox2DBody&, ZelBox2DContact&) { b->kill(), c->kill(); });
    const ZelBox2DBasicJoint joint;
    // The crate is freed at the end of this statement, which leaves a shape without a body.
    const auto shape = crate(500, 0)->box;
    world->setEnableDebugDraw(true);
    machine.runFrames();
    EXPECT_EQ(joint.manager(), world.get());

    world.reset();
    EXPECT_EQ(ZelG::plugins->numWorks(), 0);
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_EQ(a->manager(), nullptr);
    EXPECT_EQ(joint.manager(), nullptr);
    // From here on the calls reach objects whose manager is gone: a shape alone, the shape of a
    // living actor, and the actor itself.
    shape->setWidth(5);
    a->box->setWidth(5);
    a->applyImpulse(1, 1, 5, 5);
    a->applyPosition(7, 8);
    machine.runFrames(2);
    EXPECT_EQ(a->x, 7);
    // It was killed within a step and then lost its manager, and must still bear being destroyed.
    c->destroy();
}

TEST_F(WorldTest, DebugDrawingLiesOnItsBodiesUnderAScrolledCamera) {
    ZelG::camera->bounds.reset();
    ZelG::camera->scroll = {-300, -200};
    const auto body = crate(500, 400, Crate::DYNAMIC, 60);
    // The frame has to run before the pixel is read, and before debug drawing is on.
    const platform::Argb background = (machine.runFrames(), pixel(0, 0));
    world->setEnableDebugDraw(true);
    machine.runFrames();

    // The square covers 170 to 230 of the screen both ways.
    for (const int inside : {172, 228}) EXPECT_NE(pixel(inside, inside), background) << inside;
    for (const int outside : {167, 233}) EXPECT_EQ(pixel(outside, 200), background) << outside;
    EXPECT_GT(pixel(170, 200), pixel(200, 200)) << "the outline is brighter than the fill";

    world->debugDrawer()->drawShapes = false;
    world->debugDrawer()->drawAABB = true;
    machine.runFrames();
    EXPECT_EQ(pixel(200, 200), background);
    // The bounding box is drawn with Box2D's padding of 3 pixels, so its outline lies at 230 + 3.
    // The centre above stays empty, as the box is not filled.
    EXPECT_NE(pixel(233, 200), background);

    world->setEnableDebugDraw(false);
    machine.runFrames();
    EXPECT_EQ(pixel(233, 200), background);
}

}  // namespace
