// What a world is asked: areas, points, rays and explosions.
#include <algorithm>

#include "zelkor/plugins/box2d/ZelBox2DBody.h"
#include "zelkor/plugins/box2d/ZelBox2DEngine.h"
#include "zelkor/plugins/box2d/ZelBox2DManager.h"

namespace {

// At the default scale of 30 this is 0.03 pixels to each side of the point.
constexpr double PICK_MARGIN = 0.001;  ///< Metres.
constexpr double NEAREST_BLAST = 1;    ///< Metres; nothing is hit harder than it is at this distance.

template <class Visit>
struct AreaCallback : b2QueryCallback {
    explicit AreaCallback(Visit function) : visit(function) {}
    // Answering false ends the engine's search.
    bool ReportFixture(b2Fixture* fixture) override { return visit(*fixture); }

    Visit visit;
};

template <class Visit>
struct RayCallback : b2RayCastCallback {
    explicit RayCallback(Visit function) : visit(function) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
        visit(*fixture);
        // Returning the fraction cuts the ray at this hit. After one at 0.6, the engine reports
        // nothing beyond 0.6; if one at 0.25 follows, that is the new end.
        return fraction;
    }

    Visit visit;
};

void visitActor(b2Fixture& fixture, const ZelBox2DManager::Visitor& fn) {
    ZelBox2DBody* actor = actorOf(fixture.GetBody()->GetUserData());
    if (!actor || !fn) return;
    // The visitor may kill the actor, which has to stay in memory until the call returns.
    const auto held = actor->hold();
    fn(*actor);
}

b2DistanceOutput gapBetween(const b2Fixture& a, const b2Fixture& b) {
    b2DistanceInput input;
    input.proxyA.Set(a.GetShape(), 0);
    input.proxyB.Set(b.GetShape(), 0);
    input.transformA = a.GetBody()->GetTransform();
    input.transformB = b.GetBody()->GetTransform();
    input.useRadii = true;
    // The cache must start with a count of 0, as b2Distance reads it as the result of an earlier
    // call.
    b2SimplexCache cache{};
    b2DistanceOutput gap;
    b2Distance(&gap, &cache, &input);
    return gap;
}

}  // namespace

void ZelBox2DManager::queryRect(double x1, double y1, double x2, double y2, const Visitor& fn,
                                bool includeStatic) {
    forEachFixture({x1, y1}, {x2, y2}, includeStatic, [&](b2Fixture& fixture) {
        visitActor(fixture, fn);
        return true;
    });
}

void ZelBox2DManager::queryCircle(double x, double y, double radius, const Visitor& fn, bool includeStatic) {
    // Corners count: with radius 50 around (100, 100), a small body at (145, 145) is visited
    // although it lies about 64 pixels away.
    queryRect(x - radius, y - radius, x + radius, y + radius, fn, includeStatic);
}

ZelBox2DBody* ZelBox2DManager::getBodyByPosition(double x, double y, bool includeStatic) {
    b2Body* body = getBox2DBodyByPosition(x, y, includeStatic);
    return body ? actorOf(body->GetUserData()) : nullptr;
}

b2Body* ZelBox2DManager::getBox2DBodyByPosition(double x, double y, bool includeStatic) {
    const double margin = PICK_MARGIN * scale;
    b2Body* found = nullptr;
    forEachFixture({x - margin, y - margin}, {x + margin, y + margin}, includeStatic,
                   [&](b2Fixture& fixture) {
                       // The search compares bounding boxes only, so the exact shape is tested
                       // here; the first that covers the point ends the search.
                       if (fixture.TestPoint(toMetres({x, y}, scale))) found = fixture.GetBody();
                       return !found;
                   });
    return found;
}

ZelBox2DBody* ZelBox2DManager::rayCastOne(ZelPoint p1, ZelPoint p2) {
    ZelBox2DBody* nearest = nullptr;
    // Each hit overwrites the last, nearer ones coming later. A nearest fixture without an actor
    // therefore gives null, not the actor behind it.
    forEachHit(p1, p2, [&](b2Fixture& fixture) { nearest = actorOf(fixture.GetUserData()); });
    return nearest;
}

