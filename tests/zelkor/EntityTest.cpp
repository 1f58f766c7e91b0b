/*
 * Checks the entity tree and the maths beneath it: child slots, ownership, updates, queries,
 * motion and bounds. The fixture holds one group inside the current state, and tagged children let
 * a test read the slot order back as numbers. Scripted entities run a function at the start of
 * their own update, which lets a test change the tree while it is being walked. The Math tests at
 * the end need neither a machine nor a state.
 */
#include <set>

#include "support/FrameworkTest.h"
#include "zelkor/ZelActor.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

struct Scripted : ZelEntity {
    explicit Scripted(std::function<void(Scripted&)> script) : onUpdate(std::move(script)) {}
    void update() override {
        // The script may destroy this very entity, so the object has to outlive the call for the
        // base update to follow.
        onUpdate(*this);
        ZelEntity::update();
    }
    std::function<void(Scripted&)> onUpdate;
};

// Allows a tiny error, because turned bounds come from sines and cosines.
auto IsRect(double x, double y, double width, double height) {
    return FieldsAre(DoubleNear(x, 1e-9), DoubleNear(y, 1e-9), DoubleNear(width, 1e-9),
                     DoubleNear(height, 1e-9));
}

struct Entities : FrameworkTest {
    std::shared_ptr<ZelEntity> addTagged(int tag, double y = 0) {
        auto child = group->spawn<ZelEntity>();
        child->tag = tag;
        child->y = y;
        return child;
    }

    /// 0 for an empty slot.
    std::vector<int> tags() const {
        std::vector<int> result;
        for (int i = 0; i < group->numChildren(); ++i)
            result.push_back(group->children[i] ? group->children[i]->tag : 0);
        return result;
    }

    // The base class is built first, so a state already exists when the group is spawned.
    std::shared_ptr<ZelEntity> group = state().spawn<ZelEntity>();
};

TEST_F(Entities, SlotsAreEmptiedRefilledCutAndSorted) {
    const auto one = addTagged(1, 30), two = addTagged(2), three = addTagged(3, 10), four = addTagged(4),
               five = addTagged(5, 20);
    // A plain remove leaves an empty slot, which the next added child fills; with true the slot
    // itself is cut out. So 1 2 3 4 5 becomes 1 6 3 5.
    group->remove(*two);
    addTagged(6, 40);
    group->remove(*four, true);
    EXPECT_THAT(tags(), ElementsAre(1, 6, 3, 5));

    group->swap(*one, *five);
    group->replace(*three, two);
    EXPECT_THAT(tags(), ElementsAre(5, 6, 2, 1));
    EXPECT_EQ(three->parent, nullptr);

    // An entity has one parent at a time, so adding it elsewhere empties its slot here.
    state().add(two);
    group->remove(*one);
    // Sorts by y, ascending, unless told otherwise. Empty slots come first in ascending order and
    // last in descending.
    group->sort();
    EXPECT_THAT(tags(), ElementsAre(0, 0, 5, 6));
    group->sort("y", ZelEntity::DESCENDING);
    EXPECT_THAT(tags(), ElementsAre(6, 5, 0, 0));

    // Depths follow the order in which the frame walks the children: 6 came before 5, so
    // descending order puts 5 first.
    machine.runFrames();
    group->sort("depth", ZelEntity::DESCENDING);
    EXPECT_THAT(tags(), ElementsAre(5, 6, 0, 0));
}

TEST_F(Entities, NoneCanBePutUnderItself) {
    const auto child = addTagged(1), grandchild = child->spawn<ZelEntity>();
    // A loop in the tree would make the walk endless. The refusal comes before either parent
    // changes, and the frame at the end shows that the walk still finishes.
    const auto refused = testing::ThrowsMessage<std::invalid_argument>(
        testing::StrEq("ZelEntity: An entity cannot be added under itself."));
    EXPECT_THAT([&] { grandchild->add(group); }, refused);
    EXPECT_THAT([&] { grandchild->add(grandchild); }, refused);
    EXPECT_THAT([&] { child->replace(*grandchild, group); }, refused);
    EXPECT_EQ(group->parent, state().defGroup.get());
    EXPECT_EQ(grandchild->parent, child.get());
    machine.runFrames();
}

