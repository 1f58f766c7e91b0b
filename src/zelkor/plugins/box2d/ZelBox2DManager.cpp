/*
 * Owns the engine's world and orders every change to it around the engine's own calls. Steps and
 * queries run through enterEngine, and what their callbacks ask for through whenIdle queues in
 * _waiting until the outermost call is done. Bodies added or removed while the world is locked go
 * to _tasks instead. A body and its actor point at each other, so unbind parts them before either
 * the body or the world is destroyed.
 */
#include "zelkor/plugins/box2d/ZelBox2DManager.h"

#include "zelkor/ZelG.h"
#include "zelkor/plugins/ZelPluginManager.h"
#include "zelkor/plugins/box2d/ZelBox2DBody.h"
#include "zelkor/plugins/box2d/ZelBox2DContactFilter.h"
#include "zelkor/plugins/box2d/ZelBox2DContactListener.h"
#include "zelkor/plugins/box2d/ZelBox2DDrawer.h"

ZelBox2DManager::ZelBox2DManager()
    : _listener(std::make_shared<ZelBox2DContactListener>()),
      _filter(std::make_shared<ZelBox2DContactFilter>()) {}

ZelBox2DManager::~ZelBox2DManager() {
    setEnableDebugDraw(false);
    dropWorld();
}

ZelBox2DManager* ZelBox2DManager::find() {
    if (!ZelG::plugins) return nullptr;
    const auto found = ZelG::plugins->get({ZelPluginKey::of<ZelBox2DManager>()});
    return found.empty() ? nullptr : static_cast<ZelBox2DManager*>(found.front());
}

void ZelBox2DManager::create(bool autoStart, std::shared_ptr<b2ContactListener> listener,
                             std::shared_ptr<b2ContactFilter> filter) {
    // The swap waits too, because the world holds plain pointers to the listener and filter, and a
    // handler of the present listener may be the caller.
    whenIdle([=, this] {
        _listener = listener ? listener : std::make_shared<ZelBox2DContactListener>();
        _filter = filter ? filter : std::make_shared<ZelBox2DContactFilter>();
        makeWorld();
    });
    // This does not wait for the world; update and draw do nothing until it is there.
    if (autoStart) start();
}

void ZelBox2DManager::kill() {
    if (!_world) return;
    setEnableDebugDraw(false);
    whenIdle([this] { dropWorld(); });
}

void ZelBox2DManager::revive() {
    whenIdle([this] { makeWorld(); });
}

void ZelBox2DManager::makeWorld() {
    dropWorld();
    _world = std::make_unique<b2World>(toVector(_gravity.x, _gravity.y));
    _world->SetAllowSleeping(false);
    _world->SetContactListener(_listener.get());
    _world->SetContactFilter(_filter.get());
}

void ZelBox2DManager::dropWorld() {
    if (!_world) return;
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext()) unbind(*body);
    // Tasks and doomed entries hold addresses of this world's bodies, which mean nothing in the
    // next one.
    _tasks.clear();
    _doomed.clear();
    _world.reset();
}

void ZelBox2DManager::start() {
    if (std::exchange(_stopped, false)) ZelG::plugins->add(*this);
}

void ZelBox2DManager::stop() {
    if (!std::exchange(_stopped, true) && ZelG::plugins) ZelG::plugins->remove(*this);
}

void ZelBox2DManager::update() {
    // A handler that calls update gets no nested step. At 60 frames a second, the default step of
    // 1/40 advances the world 1.5 seconds each second.
    if (!_world || pause || _inEngine) return;
    enterEngine([this] {
        _world->Step(static_cast<float>(step), velocityIterations, positionIterations);
        _world->ClearForces();
    });
}

void ZelBox2DManager::draw(ZelCamera& /*camera*/) {
    if (!_drawer || !_world) return;
    _drawer->redraw();
    _drawer->update();
}

void ZelBox2DManager::setGravity(ZelPoint gravity) {
    _gravity = gravity;
    if (_world) _world->SetGravity(toVector(gravity.x, gravity.y));
}

