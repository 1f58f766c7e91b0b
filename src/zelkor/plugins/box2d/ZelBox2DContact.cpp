/*
 * Fills records from the engine's contacts and keeps emptied ones in one shared pool. A report
 * takes a record with `get`, fills it with `setData`, empties it with `resetData` and hands it
 * back with `set`, so busy steps allocate little. The pool has no lock, so these calls must come
 * from one thread.
 */
#include "zelkor/plugins/box2d/ZelBox2DContact.h"

#include <vector>

#include "zelkor/plugins/box2d/ZelBox2DBody.h"
#include "zelkor/plugins/box2d/ZelBox2DEngine.h"
#include "zelkor/plugins/box2d/ZelBox2DManager.h"

namespace {

std::vector<std::unique_ptr<ZelBox2DContact>> pool;

/// The engine sweeps every solid pair but that of two ordinary dynamic bodies.
bool isSwept(const b2Body& body) {
    return body.IsBullet() || body.GetType() != b2_dynamicBody;
}

}  // namespace

ZelBox2DContact::ZelBox2DContact(b2Contact* contact) {
    if (contact) setData(*contact);
}

std::unique_ptr<ZelBox2DContact> ZelBox2DContact::get() {
    if (pool.empty()) return std::make_unique<ZelBox2DContact>();
    auto record = std::move(pool.back());
    pool.pop_back();
    return record;
}

void ZelBox2DContact::set(std::unique_ptr<ZelBox2DContact> record) {
    if (record && numCacheItems() < MAX_CACHE_CAPACITY) pool.push_back(std::move(record));
}

int ZelBox2DContact::numCacheItems() {
    return static_cast<int>(pool.size());
}

void ZelBox2DContact::setData(b2Contact& contact) {
    colliderFixture = contact.GetFixtureA();
    collideeFixture = contact.GetFixtureB();
    collider = actorOf(colliderFixture->GetUserData());
    collidee = actorOf(collideeFixture->GetUserData());
    // A contact alone does not tell its impulse; the listener writes it afterwards.
    impulse = 0;
    isTouching = contact.IsTouching();
    isSensor = colliderFixture->IsSensor() || collideeFixture->IsSensor();
    isContinuous =
        !isSensor && (isSwept(*colliderFixture->GetBody()) || isSwept(*collideeFixture->GetBody()));

    const ZelBox2DBody* frame = collider && collider->box2dBody() ? collider : collidee;
    // Without a body to measure from, the position keeps its earlier value, which is (0, 0) in a
    // record that was reset.
    if (!frame || !frame->box2dBody()) return;
    // The engine leaves a sensor's manifold unwritten.
    const b2Vec2 local = isSensor ? b2Vec2_zero : contact.GetManifold()->localPoint;
    // For a sensor this is the origin of the body.
    const ZelPoint position = toPixels(frame->box2dBody()->GetWorldPoint(local), frame->manager()->scale);
    positionX = position.x;
    positionY = position.y;
}
