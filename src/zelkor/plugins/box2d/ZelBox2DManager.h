#pragma once

#include <deque>
#include <functional>
#include <unordered_set>

#include "zelkor/plugins/ZelTaskManager.h"
#include "zelkor/plugins/box2d/ZelBox2DLifeline.h"

struct b2BodyDef;
class b2Body;
class b2ContactFilter;
class b2ContactListener;
class b2Fixture;
class b2World;
class ZelBox2DBody;
class ZelBox2DDrawer;

/// One rigid-body world, which takes a fixed step a frame after rendering. Places and lengths are pixels;
/// speeds, forces and gravity are the engine's metres and seconds.
///
/// Contact handlers and query functions may do anything to any body: what the engine cannot take at that
/// moment waits. The manager and its actors may be freed in any order.
class ZelBox2DManager : public IPlugin {
public:
    using Visitor = std::function<void(ZelBox2DBody&)>;

    ZelBox2DManager();
    ~ZelBox2DManager() override;

    /// The first that is registered as a plug-in, or null; a stopped one is not.
    static ZelBox2DManager* find();

    int velocityIterations = 6;
    int positionIterations = 15;
    double step = 1.0 / 40;  ///< Seconds that a frame simulates, however long it took.
    double scale = 30;       ///< Pixels a metre.
    bool pause = false;

    // The world

    /// Makes an empty world, in place of any earlier one. Null chooses the plug-in's own listener or filter.
    void create(bool autoStart = true, std::shared_ptr<b2ContactListener> listener = {},
                std::shared_ptr<b2ContactFilter> filter = {});
    /// Drops the world; its actors live on without bodies.
    void kill();
    /// Makes an empty world with the listener and the filter of the last `create`.
    void revive();
    /// Joins and leaves the plug-ins; a stopped world keeps its bodies as they are.
    void start();
    void stop();
    /// Does nothing: the world goes with `kill`, or with the manager.
    void destroy() {}
    void update() override;
    void draw(ZelCamera& camera) override;

    /// Null while there is none.
    b2World* box2dWorld() const { return _world.get(); }
    /// Metres a second squared, y pointing down.
    double gravityX() const { return _gravity.x; }
    double gravityY() const { return _gravity.y; }
    void setGravityX(double gravity) { setGravity({gravity, _gravity.y}); }
    void setGravityY(double gravity) { setGravity({_gravity.x, gravity}); }
    /// Whether the bodies' outlines are shown, on the camera that was current when it was switched on.
    bool enableDebugDraw() const { return _drawer != nullptr; }
    void setEnableDebugDraw(bool on);
    ZelBox2DDrawer* debugDrawer() const { return _drawer.get(); }

    /// Reads null once the manager is freed.
    ZelBox2DUnowned<ZelBox2DManager> watch() { return _lifeline.watch(*this); }

    // Bodies; those added or removed during a step wait their turn, one a frame

    /// Null without a world, and during a step: the definition's actor is then given the body later, unless
    /// it is killed first.
    b2Body* addBody(const b2BodyDef& definition);
    /// Does nothing for a body that is gone.
    void removeBody(b2Body* body);

    // Queries; without a world they find nothing

    /// Once for each fixture whose bounding box overlaps the one from top left to bottom right.
    void queryRect(double x1, double y1, double x2, double y2, const Visitor& fn, bool includeStatic = false);
    /// Takes the square around the circle.
    void queryCircle(double x, double y, double radius, const Visitor& fn, bool includeStatic = false);
    /// Both give the first that covers the point, or null.
    ZelBox2DBody* getBodyByPosition(double x, double y, bool includeStatic = false);
    b2Body* getBox2DBodyByPosition(double x, double y, bool includeStatic = false);
    /// The nearest to `p1`, static or not; null when the segment hits nothing.
    ZelBox2DBody* rayCastOne(ZelPoint p1, ZelPoint p2);
    /// May report farther hits first; the last is the nearest.
    void rayCast(const Visitor& fn, ZelPoint p1, ZelPoint p2);
    /// Calls `explode` for each fixture in the square around the source, its own included. The impulse is
    /// `force` over the gap in metres, taken as at least 1, and the damage falls to 0 at the radius.
    void explosionFromBody(ZelBox2DBody& source, double radius, double force, double damage = 0,
                           bool includeStatic = false);

private:
    friend class ZelBox2DBody;

    using Action = std::function<void()>;

    /// Runs a call during which the engine may call back, and after it the changes that waited for it.
    void enterEngine(const Action& call);
    /// Makes the change now, or as soon as the engine has returned.
    void whenIdle(Action change);

    void setGravity(ZelPoint gravity);
    void makeWorld();
    void dropWorld();
    bool contains(const b2Body* body) const;
    void queueAddition(const b2BodyDef& definition);
    void removeWhenIdle(b2Body* body);
    /// Parts the body from its actor, which the result keeps in memory.
    static std::shared_ptr<ZelObject> unbind(b2Body& body);

    /// `visit` answers whether to go on.
    void forEachFixture(ZelPoint topLeft, ZelPoint bottomRight, bool includeStatic,
                        const std::function<bool(b2Fixture&)>& visit);
    /// Each hit is nearer than the one before.
    void forEachHit(ZelPoint from, ZelPoint to, const std::function<void(b2Fixture&)>& visit);

    std::shared_ptr<b2ContactListener> _listener;
    std::shared_ptr<b2ContactFilter> _filter;
    std::unique_ptr<b2World> _world;
    ZelPoint _gravity{0, 9.81};
    std::shared_ptr<ZelBox2DDrawer> _drawer;
    bool _stopped = true;

    bool _inEngine = false;
    std::deque<Action> _waiting;
    ZelTaskManager _tasks;
    std::unordered_set<b2Body*> _doomed;  ///< Bodies whose removal is waiting or under way.
    ZelBox2DLifeline<ZelBox2DManager> _lifeline;
};
