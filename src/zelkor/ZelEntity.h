#pragma once

#include <array>
#include <string_view>

#include "zelkor/ZelBasic.h"
#include "zelkor/ZelMath.h"
#include "zelkor/ZelRect.h"
#include "zelkor/events/IBubbleEventHandler.h"
#include "zelkor/signals/ZelListener.h"

class ZelMask;

/// A place in the tree of a state. It owns its children, which inherit its position and rotation but not its
/// scale. Any entity may remove or destroy itself, or any other, in the middle of a walk.
///
/// Positions are pixels, angles degrees clockwise, and speeds per second.
class ZelEntity : public ZelBasic, public IBubbleEventHandler {
public:
    static constexpr int ASCENDING = -1;
    static constexpr int DESCENDING = 1;
    /// Entities updated so far in this frame; the root resets it.
    static inline int DEPTH_ID = 0;

    ~ZelEntity() override;

    ZelEntity* parent = nullptr;
    ZelSlots<std::shared_ptr<ZelEntity>> children;  ///< In drawing order.
    bool autoReviveChildren = false;
    int z = 0;  ///< Free for use as a sort key.

    double x = 0, y = 0, angle = 0;  ///< In the parent's turned frame.
    double globalX = 0, globalY = 0, globalAngle = 0;
    double width = 0, height = 0;  ///< Of the picture, unscaled.
    ZelPoint origin;               ///< From the position to the picture's top-left corner, unscaled.
    double scaleX = 1, scaleY = 1;

    bool moves = false;  ///< Whether the fields below move it.
    ZelPoint velocity, acceleration, drag;
    ZelPoint maxVelocity{ZelMath::NO_LIMIT, ZelMath::NO_LIMIT};
    double angularVelocity = 0, angularAcceleration = 0, angularDrag = 0;
    double maxAngularVelocity = ZelMath::NO_LIMIT;

    std::array<ZelPoint, 4> vertices;  ///< The picture's corners in the world, as of the last `updateBounds`.
    ZelRect bounds;                    ///< The upright box around them.
    double health = 1;
    std::shared_ptr<ZelMask> mask;  ///< Cuts what the children draw.

    // Life and the walks

    /// Kills it, destroys its children and leaves its parent.
    void destroy() override;
    void kill() override;
    void revive() override;
    void preUpdate() override;
    void update() override;
    void draw(ZelCamera& camera) override;
    void debugDraw(ZelCamera& camera) override;
    virtual void reset(double newX = 0, double newY = 0, double newAngle = 0);
    /// Answers whether that killed it.
    bool hurt(double damage);
    /// Its place in this frame's update walk; −1 once it has been taken out of a group.
    int depth() const { return _depth; }

    // Children

    /// Into the first empty slot, taking it from its earlier parent. Throws for this entity or one above it.
    template <std::derived_from<ZelEntity> T>
    std::shared_ptr<T> add(std::shared_ptr<T> child) {
        adopt(child);
        return child;
    }
    /// Makes a child and adds it.
    template <std::derived_from<ZelEntity> T, class... Args>
    std::shared_ptr<T> spawn(Args&&... args) {
        return add(std::make_shared<T>(std::forward<Args>(args)...));
    }
    /// Empties its slot, or with `splice` cuts the slot out. The child is neither killed nor destroyed.
    std::shared_ptr<ZelEntity> remove(ZelEntity& child, bool splice = false);
    bool contains(const ZelEntity& child) const { return child.parent == this; }
    /// The new child takes the old one's slot; throws, as `add` does, for this entity or one above it.
    std::shared_ptr<ZelEntity> replace(ZelEntity& oldChild, std::shared_ptr<ZelEntity> newChild);
    void swap(const ZelEntity& a, const ZelEntity& b);
    void removeAll(bool destroy = true);
    /// By a numeric field; a rising sort puts the empty slots first.
    void sort(std::string_view property = "y", int order = ASCENDING);
    /// Slots, empty ones included.
    int numChildren() const { return children.size(); }
    /// Whether it has ever had a child.
    bool isGroup() const { return _isGroup; }

    // Queries; each gives the first child of class T that fits, or null

    template <class T = ZelEntity>
    std::shared_ptr<T> getAvailable() const {
        return first<T>([](const T& child) { return !child.exists; });
    }
    template <class T = ZelEntity>
    std::shared_ptr<T> getExtant() const {
        return first<T>([](const T&) { return true; });
    }
    template <class T = ZelEntity>
    std::shared_ptr<T> getAlive() const {
        return first<T>([](const T& child) { return child.exists && child.alive; });
    }
    template <class T = ZelEntity>
    std::shared_ptr<T> getDead() const {
        return first<T>([](const T& child) { return !child.alive; });
    }
    template <class T = ZelEntity>
    std::shared_ptr<T> getRandom(bool existingOnly = true) const {
        const auto fits = [=](const ZelEntity& child) {
            return isA<T>(child) && (child.exists || !existingOnly);
        };
        int skipped = ZelMath::randomRangeInt(0, std::max(children.count(fits) - 1, 0));
        return first<T>([&](const T& child) { return fits(child) && skipped-- == 0; });
    }
    /// A child that does not exist, left for the caller to revive; failing that, a new one of class T.
    template <class T>
    std::shared_ptr<T> recycle() {
        const auto available = getAvailable<T>();
        return available ? available : spawn<T>();
    }
    std::shared_ptr<ZelEntity> recycle() const { return getAvailable(); }
    std::shared_ptr<ZelEntity> getByTag(int wanted) const;
    std::vector<std::shared_ptr<ZelEntity>> queryByTag(
        int wanted, std::vector<std::shared_ptr<ZelEntity>> result = {}) const;
    /// Both are −1 unless it `isGroup`.
    int numLiving() const;
    int numDead() const;

