/*
 * Keeps an actor and a Box2D body in step. `create` takes a body from the manager and `bind` gives
 * it the settings stored in the actor's fields; from then on `update` copies the body's state out
 * and the apply methods push motion in. Later changes of fixtures, mass or place pass through
 * `changeBody`, which can put them off until the engine is idle, while impulses, forces and
 * velocities go straight to the body. Handlers may kill or remake the actor in the middle of a
 * call, so such methods hold it and check `_body` again.
 */
#include "zelkor/plugins/box2d/ZelBox2DBody.h"

#include "zelkor/ZelG.h"
#include "zelkor/plugins/box2d/ZelBox2DEngine.h"
#include "zelkor/plugins/box2d/ZelBox2DManager.h"

namespace {

b2BodyType typeOfKind(std::string_view kind) {
    if (kind == ZelBox2DBody::DYNAMIC) return b2_dynamicBody;
    // Text that names no kind, a misspelt one included, gives a static body.
    return kind == ZelBox2DBody::KINEMATIC ? b2_kinematicBody : b2_staticBody;
}

/// The engine turns no mass into one kilogram. Inertia counts about the body's origin, so the share of it
/// that comes from the centre's offset must follow, or the engine aborts.
void removeMass(b2MassData& data) {
    const float offset = b2Dot(data.center, data.center);
    // `offset` is the squared distance of the centre from the origin. The old mass's share goes
    // out and that of one kilogram comes in: mass 4, centre (1, 0) and inertia 10 give 10 - 4 + 1
    // = 7. The engine then subtracts 1 and is left with 6, the same as before.
    const float inertia = data.I - data.mass * offset + offset;
    // What is left after the engine's subtraction must be above zero, hence the test against
    // `offset`. An inertia of 0 stays 0, so a body that may not rotate still does not.
    data.I = data.I > 0 && inertia > offset ? inertia : 0;
    data.mass = 0;
}

/// Whether the engine can take them; one that is not a number would spread to every body in touch.
bool areFinite(auto... values) {
    // Tested as floats, the form that the engine takes, so 1e300, which becomes infinite there,
    // fails as well as NaN.
    return (b2IsValid(static_cast<float>(values)) && ...);
}

}  // namespace

ZelBox2DBody::~ZelBox2DBody() {
    // Clears the pointers to this actor as well, so a contact that ends later finds null and not a
    // freed actor.
    abandonBody();
}

void ZelBox2DBody::create(ZelBox2DManager* manager) {
    if (!manager) manager = ZelBox2DManager::find();
    if (!manager) {
        ZelG::log("Warning: Can't create ZelBox2DBody because ZelBox2DManager not exists!", "error");
        return;
    }
    const auto held = hold();
    // A handler of the contacts that end may create the actor in between.
    do {
        abandonBody();
    } while (_body);

    b2BodyDef definition;
    setActor(definition.userData, this);
    definition.angle = static_cast<float>(ZelMath::toRadians(angle));
    definition.position = toMetres({x, y}, manager->scale);
    definition.type = typeOfKind(_kind);
    // The type and place go in with the definition; `bind` adds the rest, since sleeping, bullet
    // and shapes are set on a finished body.
    bind(*manager, manager->addBody(definition));
    revive();
}

void ZelBox2DBody::bind(ZelBox2DManager& manager, b2Body* body) {
    _manager = manager.watch();
    // Must come before the setters below, which only store their value while `_body` is null.
    _body = body;
    setCanSleep(_canSleep);
    setIsBullet(_isBullet);
    buildShapes();
}

void ZelBox2DBody::abandonBody() {
    _lifeline.cut();
    // `_body` is null before the removal starts, so code that runs during it sees an actor without
    // a body, and a second call returns at the next line.
    b2Body* body = std::exchange(_body, nullptr);
    if (!body) return;
    setActor(body->GetUserData(), nullptr);
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        setActor(fixture->GetUserData(), nullptr);
    }
    manager()->removeWhenIdle(body);
}