TEST_F(Entities, MayDestroyThemselvesTheirNeighboursAndTheirParentMidWalk) {
    std::string updated;
    const auto note = [&](char name) { return [&updated, name](Scripted&) { updated += name; }; };
    // The script adds a child, destroys the next one and then itself. The child added during the
    // walk is still updated in the same frame, while the destroyed 'b' is passed over.
    const std::weak_ptr<ZelEntity> first = group->spawn<Scripted>([&](Scripted& self) {
        group->spawn<Scripted>(note('n'));
        group->children[1]->destroy();
        self.destroy();
        updated += self.exists ? '?' : 'a';
    });
    group->spawn<Scripted>(note('b'));
    group->spawn<Scripted>(note('c'));
    machine.runFrames();
    EXPECT_EQ(updated, "acn");
    EXPECT_TRUE(first.expired());

    // This one takes a freed slot ahead of 'c' and 'n', so destroying the parent must keep those
    // two from updating again.
    group->spawn<Scripted>([](Scripted& self) { self.parent->destroy(); });
    // Drops the fixture's reference, so the group is freed once the tree lets go of it.
    const std::weak_ptr<ZelEntity> doomed = std::exchange(group, nullptr);
    machine.runFrames();
    EXPECT_EQ(updated, "acn");
    EXPECT_TRUE(doomed.expired());
}

TEST_F(Entities, QueriesTellTheLivingFromTheDead) {
    // A group without children answers -1, which differs from the 0 of one whose members are all
    // dead or removed.
    EXPECT_EQ(group->numLiving(), -1);
    EXPECT_EQ(group->getRandom(), nullptr);
    const auto dead = addTagged(1), living = addTagged(1);
    const auto grandchild = dead->spawn<ZelActor>();
    // Hurt tells whether the blow was fatal; two halves use up the starting health.
    EXPECT_FALSE(dead->hurt(0.5));
    EXPECT_TRUE(dead->hurt(0.5));

    // A killed entity still exists, so getExtant finds it, while getRandom passes over the dead.
    EXPECT_EQ(group->getExtant(), dead);
    EXPECT_EQ(group->getDead(), dead);
    EXPECT_EQ(group->getAlive(), living);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(group->getRandom(), living);
    EXPECT_THAT(group->queryByTag(1), ElementsAre(dead, living));
    EXPECT_EQ(group->recycle<ZelEntity>(), dead);
    // The only actor so far is a grandchild, and recycle looks no deeper than the group's own
    // children, so a new one is made there.
    EXPECT_EQ(group->recycle<ZelActor>()->parent, group.get());

    // The child went down with its parent and comes back only when autoReviveChildren is set.
    dead->revive();
    EXPECT_FALSE(grandchild->exists);
    dead->autoReviveChildren = true;
    dead->revive();
    EXPECT_TRUE(grandchild->exists);

    // With false the value stops at direct children, so the grandchild keeps z = 0. callAll goes
    // deeper by default and calls only entities of the given type.
    group->setAll(&ZelEntity::z, 7, false);
    group->callAll<ZelActor>(&ZelActor::play);
    EXPECT_EQ(std::pair(dead->z, grandchild->z), std::pair(7, 0));
    EXPECT_TRUE(grandchild->isPlaying());

    group->removeAll();
    EXPECT_EQ(group->numLiving(), 0);
    EXPECT_FALSE(living->exists);
}

TEST_F(Entities, ChildrenTurnWithTheirParentFromTheNextUpdateOn) {
    const auto child = addTagged(1);
    child->active = false;
    group->reset(100, 50, 90);
    group->scaleX = 3;
    child->reset(10, 0, 5);
    // Until the next update the global position is a plain sum, 100 + 10, without the parent's
    // turn.
    EXPECT_EQ(child->globalX, 110);

    machine.runFrames();
    // The offset (10, 0) turned by 90 becomes (0, 10). The parent's scale does not stretch it, and
    // the inactive child is placed all the same, though not counted as active.
    EXPECT_NEAR(child->globalX, 100, 1e-9);
    EXPECT_NEAR(child->globalY, 60, 1e-9);
    EXPECT_EQ(child->globalAngle, 95);
    EXPECT_EQ(ZelG::numOfActive(), 2);
}