void ZelBox2DManager::setEnableDebugDraw(bool on) {
    if (on == enableDebugDraw()) return;
    if (on) {
        _drawer = std::make_shared<ZelBox2DDrawer>(*this);
        _drawer->setCamera(ZelG::getCamera());
    } else {
        // The member is null before destroy runs, so enableDebugDraw already answers false during
        // it.
        std::exchange(_drawer, nullptr)->destroy();
    }
}

b2Body* ZelBox2DManager::addBody(const b2BodyDef& definition) {
    // The engine asserts on an invalid position or angle, so both are checked before the
    // definition is used or queued.
    if (!_world) {
        ZelG::log("Warning: Can't to make the Box2D body. The Box2D world is not initialized.", "error");
    } else if (!definition.position.IsValid() || !b2IsValid(definition.angle)) {
        ZelG::log("Warning: Can't to make the Box2D body. Its position or angle is not a number.", "error");
    } else if (_world->IsLocked()) {
        queueAddition(definition);
    } else {
        return _world->CreateBody(&definition);
    }
    return nullptr;
}

void ZelBox2DManager::queueAddition(const b2BodyDef& definition) {
    ZelBox2DBody* owner = actorOf(definition.userData);
    if (!owner) return _tasks.addInstantTask([this, definition] { addBody(definition); });

    // The actor may be freed before the task runs; it then reads null and no body is made.
    _tasks.addInstantTask([this, definition, watched = owner->watch()] {
        if (ZelBox2DBody* actor = watched.get()) actor->bind(*this, addBody(definition));
    });
}

void ZelBox2DManager::removeBody(b2Body* body) {
    if (!_world) {
        ZelG::log("Warning: Can't to remove the Box2D body. The Box2D world is not initialized.", "error");
        return;
    }
    // This compares addresses without reading through the pointer, so a body already destroyed is
    // simply not found.
    if (!contains(body)) return;
    if (!_world->IsLocked()) return removeWhenIdle(body);

    _doomed.insert(body);
    _tasks.addInstantTask([this, body] {
        // Two removals of one body in a step queue two tasks; the first erases the entry and the
        // second finds none.
        if (_doomed.contains(body)) removeWhenIdle(body);
    });
}

void ZelBox2DManager::removeWhenIdle(b2Body* body) {
    _doomed.insert(body);
    whenIdle([this, body] {
        // An earlier change in the queue may have dropped the world, which empties _doomed, so the
        // pointer is not used without this test.
        if (!_doomed.contains(body)) return;
        // The fixtures still carry the actor, which hears of the contacts that end.
        const auto held = unbind(*body);
        _world->DestroyBody(body);
        // Erased last: a handler that asks for this body again while its contacts end queues a
        // change that then finds no entry.
        _doomed.erase(body);
    });
}

std::shared_ptr<ZelObject> ZelBox2DManager::unbind(b2Body& body) {
    ZelBox2DBody* actor = actorOf(body.GetUserData());
    if (!actor) return nullptr;
    setActor(body.GetUserData(), nullptr);
    actor->_body = nullptr;
    return actor->hold();
}

bool ZelBox2DManager::contains(const b2Body* body) const {
    for (const b2Body* held = _world ? _world->GetBodyList() : nullptr; held; held = held->GetNext()) {
        if (held == body) return true;
    }
    return false;
}

void ZelBox2DManager::enterEngine(const Action& call) {
    // A nested call runs directly and leaves the queue to the outermost one.
    if (std::exchange(_inEngine, true)) return call();

    const auto leave = [](bool* inEngine) { *inEngine = false; };
    // Clears the flag even when a call throws; otherwise later changes would queue and never run.
    const std::unique_ptr<bool, decltype(leave)> leaveAtExit(&_inEngine, leave);
    call();
    // The flag is still set here, so a change that asks for another appends it, and this same loop
    // runs it in order.
    while (!_waiting.empty()) {
        const Action change = std::move(_waiting.front());
        _waiting.pop_front();
        change();
    }
}

void ZelBox2DManager::whenIdle(Action change) {
    if (_inEngine) return _waiting.push_back(std::move(change));
    // The change itself counts as an engine call, since destroying a body can call the contact
    // listener.
    enterEngine(change);
}