void ZelBox2DManager::rayCast(const Visitor& fn, ZelPoint p1, ZelPoint p2) {
    forEachHit(p1, p2, [&](b2Fixture& fixture) { visitActor(fixture, fn); });
}

void ZelBox2DManager::explosionFromBody(ZelBox2DBody& source, double radius, double force, double damage,
                                        bool includeStatic) {
    // Distances are measured from the first fixture alone. A source without a body in this world,
    // or without fixtures, sets off nothing.
    const b2Fixture* charge = contains(source.box2dBody()) ? source.box2dBody()->GetFixtureList() : nullptr;
    if (!charge) return;

    // The blast also reaches the source, whose handlers may kill it before the query ends.
    const auto held = source.hold();
    const b2Vec2 centre = charge->GetBody()->GetPosition();
    const auto blast = [&](b2Fixture& fixture) {
        b2Body& body = *fixture.GetBody();
        const b2DistanceOutput gap = gapBetween(*charge, fixture);
        const double distance = std::max<double>(gap.distance, NEAREST_BLAST);
        // Only the signs depend on direction, and each axis gets the full amount: force 10 over a
        // gap of 2 metres gives (-5, 5) to a body left of and below the centre. A body level with
        // the centre on an axis is pushed the positive way.
        const ZelPoint impulse{(body.GetPosition().x < centre.x ? -force : force) / distance,
                               (body.GetPosition().y < centre.y ? -force : force) / distance};
        // With radius 300, damage 100 and scale 30, a gap of 5 metres is 150 pixels, so half is
        // lost and 50 remains. The minimum gap of 1 metre leaves 90.
        const double loss = ZelMath::fromPercent(ZelMath::toPercent(distance * scale, radius), damage);

        // visitActor passes over a body without an actor, so it is pushed directly.
        if (!actorOf(body.GetUserData()))
            body.ApplyLinearImpulse(toVector(impulse.x, impulse.y), gap.pointB, true);
        visitActor(fixture, [&](ZelBox2DBody& actor) {
            // Fixtures in the corners of the square can lie beyond the radius, where the loss
            // exceeds the damage.
            actor.explode(source, impulse, toPixels(gap.pointB, scale), std::max(0.0, damage - loss));
        });
        return true;
    };
    const ZelPoint at = toPixels(centre, scale);
    forEachFixture(at.copy().increment(-radius), at.copy().increment(radius), includeStatic, blast);
}

void ZelBox2DManager::forEachFixture(ZelPoint topLeft, ZelPoint bottomRight, bool includeStatic,
                                     const std::function<bool(b2Fixture&)>& visit) {
    const b2AABB area{toMetres(topLeft, scale), toMetres(bottomRight, scale)};
    // Corners given in the wrong order, as from a negative radius, or that are not numbers make
    // the area invalid, and nothing is visited.
    if (!_world || !area.IsValid()) return;

    AreaCallback callback([&](b2Fixture& fixture) {
        // Skipped static fixtures answer true, so the search goes on past them.
        return (fixture.GetBody()->GetType() == b2_staticBody && !includeStatic) || visit(fixture);
    });
    enterEngine([&] { _world->QueryAABB(&callback, area); });
}

void ZelBox2DManager::forEachHit(ZelPoint from, ZelPoint to, const std::function<void(b2Fixture&)>& visit) {
    const b2Vec2 start = toMetres(from, scale);
    const b2Vec2 end = toMetres(to, scale);
    // The engine asserts on a ray without length, so equal ends count as no hit.
    if (!_world || !(end - start).IsValid() || (end - start).LengthSquared() == 0) return;

    RayCallback callback(std::cref(visit));
    enterEngine([&] { _world->RayCast(&callback, start, end); });
}
