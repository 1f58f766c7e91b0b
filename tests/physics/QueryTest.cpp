/*
 * Checks which bodies the world finds by area, point and ray, and what an explosion does to those
 * around it. Queries hand each body they find to a visitor, which the fixture collects until a
 * test takes the list. Explosions instead tell each victim through its own event, whose handlers
 * may kill, free and make bodies while the blast is still being dealt out.
 */
#include "physics/PhysicsTest.h"

namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class QueryTest : public PhysicsTest {
protected:
    // Taking empties the list, so an expectation sees only what was found since the last one.
    std::vector<ZelBox2DBody*> takeSeen() { return std::exchange(_seen, {}); }
    const ZelBox2DManager::Visitor see = [this](ZelBox2DBody& body) { _seen.push_back(&body); };

private:
    std::vector<ZelBox2DBody*> _seen;
};

TEST_F(QueryTest, AreasAndPointsLeaveOutStaticBodiesUnlessAsked) {
    const auto corner = crate(145, 145, Crate::DYNAMIC, 2), wall = crate(100, 100, Crate::STATIC);
    const auto outside = crate(200, 100);

    // The circle is searched as its bounding square, 50 to 150 both ways: the corner crate is
    // found although it is some 64 pixels from the centre.
    world->queryCircle(100, 100, 50, see);
    EXPECT_THAT(takeSeen(), UnorderedElementsAre(corner.get()));
    world->queryRect(90, 90, 190, 110, see, true);
    EXPECT_THAT(takeSeen(), UnorderedElementsAre(wall.get(), outside.get()));
    EXPECT_EQ(world->getBodyByPosition(100, 100), nullptr);
    EXPECT_EQ(world->getBodyByPosition(100, 100, true), wall.get());
    // The crate ends at 215, but Box2D pads the boxes it searches by 0.1 m, which is 3 pixels
    // here.
    EXPECT_EQ(world->getBodyByPosition(216, 100), nullptr) << "within the bounding box only";
}

TEST_F(QueryTest, RaysEndOnTheNearestAndHitNothingWithoutLength) {
    const auto left = crate(100, 0, Crate::STATIC), middle = crate(200, 0), right = crate(300, 0);
    EXPECT_EQ(world->rayCastOne({0, 0}, {400, 0}), left.get());
    EXPECT_EQ(world->rayCastOne({400, 0}, {0, 0}), right.get());
    EXPECT_EQ(world->rayCastOne({0, 0}, {80, 0}), nullptr);
    world->rayCast(see, {150, 0}, {400, 0});
    // Box2D reports hits in no fixed order. As each hit shortens the ray, the last one is the
    // nearest, and the right crate may or may not come before it.
    const auto hits = takeSeen();
    EXPECT_EQ(hits.at(hits.size() - 1), middle.get());

    world->rayCast(see, {100, 0}, {100, 0});
    world->rayCast(see, {0, 0}, {NAN, 0});
    EXPECT_THAT(takeSeen(), IsEmpty());
}

TEST_F(QueryTest, AnExplosionWeakensWithTheGapAndNeverHeals) {
    struct Case {
        std::shared_ptr<Crate> body;
        ZelPoint impulse;
        double damage;
    };
    const auto source = crate(300, 300, Crate::DYNAMIC, 2);
    const double cornerGap = 83 * std::sqrt(2.0) / 30;
    // Gaps run from edge to edge, at 30 pixels to the metre, and count as at least 1 m. The third
    // crate ends at 239 and the source begins at 299: 60 pixels or 2 m, so the impulse is 6 / 2
    // and the damage 100 * (1 - 2 / 3). Each axis gets the full impulse, with the sign of the side
    // the body is on. The fourth lies beyond the radius but within its square, so it is pushed,
    // and its damage stops at 0.
    const Case cases[] = {
        {source, {6, 6}, 66.7},
        {crate(331, 300), {6, 6}, 66.7},
        {crate(224, 290), {-3, -3}, 33.3},
        {crate(399, 201), {6 / cornerGap, -6 / cornerGap}, 0},
        {crate(300, 340, Crate::STATIC), {}, -1},
    };
    std::map<ZelBox2DBody*, double> damages;
    for (const Case& each : cases) {
        // Stays -1 where the event never comes, which tells the static crate from one that is hit
        // for 0.
        damages[each.body.get()] = -1;
        each.body->eventExplode.add(
            [&](ZelBox2DBody& body, ZelBox2DBody& from, ZelPoint, ZelPoint, double damage) {
                EXPECT_EQ(&from, source.get());
                damages[&body] = damage;
            });
    }
    world->explosionFromBody(*source, 90, 6, 100);

    for (const auto& [body, impulse, damage] : cases) {
        const b2Vec2 momentum = body->box2dBody()->GetMass() * body->box2dBody()->GetLinearVelocity();
        EXPECT_TRUE(impulse.equal(momentum.x, momentum.y, 0.05)) << body->x;
        EXPECT_NEAR(damages[body.get()], damage, damage > 0 ? 1 : 0) << body->x;
    }
}

TEST_F(QueryTest, AnExplosionMayKillAndFreeAllThatItHits) {
    std::vector<std::shared_ptr<Crate>> pile;
    std::vector<std::shared_ptr<Crate>> debris;
    for (int i = 0; i < 40; ++i) {
        pile.push_back(crate(i * 2, 0));
        // The index is copied because the handler outlives the loop's variable. Freeing the crate
        // comes last, since its position is read just before; crate 20, the source, goes this way
        // too.
        pile.back()->eventExplode.add([&, i](ZelBox2DBody& body, ZelBox2DBody&, ZelPoint, ZelPoint, double) {
            if (i % 2) body.kill();
            debris.push_back(crate(body.x, 0));
            pile[i].reset();
        });
    }
    world->explosionFromBody(*pile[20], 90, 1);

    EXPECT_EQ(debris.size(), 40U);
    EXPECT_EQ(numBodies(), 40);
    EXPECT_EQ(numFixtures(*debris.front()), 1);
}

}  // namespace
