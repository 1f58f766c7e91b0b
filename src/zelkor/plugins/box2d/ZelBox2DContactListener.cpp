/*
 * Turns the engine's contact callbacks into calls on actors. Each callback passes a permission
 * switch and a handler as member pointers, and `report` does the shared work with one pooled
 * record for both actors.
 */
#include "zelkor/plugins/box2d/ZelBox2DContactListener.h"

#include <algorithm>
#include <span>

#include "zelkor/plugins/box2d/ZelBox2DBody.h"

namespace {

using Switch = bool ZelBox2DBody::*;
using Handler = void (ZelBox2DBody::*)(ZelBox2DContact&);

std::shared_ptr<ZelObject> hold(ZelBox2DBody* actor) {
    return actor ? actor->hold() : nullptr;
}

void report(b2Contact& contact, Switch allowed, Handler handler, double impulse = 0) {
    const auto wants = [&](b2Fixture* fixture) {
        const ZelBox2DBody* actor = actorOf(fixture->GetUserData());
        return actor && actor->*allowed;
    };
    const auto fixtures = {contact.GetFixtureA(), contact.GetFixtureB()};
    if (std::ranges::none_of(fixtures, wants)) return;

    // A handler may cause a further report; that one takes another record, as this one is out of
    // the pool.
    auto record = ZelBox2DContact::get();
    record->setData(contact);
    record->impulse = impulse;
    const std::array held{hold(record->collider), hold(record->collidee)};
    for (b2Fixture* fixture : fixtures) {
        // Asked anew for each fixture, because the first handler may have changed the second
        // actor's switch or detached it from its body.
        if (wants(fixture)) (actorOf(fixture->GetUserData())->*handler)(*record);
    }
    // Emptied before pooling, so no pointer to a fixture or actor lingers there.
    record->resetData();
    ZelBox2DContact::set(std::move(record));
}

}  // namespace

void ZelBox2DContactListener::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    report(*contact, &ZelBox2DBody::allowPreSolveContacts, &ZelBox2DBody::preSolveContact);
}

void ZelBox2DContactListener::BeginContact(b2Contact* contact) {
    report(*contact, &ZelBox2DBody::allowBeginContacts, &ZelBox2DBody::beginContact);
}

void ZelBox2DContactListener::EndContact(b2Contact* contact) {
    report(*contact, &ZelBox2DBody::allowEndContacts, &ZelBox2DBody::endContact);
}

void ZelBox2DContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulses) {
    float largest = 0;
    // Only the first `count` entries are filled. Impulses of 2 and 5 report 5.
    for (const float impulse : std::span(impulses->normalImpulses, impulses->count)) {
        largest = std::max(largest, impulse);
    }
    report(*contact, &ZelBox2DBody::allowPostSolveContacts, &ZelBox2DBody::postSolveContact, largest);
}
