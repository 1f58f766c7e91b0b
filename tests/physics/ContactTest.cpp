/*
 * Checks what contact handlers are told and what they may do to bodies and the world. The engine
 * is locked during a step, so what a handler asks for is put off until the step is over. Bodies
 * dropped by a handler must last until the reports under way are delivered. Two crates 30 pixels
 * wide stand 29 apart, so the first step begins a contact.
 */
#include "physics/PhysicsTest.h"

namespace {

/// Two bodies that begin to touch in the first step.
class ContactTest : public PhysicsTest {
protected:
    static void on(ZelSignal& signal, std::function<void()> handler) {
        signal.add([handler](ZelBox2DBody&, ZelBox2DContact&) { handler(); });
    }

    std::shared_ptr<Crate> a = crate(100, 100), b = crate(129, 100);
};

TEST_F(ContactTest, ReportsReachTheBodiesThatAllowThem) {
    std::string heard;
    for (const auto& [body, name] : {std::pair{a, "a"}, {b, "b"}}) {
        // The name is copied because the handler runs after the loop variable is gone.
        on(body->eventBeginContact, [&, name = name] { heard += name + std::string(":begin "); });
        on(body->eventPreSolveContact, [&, name = name] { heard += name + std::string(":pre "); });
        on(body->eventPostSolveContact, [&, name = name] { heard += name + std::string(":post "); });
        on(body->eventEndContact, [&, name = name] { heard += name + std::string(":end "); });
    }
    a->allowPreSolveContacts = b->allowPostSolveContacts = true;
    b->allowEndContacts = false;
    machine.runFrames();
    a->kill();
    // Begin is reported without being asked for, while pre-solve and post-solve reach just the
    // body that allows them. Killing a ends the contact, which b has chosen not to hear.
    EXPECT_EQ(heard, "a:begin b:begin a:pre b:post a:end ");
}

TEST_F(ContactTest, TheRecordTellsOfTheBlowAndIsEmptiedAfterwards) {
    ZelBox2DContact copy, *original = nullptr;
    b->allowPostSolveContacts = true;
    b->eventPostSolveContact.add([&](ZelBox2DBody&, ZelBox2DContact& contact) {
        // The record is emptied after the handlers have run, so a handler that needs it later has
        // to copy it.
        copy.copyFrom(contact);
        original = &contact;
    });
    a->applyVelocity(10, 0);
    machine.runFrames();

    EXPECT_EQ(copy.collider, a.get());
    EXPECT_EQ(copy.collidee, b.get());
    EXPECT_NEAR(copy.positionX, 115, 3);
    EXPECT_NEAR(copy.positionY, 100, 0.1);
    // Equal masses of 1 give 1.2 * 10 / 2 = 6, or 3 for each of the two points.
    EXPECT_NEAR(copy.impulse, 3, 0.01) << "half of 10 m/s at a restitution of 0.2, shared by two corners";
    EXPECT_TRUE(copy.isTouching && !copy.isSensor && !copy.isContinuous);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->collider, nullptr);
}

TEST_F(ContactTest, ThePoolHasALimit) {
    // The pool keeps 100 of these records and lets the other 20 go.
    for (int i = 0; i < 120; ++i) ZelBox2DContact::set(std::make_unique<ZelBox2DContact>());
    EXPECT_EQ(ZelBox2DContact::numCacheItems(), 100);
}

TEST_F(ContactTest, CreationsAndRemovalsFromAHandlerTakeTheirTurnsAfterTheStep) {
    std::shared_ptr<Crate> born, killed;
    on(a->eventBeginContact, [&] {
        b->kill();
        born = crate(500, 0);
        b->destroy();
        killed = crate(600, 0);
        killed->kill();
        // No owner keeps this crate, so it is gone before its turn.
        crate(700, 0);
        EXPECT_EQ(born->box2dBody(), nullptr);
        EXPECT_NE(b->box2dBody(), nullptr);
    });
    machine.runFrames();
    EXPECT_EQ(born->box2dBody(), nullptr) << "one a frame";

    // Enough frames for the requests to be worked off one by one.
    machine.runFrames(6);
    EXPECT_EQ(b->box2dBody(), nullptr);
    EXPECT_EQ(world->getBodyByPosition(500, 0), born.get());
    // These are a and born; the crate killed before its turn has left no body.
    EXPECT_EQ(numBodies(), 2);
}