    /// `setAll(&ZelEntity::visible, false)`, on every child that has the field, the deepest first.
    template <class Class, class Field>
    void setAll(Field Class::*field, const std::type_identity_t<Field>& value, bool recursive = true) {
        callAll<Class>([&](Class& child) { child.*field = value; }, recursive);
    }
    /// `callAll<ZelActor>(&ZelActor::play)`, on every child of that class, the deepest first.
    template <class Class = ZelEntity, class Operation>
    void callAll(const Operation& operation, bool recursive = true) {
        children.forEach([&](ZelEntity& child) {
            if (recursive) child.callAll<Class>(operation);
            if (isA<Class>(child)) std::invoke(operation, dynamic_cast<Class&>(child));
        });
    }
    /// Reads a numeric field by its name; throws for a name that none has.
    double property(std::string_view name) const { return propertyReader(name)(*this); }

    // Geometry; a null camera is the current one

    void updateBounds();
    /// Whether a world point lies within `vertices`; an entity with a picture can also test its pixels.
    virtual bool hitTest(double worldX, double worldY, bool pixelTest = false) const;
    bool hitTestPoint(ZelPoint point, bool pixelTest = false) const {
        return hitTest(point.x, point.y, pixelTest);
    }
    bool onScreen(const ZelCamera* camera = nullptr) const;
    ZelPoint getScreenPosition(const ZelCamera* camera = nullptr) const {
        return toScreenPosition(globalX, globalY, camera);
    }

    /// The share of the camera's scroll that moves it. A change reaches the children that it has now.
    double scrollFactorX() const { return _scrollFactor.x; }
    double scrollFactorY() const { return _scrollFactor.y; }
    void setScrollFactorX(double factor) { setScrollFactor(&ZelPoint::x, factor); }
    void setScrollFactorY(double factor) { setScrollFactor(&ZelPoint::y, factor); }
    /// False for one that is fixed to the screen.
    bool isScrolled() const { return _scrollFactor != ZelPoint{}; }
    void setScrolled(bool scrolled);

    // Events that bubble up from the descendants

    void addEventListener(std::string_view name, const ZelListener& listener);
    void removeEventListener(std::string_view name, const ZelListener& listener, bool splice = false);
    /// Without a name, all of them.
    void clearListeners(std::string_view name = {});
    /// −1 when it is absent.
    int getEventListenerIndex(std::string_view name, const ZelListener& listener) const;
    /// Offers the event to each ancestor in turn, not to this entity.
    void dispatchEvent(IEvent& event);
    bool onEventBubbled(IEvent& event) override;
    ZelObject* bubbleParent() const override { return parent; }

protected:
    virtual void updateChildren();
    virtual void drawChildren(ZelCamera& camera);
    virtual void updateMotion();
    /// Derives the global position and angle from a parent's.
    void locate(double parentX, double parentY, double parentAngle);
    ZelPoint toScreenPosition(double worldX, double worldY, const ZelCamera* camera = nullptr) const;
    /// From the position to the picture's top-left corner, unscaled.
    virtual ZelPoint cornerOffset() const { return origin; }

private:
    struct Pose {
        ZelPoint position{-1, -1}, size{-1, -1}, scale{-1, -1}, corner;
        double angle = -1;
    };
    struct EventListener {
        std::string name;
        ZelListener listener;
    };
    using PropertyReader = double (*)(const ZelEntity&);

    static PropertyReader propertyReader(std::string_view name);

    template <class T, class Test>
    std::shared_ptr<T> first(Test test) const {
        return std::static_pointer_cast<T>(children.find(
            [&](const ZelEntity& child) { return isA<T>(child) && test(static_cast<const T&>(child)); }));
    }

    /// Throws when the child would become its own ancestor.
    void refuseAncestor(const ZelEntity& child) const;
    void adopt(const std::shared_ptr<ZelEntity>& child);
    void locateChild(ZelEntity& child) const { child.locate(globalX, globalY, globalAngle); }
    void setScrollFactor(double ZelPoint::*axis, double factor);
    void calcBounds();
    void moveBounds();
    void rotateBounds();
    void invertVertices();
    void saveOldPosition();

    ZelPoint _scrollFactor{1, 1};
    Pose _old;  ///< For which the bounds were last computed.
    ZelSlots<std::shared_ptr<const EventListener>> _listeners;
    int _depth = -1;
    bool _isGroup = false;
};