void ZelBox2DBody::kill() {
    const auto held = hold();
    // Calls off the changes still waiting, so that none is made to a body that is being removed.
    _lifeline.cut();
    if (_body) manager()->removeBody(_body);
    velocity = {};
    angularVelocity = 0;
    ZelActor::kill();
}

void ZelBox2DBody::update() {
    // The body is read first, so the base update already sees this frame's place and velocity.
    updateBody();
    ZelActor::update();
}

void ZelBox2DBody::explode(ZelBox2DBody& source, ZelPoint impulse, ZelPoint point, double damage) {
    // An impulse that is refused, or a missing body, does not stop the event below.
    applyImpulse(impulse.x, impulse.y, point.x, point.y);
    eventExplode.dispatch(this, source, impulse, point, damage);
}

void ZelBox2DBody::changeBody(std::function<void(b2Body&)> change) {
    // Nothing is queued without a body. The setters have stored their values by then, and `bind`
    // applies them to the next one.
    if (!_body) return;
    manager()->whenIdle([watched = watch(), change = std::move(change)] {
        ZelBox2DBody* actor = watched.get();
        // Checked again because time may have passed: if a contact handler sets a group index and
        // then kills the actor, the rebuild finds null here and is dropped.
        if (!actor || !actor->_body) return;
        // The change may end contacts, and their handlers may let go of the last owner; this keeps
        // the actor until the change is done.
        const auto held = actor->hold();
        change(*actor->_body);
    });
}

void ZelBox2DBody::buildShapes() {
    changeBody([this](b2Body& body) {
        while (b2Fixture* fixture = body.GetFixtureList()) body.DestroyFixture(fixture);
        // The end of a contact may have made the actor anew.
        if (_body != &body) return;
        for (const auto& shape : _shapes) {
            const b2FixtureDef* definition = shape ? shape->getFixtureDef(*this) : nullptr;
            if (definition) body.CreateFixture(definition);
        }
        // Comes last, because the engine works out the mass again as fixtures are destroyed or
        // added with a density, which would undo `_canMove` and `_canRotate`.
        updateMass();
    });
}

void ZelBox2DBody::updateMass() {
    changeBody([this](b2Body& body) {
        // Starts from the mass that the fixtures give, so setting a switch back to true restores
        // the real values.
        body.ResetMassData();
        if (_canMove && _canRotate) return;
        b2MassData data;
        body.GetMassData(&data);
        // With no inertia the engine lets no torque turn the body. This precedes `removeMass`,
        // which leaves a zero as it is.
        if (!_canRotate) data.I = 0;
        if (!_canMove) removeMass(data);
        body.SetMassData(&data);
    });
}

void ZelBox2DBody::updateBody() {
    if (!_body) return;
    const ZelPoint position = toPixels(_body->GetPosition(), manager()->scale);
    x = position.x;
    y = position.y;
    velocity.set(_body->GetLinearVelocity().x, _body->GetLinearVelocity().y);
    angularVelocity = _body->GetAngularVelocity();
    // The remainder keeps its sign: 725 gives 5 and -370 gives -10. While rotation is off, the
    // actor's own angle stands.
    if (_canRotate) angle = std::fmod(ZelMath::toDegrees(_body->GetAngle()), 360);
}

void ZelBox2DBody::applyAwake(bool awake) {
    if (_body) _body->SetAwake(awake);
}

b2Vec2 ZelBox2DBody::pointOfAction(double px, double py) const {
    // Needs a body, which the callers check first. A push at the centre of mass moves the body
    // without turning it.
    return px == 0 && py == 0 ? _body->GetWorldCenter() : toMetres({px, py}, manager()->scale);
}

void ZelBox2DBody::applyImpulse(double impulseX, double impulseY, double px, double py) {
    if (!_body || !areFinite(impulseX, impulseY, px, py)) return;
    _body->ApplyLinearImpulse(toVector(impulseX, impulseY), pointOfAction(px, py), /*wake=*/true);
}