TEST_F(Entities, MoveByTheMeanVelocityWithDragAndCaps) {
    ZelG::fixedElapsed = true;
    // With a fixed step every frame lasts 0.5 seconds.
    ZelG::maxElapsed = 0.5;
    group->velocity = {10, 1};
    group->acceleration.x = 40;
    group->maxVelocity.x = 20;
    group->drag.y = 100;
    group->angularVelocity = -20;
    machine.runFrames();
    // Without the moves flag neither position nor velocity advances; a speed already raised here
    // would spoil the 7.5 below.
    EXPECT_EQ(group->x, 0);

    group->moves = true;
    machine.runFrames();
    // The speed 10 + 40 * 0.5 = 30 is capped at 20, and the mean of 10 and 20 over half a second
    // gives 7.5. Drag stops y at 0 without reversing it, so y moves 0.5 * 0.5 = 0.25. The angle
    // -10 wraps to 350.
    EXPECT_EQ(group->velocity, (ZelPoint{20, 0}));
    EXPECT_EQ((ZelPoint{group->globalX, group->globalY}), (ZelPoint{7.5, 0.25}));
    EXPECT_EQ(group->angle, 350);
}

TEST_F(Entities, BoundsAndHitsFollowMirrorTurnAndOrigin) {
    EXPECT_FALSE(group->hitTest(0, 0));
    group->width = 40;
    group->height = 20;
    group->scaleX = -1;
    group->reset(100, 100);
    EXPECT_THAT(group->bounds, IsRect(60, 100, 40, 20));

    group->origin = {-10, 0};
    // A changed origin alone does not refresh the bounds here; the call does, although the size is
    // the same.
    group->updateBounds();
    EXPECT_THAT(group->bounds, IsRect(70, 100, 40, 20)) << "a frame of the same size may lie elsewhere";

    group->scaleX = 1;
    group->origin = {};
    group->reset(100, 100, 90);
    EXPECT_THAT(group->bounds, IsRect(80, 100, 20, 40));
    group->reset(110, 100, 90);
    EXPECT_THAT(group->bounds, IsRect(90, 100, 20, 40));

    group->reset(0, 0, 45);
    // Both points lie inside the upright bounds of the turned box, but turned back by 45 degrees
    // the second falls at about (21, -14), above the box.
    EXPECT_TRUE(group->hitTest(20, 25));
    EXPECT_FALSE(group->hitTest(25, 5));

    group->reset(-40, 0);
    EXPECT_FALSE(group->onScreen()) << "it only touches the view";
}

TEST(Math, TheGeneratorNeverSticksAndKeepsItsRange) {
    ZelMath::seed(0);
    // A seed of 0 must still give a value other than 0.
    EXPECT_DOUBLE_EQ(ZelMath::random(), 0x2640011 / 4294967295.0);
    std::set<int> seen;
    // Both ends of the range are included.
    for (int i = 0; i < 200; ++i) seen.insert(ZelMath::randomRangeInt(-1, 1));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
}

TEST(Math, ASegmentMeetsARectangleButOneTurnedInsideOutDoesNot) {
    const ZelRect wide{0, 0, 20, 20}, insideOut{10, 5, -5, 5};
    // A rectangle of no width counts when it lies inside, but not when it lies on the edge.
    EXPECT_TRUE(wide.intersects(10, 5, 0, 5));
    EXPECT_FALSE(wide.intersects(20, 5, 0, 5));
    EXPECT_FALSE(wide.intersectsRect(insideOut));
    EXPECT_FALSE(insideOut.intersectsRect(wide));
}

TEST(Math, SegmentsAnglesAndPoints) {
    ZelPoint crossing;
    // The lines meet at (1, 1); adding 0.5 and multiplying by (2, 1) changes the point in place or
    // in turn to (3, 1.5).
    EXPECT_TRUE(ZelMath::linesCrossPoint({0, 0}, {4, 4}, {0, 2}, {2, 0}, &crossing));
    EXPECT_EQ(crossing.increment(0.5).multiplyPoint({2, 1}).toString(), "[ZelPoint x:3 y:1.5]");
    // Segments that share an end cross, but parallel ones that overlap do not.
    EXPECT_TRUE(ZelMath::linesCross(0, 0, 1, 1, 1, 1, 2, 0));
    EXPECT_FALSE(ZelMath::linesCross(0, 0, 2, 0, 1, 0, 3, 0));
    EXPECT_EQ(ZelMath::angleDeg(0, 0, 0, -1), 270);
    // Whole turns are taken off and the sign is kept: -400 + 360 = -40.
    EXPECT_EQ(ZelMath::normAngleDeg(-400), -40);
}

}  // namespace
