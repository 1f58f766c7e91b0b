/*
 * Runs the entity tree: the update and draw walks, adding and removing children, lookups, sorting
 * by a named field and bubbling events. A parent owns its children through `children`, while a
 * child points back with a bare `parent`, so the two must change together. `update` settles this
 * entity first and then places and updates its children, whose global positions derive from its
 * own.
 */
#include "zelkor/ZelEntity.h"

#include <stdexcept>

#include "zelkor/ZelCamera.h"
#include "zelkor/ZelMask.h"
#include "zelkor/signals/ZelDeluxeSignal.h"

ZelEntity::~ZelEntity() {
    // A child that is also held elsewhere outlives this entity and would keep a dangling `parent`.
    children.forEach([](ZelEntity& child) { child.parent = nullptr; });
}

void ZelEntity::destroy() {
    // Leaving the parent may drop the last owner, so this keeps the entity alive until the
    // function returns.
    const auto held = hold();
    kill();
    removeAll();
    if (parent) parent->remove(*this);
}

void ZelEntity::kill() {
    children.forEach([](ZelEntity& child) {
        if (child.exists) child.kill();
    });
    ZelBasic::kill();
}

void ZelEntity::revive() {
    ZelBasic::revive();
    if (!autoReviveChildren) return;
    children.forEach([](ZelEntity& child) {
        if (!child.exists) child.revive();
    });
}

bool ZelEntity::hurt(double damage) {
    health -= damage;
    // Exactly 0 kills: from health 3, damage 2 leaves 1 and answers false, and 1 more answers
    // true.
    if (health > 0) return false;
    kill();
    return true;
}

void ZelEntity::preUpdate() {
    ZelBasic::preUpdate();
    // Taken before the children update, so a parent numbered 5 has its first updated child at 6.
    _depth = DEPTH_ID++;
}

void ZelEntity::update() {
    updateMotion();
    if (!parent) locate(0, 0, 0);
    if (const auto held = mask) held->update();
    updateChildren();
}

void ZelEntity::updateChildren() {
    children.forEach([this](ZelEntity& child) {
        if (!child.exists) return;
        // Comes before the `active` test, so an inactive child with `moves` off still follows its
        // parent.
        if (!child.moves) locateChild(child);
        if (!child.active) return;
        child.preUpdate();
        child.update();
        child.postUpdate();
    });
}

void ZelEntity::draw(ZelCamera& camera) {
    // The copy keeps the mask alive and gives `beginDrawMask` and `endDrawMask` the same one, even
    // if a child changes `mask` while drawing.
    const auto held = mask;
    if (!held) return drawChildren(camera);

    held->updatePosition(*this, camera);
    camera.beginDrawMask(*held);
    drawChildren(camera);
    camera.endDrawMask(*held);
}

void ZelEntity::drawChildren(ZelCamera& camera) {
    children.forEach([&](ZelEntity& child) {
        if (child.exists && child.visible) child.draw(camera);
    });
}

void ZelEntity::refuseAncestor(const ZelEntity& child) const {
    // Starts at this entity, so adding it to itself is refused too. With a above b, adding a to b
    // checks b, then a, and throws.
    for (const ZelEntity* above = this; above; above = above->parent) {
        if (above == &child)
            throw std::invalid_argument("ZelEntity: An entity cannot be added under itself.");
    }
}

void ZelEntity::adopt(const std::shared_ptr<ZelEntity>& child) {
    refuseAncestor(*child);
    _isGroup = true;
    // Adding a child again leaves it in its slot.
    if (contains(*child)) return;
    // The earlier parent gives up its ownership here; the pointer that `add` holds keeps the child
    // alive meanwhile.
    if (child->parent) child->parent->remove(*child);
    child->parent = this;
    // Gives the child a correct global position at once, not only from the next update.
    locateChild(*child);
    children.put(child);
}

std::shared_ptr<ZelEntity> ZelEntity::remove(ZelEntity& child, bool splice) {
    // For an entity that is not a child nothing changes; the pointer returned shares the ownership
    // of what `hold` gives.
    if (!contains(child)) return {child.hold(), &child};
    child.parent = nullptr;
    child._depth = -1;
    return children.take(child, splice);
}

std::shared_ptr<ZelEntity> ZelEntity::replace(ZelEntity& oldChild, std::shared_ptr<ZelEntity> newChild) {
    // Gives back `newChild` even when nothing was replaced, so the result does not tell. Past this
    // line `newChild` must not be null.
    if (!contains(oldChild) || &oldChild == newChild.get()) return newChild;
    refuseAncestor(*newChild);
    if (newChild->parent) newChild->parent->remove(*newChild);

    // Read only after the new child has left its earlier parent, which may be this one, and before
    // `remove` empties the slot. That call does not splice, so the index stays good for the
    // assignment.
    const int slot = children.indexOf(oldChild);
    remove(oldChild);
    children[slot] = newChild;
    newChild->parent = this;
    locateChild(*newChild);
    return newChild;
}

