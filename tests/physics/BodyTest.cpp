/*
 * Checks how a physics body passes its settings on to the Box2D body behind it and reads the
 * results back. Places and sizes are in pixels, 30 to the metre, while velocities are in metres
 * per second; a crate is 30 pixels wide unless told otherwise and so has a mass of 1. Calls named
 * apply or set change the engine's body, and updateBody copies its motion into the public fields
 * without waiting for a frame.
 */
#include "physics/PhysicsTest.h"

namespace {

using testing::HasSubstr;
using BodyTest = PhysicsTest;
using Polygon = std::vector<ZelPoint>;

TEST_F(BodyTest, PassesThroughWhatItsMaskLeavesOutAndIsStoppedByAWall) {
    ZelBox2DBody wall;
    wall.applyShapes(
        std::make_shared<ZelBox2DPolygonShape>(Polygon{{300, 0}, {310, 0}, {310, 200}, {300, 200}}));
    wall.applyCollisionFlag("wall");
    wall.create();
    const auto bystander = crate(200, 100), runner = crate(100, 100);
    bystander->applyCollisionFlag("crowd");
    runner->applyCollisionFlag("runner");
    runner->applyCollidesFlags("wall", "fence");

    for (int frame = 0; frame < 120; ++frame) {
        // Set again in each frame, so that the runner keeps pushing against the wall.
        runner->applyVelocity(5, 0);
        machine.runFrames();
    }
    // Half a crate in front of the wall: 300 - 15.
    EXPECT_NEAR(placeOf(*runner).x, 285, 1);
    EXPECT_THAT(placeOf(*bystander), IsAt(200, 100));
}

TEST_F(BodyTest, AGroupOverridesTheFlags) {
    const auto a = crate(0, 0), b = crate(10, 0);
    // Bodies that share a negative group do not collide, so the two crates may overlap by 20
    // pixels. With a positive group they are pushed apart even though their masks are empty.
    for (const auto& body : {a, b}) body->setGroupIndex(-1);
    machine.runFrames();
    EXPECT_THAT(placeOf(*b), IsAt(10, 0));

    for (const auto& body : {a, b}) body->setGroupIndex(1), body->setCollidesWithFlags(ZelBox2DFlag());
    machine.runFrames();
    EXPECT_GT(placeOf(*b).x, 11);
}

TEST_F(BodyTest, IsSpunByAnImpulseOffItsCentreOnlyIfItCanRotate) {
    const auto free = crate(100, 100), centred = crate(200, 100), upright = crate(300, 100);
    upright->setCanRotate(false);
    upright->box->setFriction(1);  // The new fixture must not bring the inertia back.
    upright->angle = 12;
    // The point is 15 pixels, or 0.5 m, above the centre. The impulse of 2 turns the crate with 2
    // * 0.5 = 1, and an inertia of 1/6 makes that 6 radians per second.
    free->applyImpulse(2, 0, 100, 85);
    centred->applyImpulse(2, 0);
    upright->applyImpulse(2, 0, 300, 85);

    for (const auto& body : {free, centred, upright}) {
        body->updateBody();
        EXPECT_THAT(body->velocity, IsAt(2, 0));
        EXPECT_NEAR(body->angularVelocity, body == free ? 6 : 0, 0.001);
    }
    EXPECT_EQ(upright->angle, 12);
    free->applyAngle(-450);
    free->updateBody();
    // Angles come back as the equal turn nearest zero: -450 + 360 = -90.
    EXPECT_NEAR(free->angle, -90, 0.001);
}

TEST_F(BodyTest, ForcesLastOneStepAndEachAxisOfTheVelocityCanBeSet) {
    const auto body = crate(0, 0);
    // With a mass of 1 and a step of 1/65 s, a force of 65 adds a velocity of 1. If it lasted for
    // all three frames, the result would be 3.
    body->applyForce(65, 130);
    machine.runFrames(3);
    body->applyVelocityY(7);
    body->updateBody();
    EXPECT_THAT(body->velocity, IsAt(1, 7));
    body->applyVelocityX(3);
    body->updateBody();
    EXPECT_THAT(body->velocity, IsAt(3, 7));
}

// The box lies 2 m from the body's origin, where its inertia is 0.25 * (4 + 1/24), about 1.01.
// Box2D puts a mass of 1 in place of none, so keeping the old centre would make the inertia 1.01 -
// 4, and the engine asserts that it is above zero.
TEST_F(BodyTest, ALightBoxOffTheOriginCanLoseItsMass) {
    const auto body = crate(0, 0, Crate::DYNAMIC, 15);
    body->box->setX(60);
    body->setCanMove(false);
    EXPECT_EQ(body->box2dBody()->GetMass(), 1);
    body->setCanMove(true);
    EXPECT_FLOAT_EQ(body->box2dBody()->GetMass(), 0.25);
}

TEST_F(BodyTest, WhatIsNotANumberNeverReachesTheEngine) {
    EXPECT_EQ(crate(NAN, 0)->box2dBody(), nullptr);
    const auto body = crate(40, 50);
    body->applyVelocity(NAN, 0);
    body->applyImpulse(0, INFINITY);
    // A good force at a bad point is dropped as a whole.
    body->applyForce(1, 1, NAN, 0);
    body->applyTorque(NAN);
    body->applyPosition(NAN, 0);
    body->applyAngle(NAN);
    machine.runFrames();
    EXPECT_THAT(placeOf(*body), IsAt(40, 50));
    EXPECT_EQ(body->box2dBody()->GetAngle(), 0);
}

TEST_F(BodyTest, AShapeThatTheEngineCannotTakeWarnsAndLeavesTheOthers) {
    const auto polygon = [](Polygon points) { return std::make_shared<ZelBox2DPolygonShape>(points); };
    Polygon nonagon;
    for (int i = 0; i < 9; ++i) nonagon.push_back(ZelMath::rotateDeg(50, 0, 0, 0, i * 40));
    const std::pair<std::shared_ptr<ZelBox2DBasicShape>, std::string> cases[] = {
        {polygon({{0, 0}, {9, 9}}), "polygon shape. Must be at least 3 vertices."},
        {polygon(nonagon), "polygon shape. Must be at most 8 vertices."},
        {polygon({{0, 0}, {1000, 700}, {2000, 1400}}), "polygon shape. Must have an area."},
        {polygon({{0, 0}, {9, 9}, {9, 9.01}}), "polygon shape. Must have an area."},
        {polygon({{0, 0}, {9, 0}, {NAN, 9}}), "polygon shape. Must have an area."},
        {polygon({{9000, 0}, {9001, 0}, {9001, 1}}), "shape. It is too small"},
        {std::make_shared<ZelBox2DBoxShape>(0, 20), "box shape. Must have an area."},
        {std::make_shared<ZelBox2DBoxShape>(20, -20), "box shape. Must have an area."},
    };
    for (const auto& [shape, warning] : cases) {
        const auto body = crate(0, 0);
        const std::size_t logged = log().size();
        // The bad shape comes first, so giving up at it would lose the box as well.
        body->applyShapes(shape, body->box);
        EXPECT_EQ(numFixtures(*body), 1) << warning;
        EXPECT_THAT(log().substr(logged), HasSubstr("Warning: Can't to create " + warning));
    }
}

TEST_F(BodyTest, TakesVerticesAlongASlantedEdgeAndADensityBelowZero) {
    const auto ramp = crate(0, 0);
    ramp->applyShapes(
        std::make_shared<ZelBox2DPolygonShape>(Polygon{{70, 10}, {95, 32}, {120, 54}, {145, 76}, {70, 76}}));
    // The four vertices on one line must not spoil the shape. Its area is that of the triangle,
    // 2475 square pixels or 2.75 square metres.
    EXPECT_NEAR(ramp->box2dBody()->GetMass(), 75.0 * 66 / 2 / (30 * 30), 0.001);

    const auto body = crate(0, 0);
    const auto balloon = body->box->copy();
    balloon->setDensity(-0.5);
    body->box->setX(300);
    body->applyShapes(body->box, balloon);
    // A density below zero counts as none; otherwise the balloon would bring the mass down to 0.5.
    EXPECT_NEAR(body->box2dBody()->GetMass(), 1, 0.001);
}

TEST_F(BodyTest, FollowsItsShapesAndIsBuiltOnceForAGroupOfChanges) {
    struct Counted : Crate {
        using Crate::Crate;
        void buildShapes() override { ++builds, Crate::buildShapes(); }
        // Set after the Crate part is constructed, so the first build is not counted.
        int builds = 0;
    } body(100, 100);

    // Setting the value it already has causes no build.
    body.box->setFriction(body.box->friction());
    body.box->beginChange();
    body.box->setWidth(100);
    body.box->setAngleDeg(90);
    body.box->setX(40);
    body.box->endChange();
    const auto copy = body.box->copy();
    copy->setDensity(2);
    EXPECT_EQ(body.builds, 1);

    body.applyShapes(copy);
    body.box->setHeight(1);
    EXPECT_EQ(body.builds, 2) << "the replaced shape has no owner";
    // Turned by 90 degrees and moved by 40, the 100 x 30 box covers x from 125 to 155 and y from
    // 50 to 150.
    EXPECT_EQ(world->getBodyByPosition(140, 145), &body);
    EXPECT_EQ(world->getBodyByPosition(100, 100), nullptr);
}

TEST_F(BodyTest, FollowsTheVerticesOfItsPolygon) {
    const auto body = crate(0, 0);
    // Two vertices make no fixture, but the body keeps following the shape, and the third vertex
    // gives it one.
    const auto shape = ZelBox2DPolygonShape({{0, 0}, {60, 0}}).copy();
    body->applyShapes(shape);
    shape->addVertex(60, 60);
    EXPECT_EQ(world->getBodyByPosition(50, 10), body.get());
    EXPECT_EQ(world->getBodyByPosition(10, 40), nullptr);

    shape->setVertexX(2, 0);
    // Positions 3 and -1 do not exist, so these two calls change nothing. Reading such a vertex
    // returns the given default.
    shape->setVertexY(3, 9);
    shape->removeVertex(-1);
    EXPECT_EQ(world->getBodyByPosition(10, 40), body.get());
    EXPECT_EQ(shape->getVertexPoint(3, {4, 5}), (ZelPoint{4, 5}));
    shape->removeVertex(0);
    EXPECT_EQ(numFixtures(*body), 0);
}

}  // namespace