void ZelBox2DBody::applyForce(double forceX, double forceY, double px, double py) {
    if (!_body || !areFinite(forceX, forceY, px, py)) return;
    _body->ApplyForce(toVector(forceX, forceY), pointOfAction(px, py), /*wake=*/true);
}

void ZelBox2DBody::applyTorque(double torque) {
    if (_body && areFinite(torque)) _body->ApplyTorque(static_cast<float>(torque), /*wake=*/true);
}

void ZelBox2DBody::applyAngularVelocity(double w) {
    if (_body && areFinite(w)) _body->SetAngularVelocity(static_cast<float>(w));
}

void ZelBox2DBody::applyVelocity(double vx, double vy) {
    velocity.set(vx, vy);
    if (_body && areFinite(vx, vy)) _body->SetLinearVelocity(toVector(vx, vy));
}

void ZelBox2DBody::applyVelocityX(double vx) {
    if (!_body || !areFinite(vx)) return;
    velocity.x = vx;
    // The other component comes from the body, since `velocity` may be as old as the last
    // `updateBody`.
    _body->SetLinearVelocity(toVector(vx, _body->GetLinearVelocity().y));
}

void ZelBox2DBody::applyVelocityY(double vy) {
    if (!_body || !areFinite(vy)) return;
    velocity.y = vy;
    _body->SetLinearVelocity(toVector(_body->GetLinearVelocity().x, vy));
}

void ZelBox2DBody::applyPosition(double newX, double newY) {
    x = newX;
    y = newY;
    if (!areFinite(newX, newY)) return;
    // Captures the arguments and not `x` and `y`, which `updateBody` may overwrite before the
    // change is made. The use of `this` relies on `changeBody` running it only while the actor
    // exists.
    changeBody([=, this](b2Body& body) {
        body.SetTransform(toMetres({newX, newY}, manager()->scale), body.GetAngle());
    });
}

void ZelBox2DBody::applyAngle(double degrees) {
    angle = degrees;
    if (!areFinite(degrees)) return;
    changeBody([=](b2Body& body) {
        body.SetTransform(body.GetPosition(), static_cast<float>(ZelMath::toRadians(degrees)));
    });
}

void ZelBox2DBody::applyShapes(Shapes shapes) {
    std::erase(shapes, nullptr);
    for (const auto& old : _shapes) {
        // Shapes found in both lists survive: replacing {a, b} with {b, c} destroys only a.
        if (old && std::ranges::count(shapes, old) == 0) old->destroy();
    }
    setShapes(std::move(shapes));
}

void ZelBox2DBody::setShapes(Shapes shapes) {
    _shapes = std::move(shapes);
    buildShapes();
}

void ZelBox2DBody::setCollisionFlag(std::optional<ZelBox2DFlag> flag) {
    _collisionFlag = flag;
    // Equal flags are not filtered out as in `setGroupIndex`, so setting the same one again also
    // rebuilds the fixtures.
    buildShapes();
}

void ZelBox2DBody::setCollidesWithFlags(std::optional<ZelBox2DFlag> flags) {
    _collidesWithFlags = flags;
    buildShapes();
}

void ZelBox2DBody::setGroupIndex(int index) {
    if (std::exchange(_groupIndex, index) != index) buildShapes();
}

void ZelBox2DBody::setKind(std::string_view kind) {
    if (_kind == kind) return;
    _kind = kind;
    buildShapes();
}

void ZelBox2DBody::setCanMove(bool can) {
    if (std::exchange(_canMove, can) != can) updateMass();
}

void ZelBox2DBody::setCanRotate(bool can) {
    if (std::exchange(_canRotate, can) != can) updateMass();
}

void ZelBox2DBody::setCanSleep(bool can) {
    _canSleep = can;
    // Goes to the body at once, not through `changeBody`. False also wakes a body that is asleep.
    if (_body) _body->SetSleepingAllowed(can);
}

void ZelBox2DBody::setIsBullet(bool bullet) {
    _isBullet = bullet;
    if (_body) _body->SetBullet(bullet);
}