void ZelEntity::swap(const ZelEntity& a, const ZelEntity& b) {
    if (contains(a) && contains(b)) std::swap(children[children.indexOf(a)], children[children.indexOf(b)]);
}

void ZelEntity::removeAll(bool destroy) {
    // What a child adds to this entity while it is destroyed goes too.
    while (const auto child = getExtant()) {
        if (destroy) child->destroy();
        // Does the removal when `destroy` is off. A child that left in its own `destroy` is no
        // longer contained, and this does nothing. The loop ends only because each pass takes its
        // child out.
        remove(*child);
    }
    children.clear();
}

void ZelEntity::sort(std::string_view property, int order) {
    // Looked up once, before sorting: an unknown name throws with the order untouched, and
    // comparisons need no search by name.
    const PropertyReader read = propertyReader(property);
    children.sort([read](const ZelEntity& a, const ZelEntity& b) { return read(a) < read(b); },
                  order == DESCENDING);
}

ZelEntity::PropertyReader ZelEntity::propertyReader(std::string_view name) {
    // clang-format off
#define PROPERTY(name) \
    {#name, [](const ZelEntity& entity) -> double { return std::invoke(&ZelEntity::name, entity); }}
    // `std::invoke` reads plain fields and getters such as `depth` alike, and integers become
    // doubles. A field can be sorted by only if it is listed here.
    static constexpr std::pair<std::string_view, PropertyReader> PROPERTIES[] = {
        PROPERTY(y), PROPERTY(x), PROPERTY(globalX), PROPERTY(globalY), PROPERTY(z), PROPERTY(depth),
        PROPERTY(tag), PROPERTY(health), PROPERTY(numChildren), PROPERTY(angle), PROPERTY(globalAngle),
        PROPERTY(width), PROPERTY(height), PROPERTY(scaleX), PROPERTY(scaleY),
        PROPERTY(scrollFactorX), PROPERTY(scrollFactorY), PROPERTY(angularVelocity),
        PROPERTY(angularAcceleration), PROPERTY(angularDrag), PROPERTY(maxAngularVelocity),
    };
#undef PROPERTY
    // clang-format on
    for (const auto& [known, reader] : PROPERTIES) {
        if (known == name) return reader;
    }
    throw std::invalid_argument("ZelEntity: Unknown property '" + std::string(name) + "'.");
}

std::shared_ptr<ZelEntity> ZelEntity::getByTag(int wanted) const {
    // Looks at direct children only, as `queryByTag` does.
    return children.find([=](const ZelEntity& child) { return child.tag == wanted; });
}

std::vector<std::shared_ptr<ZelEntity>> ZelEntity::queryByTag(
    int wanted, std::vector<std::shared_ptr<ZelEntity>> result) const {
    children.forEach([&](ZelEntity& child) {
        if (child.tag == wanted) result.push_back(share(child));
    });
    return result;
}

int ZelEntity::numLiving() const {
    // A child that is alive but does not exist counts neither here nor in `numDead`.
    return _isGroup ? children.count([](const ZelEntity& child) { return child.exists && child.alive; }) : -1;
}

int ZelEntity::numDead() const {
    return _isGroup ? children.count([](const ZelEntity& child) { return !child.alive; }) : -1;
}

void ZelEntity::addEventListener(std::string_view name, const ZelListener& listener) {
    if (name.empty() || !listener) {
        throw std::invalid_argument("ZelEntity: EventName and FunctionHandler must not be null.");
    }
    // The same listener is kept once for a name, so one removal is enough.
    if (getEventListenerIndex(name, listener) >= 0) return;
    _listeners.put(std::make_shared<EventListener>(EventListener{std::string(name), listener}));
}

void ZelEntity::removeEventListener(std::string_view name, const ZelListener& listener, bool splice) {
    const int index = getEventListenerIndex(name, listener);
    if (index >= 0) _listeners.take(*_listeners[index], splice);
}

void ZelEntity::clearListeners(std::string_view name) {
    if (name.empty()) return _listeners.clear();
    _listeners.forEach([&](const EventListener& entry) {
        if (entry.name == name) _listeners.take(entry);
    });
}

int ZelEntity::getEventListenerIndex(std::string_view name, const ZelListener& listener) const {
    return _listeners.indexIf(
        [&](const EventListener& entry) { return entry.name == name && entry.listener == listener; });
}

void ZelEntity::dispatchEvent(IEvent& event) {
    ZelDeluxeSignal(this, {typeOf<IEvent>()}).dispatch(event);
}

bool ZelEntity::onEventBubbled(IEvent& event) {
    const ZelValue value(event);
    _listeners.forEach([&](const EventListener& entry) {
        if (entry.name == event.name) entry.listener({&value, 1});
    });
    // Read after the listeners have run, and answered even when none of them matched the name.
    return event.bubbles;
}