TEST_F(ContactTest, ChangesFromAHandlerAreMadeWhenTheStepIsOver) {
    on(a->eventBeginContact, [&] {
        a->box->setWidth(60);
        a->applyCollidesFlags("wall");
        a->setCanRotate(false);
        a->applyPosition(400, 300);
        a->applyAngle(90);
        b->applyShapes();
    });
    world->update();

    // Turned by 90 degrees, the new width of 60 reaches from 270 to 330. The old box would have
    // ended at 315.
    EXPECT_EQ(world->getBodyByPosition(400, 328), a.get());
    EXPECT_EQ(a->box2dBody()->GetInertia(), 0);
    EXPECT_EQ(a->box2dBody()->GetFixtureList()->GetFilterData().maskBits, ZelBox2DFlag("wall").bits());
    EXPECT_EQ(numFixtures(*b), 0);
}

TEST_F(ContactTest, AHandlerMayDropTheLastOwnersOfBoth) {
    const std::weak_ptr<Crate> watched = b;
    bool secondHeard = false;
    // The handler drops the very body whose signal is calling it, and the other one before its own
    // handler has run.
    on(a->eventBeginContact, [&] { a.reset(), b.reset(); });
    on(b->eventBeginContact, [&] { secondHeard = true; });
    world->update();

    EXPECT_TRUE(secondHeard);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(numBodies(), 0);
}

TEST_F(ContactTest, AHandlerMayDropTheWorld) {
    // The frames that follow must cope with a world that is gone.
    on(a->eventBeginContact, [&] { b->kill(), world->kill(); });
    machine.runFrames(3);
    EXPECT_EQ(world->box2dWorld(), nullptr);
    EXPECT_EQ(a->box2dBody(), nullptr);
}

TEST_F(ContactTest, AnEndHandlerMayUndoBothBodiesWhateverEndedTheContact) {
    using Owner = std::shared_ptr<Crate>;
    using Deed = void (*)(Owner&);
    const Deed kill = [](Owner& body) { body->kill(); };
    const Deed drop = [](Owner& body) { body.reset(); };
    const Deed rebuild = [](Owner& body) { body->buildShapes(); };
    const Deed remake = [](Owner& body) { body->create(); };

    // Tries all 16 pairs of what ends the contact and what the handler then does to both bodies,
    // itself in the middle of that first change.
    for (const Deed cause : {kill, drop, rebuild, remake}) {
        for (const Deed answer : {kill, drop, rebuild, remake}) {
            a = crate(100, 100), b = crate(129, 100);
            int ends = 0;
            // Begins the contact, without which there would be none to end.
            world->update();
            on(b->eventEndContact, [&] {
                ++ends;
                // When dropping a was the cause, the pointer is already empty here.
                if (a) answer(a);
                answer(b);
            });
            cause(a);

            // Undoing the bodies again from inside the handler must not report the same end twice.
            EXPECT_EQ(ends, 1);
            const auto bound = [](const auto& body) { return body && body->box2dBody(); };
            // A body made anew replaces its old engine body, so the world holds one for each crate
            // that is still bound.
            EXPECT_EQ(numBodies(), bound(a) + bound(b));
            for (const auto& body : {a, b}) EXPECT_TRUE(!bound(body) || numFixtures(*body) == 1);
            a.reset(), b.reset();
            EXPECT_EQ(numBodies(), 0);
        }
    }
}

}  // namespace
