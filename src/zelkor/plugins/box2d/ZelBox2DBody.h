#pragma once

#include <optional>

#include "zelkor/ZelActor.h"
#include "zelkor/plugins/box2d/ZelBox2DContact.h"
#include "zelkor/plugins/box2d/ZelBox2DFlag.h"
#include "zelkor/plugins/box2d/ZelBox2DLifeline.h"
#include "zelkor/plugins/box2d/joints/ZelBox2DBasicJoint.h"
#include "zelkor/plugins/box2d/shapes/ZelBox2DBasicShape.h"

struct b2Vec2;
class b2Body;
class ZelBox2DManager;

/// An actor that follows a rigid body. Places are world pixels and `angle` is degrees, while velocities,
/// impulses and forces are in metres, radians and seconds; one that is not a number never reaches the body.
///
///     applyShapes(std::make_shared<ZelBox2DBoxShape>(44, 75));
///     reset(800, 560);
///     setKind(DYNAMIC);
///     setCollisionFlag(playerFlag);
///     create();
///
/// All of that may stand in a constructor. The body leaves the world when the actor is killed or freed, and
/// the actor lives on without one when the world goes first. A change of shapes, flags, mass or place that is
/// made from a contact handler or a query reaches the body when the step or the query is over.
class ZelBox2DBody : public ZelActor {
public:
    using Shapes = std::vector<std::shared_ptr<ZelBox2DBasicShape>>;

    static constexpr std::string_view STATIC = "static", KINEMATIC = "kinematic", DYNAMIC = "dynamic";

    ~ZelBox2DBody() override;

    ZelSignal eventPreSolveContact{typeOf<ZelBox2DBody>(), typeOf<ZelBox2DContact>()};
    ZelSignal eventBeginContact{typeOf<ZelBox2DBody>(), typeOf<ZelBox2DContact>()};
    ZelSignal eventEndContact{typeOf<ZelBox2DBody>(), typeOf<ZelBox2DContact>()};
    ZelSignal eventPostSolveContact{typeOf<ZelBox2DBody>(), typeOf<ZelBox2DContact>()};
    ZelSignal eventJointBreaks{typeOf<ZelBox2DBody>(), typeOf<ZelBox2DBasicJoint>()};
    /// Carries this body, the source, the impulse, the point that was hit and the damage.
    ZelSignal eventExplode{typeOf<ZelBox2DBody>(), typeOf<ZelBox2DBody>(), typeOf<ZelPoint>(),
                           typeOf<ZelPoint>(), typeOf<double>()};

    bool allowPreSolveContacts = false, allowPostSolveContacts = false;
    bool allowBeginContacts = true, allowEndContacts = true;

    /// Makes the body at the actor's place and angle, in place of any earlier one, and revives the actor.
    /// Null chooses the running manager.
    virtual void create(ZelBox2DManager* manager = nullptr);
    void kill() override;
    void update() override;

    /// Both are null while there is none.
    b2Body* box2dBody() const { return _body; }
    ZelBox2DManager* manager() const { return _manager.get(); }

    // What the world reports; each dispatches its signal

    virtual void preSolveContact(ZelBox2DContact& contact) { eventPreSolveContact.dispatch(this, contact); }
    virtual void beginContact(ZelBox2DContact& contact) { eventBeginContact.dispatch(this, contact); }
    virtual void endContact(ZelBox2DContact& contact) { eventEndContact.dispatch(this, contact); }
    virtual void postSolveContact(ZelBox2DContact& contact) { eventPostSolveContact.dispatch(this, contact); }
    virtual void jointBreaks(ZelBox2DBasicJoint& joint) { eventJointBreaks.dispatch(this, joint); }
    /// Takes the impulse first.
    virtual void explode(ZelBox2DBody& source, ZelPoint impulse, ZelPoint point, double damage = 0);

    // Between the actor and the body; without a body they do nothing

    /// Makes every fixture anew, so that contacts end and begin again.
    virtual void buildShapes();
    virtual void updateMass();
    /// Copies the body's place and velocities, and its angle if it `canRotate`.
    virtual void updateBody();

    // Motion

    void applyAwake(bool awake);
    /// Both act at that world point; (0, 0) stands for the centre of mass.
    void applyImpulse(double impulseX, double impulseY, double px = 0, double py = 0);
    void applyForce(double forceX, double forceY, double px = 0, double py = 0);
    void applyTorque(double torque);
    void applyAngularVelocity(double w);
    void applyVelocityX(double vx);
    void applyVelocityY(double vy);
    /// These three set the actor's own fields also when it has no body.
    void applyVelocity(double vx, double vy);
    void applyPosition(double newX, double newY);
    void applyAngle(double degrees);

    // Settings, before `create` or after it

    /// Destroys the shapes that these replace; `setShapes` leaves them whole.
    void applyShapes(Shapes shapes);
    template <std::derived_from<ZelBox2DBasicShape>... Shape>
    void applyShapes(std::shared_ptr<Shape>... shapes) {
        applyShapes(Shapes{std::move(shapes)...});
    }
    const Shapes& shapes() const { return _shapes; }
    void setShapes(Shapes shapes);

    /// Its own category.
    const std::optional<ZelBox2DFlag>& collisionFlag() const { return _collisionFlag; }
    void setCollisionFlag(std::optional<ZelBox2DFlag> flag);
    void applyCollisionFlag(std::string_view name) { setCollisionFlag(ZelBox2DFlag(name)); }
    /// The categories that it collides with, if they do with it; all of them until it is set.
    const std::optional<ZelBox2DFlag>& collidesWithFlags() const { return _collidesWithFlags; }
    const std::optional<ZelBox2DFlag>& objectMask() const { return _collidesWithFlags; }
    void setCollidesWithFlags(std::optional<ZelBox2DFlag> flags);
    /// Takes several names, or one list of them.
    void applyCollidesFlags(const auto&... names) { setCollidesWithFlags(ZelBox2DFlag(names...)); }
    /// Whatever their flags, bodies of one positive group always collide and those of a negative one never.
    int groupIndex() const { return _groupIndex; }
    void setGroupIndex(int index);

    /// Read by `create`; a body that exists keeps its kind.
    const std::string& kind() const { return _kind; }
    void setKind(std::string_view kind);
    /// False gives it no mass, which the engine takes as one kilogram.
    bool canMove() const { return _canMove; }
    void setCanMove(bool can);
    bool canRotate() const { return _canRotate; }
    void setCanRotate(bool can);
    bool canSleep() const { return _canSleep; }
    void setCanSleep(bool can);
    /// Whether it is kept from tunnelling through other dynamic bodies too.
    bool isBullet() const { return _isBullet; }
    void setIsBullet(bool bullet);

private:
    friend class ZelBox2DBasicShape;
    friend class ZelBox2DManager;

    /// Reads null once the actor is killed, created anew or freed, which calls off what waited for its body.
    ZelBox2DUnowned<ZelBox2DBody> watch() { return _lifeline.watch(*this); }
    void bind(ZelBox2DManager& manager, b2Body* body);
    /// Lets go of the body at once, and has it removed.
    void abandonBody();
    /// Makes the change as soon as the engine can take it, if the actor still has its body then.
    void changeBody(std::function<void(b2Body&)> change);
    b2Vec2 pointOfAction(double px, double py) const;

    b2Body* _body = nullptr;
    ZelBox2DUnowned<ZelBox2DManager> _manager;
    ZelBox2DLifeline<ZelBox2DBody> _lifeline;

    std::string _kind{STATIC};
    Shapes _shapes;
    std::optional<ZelBox2DFlag> _collisionFlag, _collidesWithFlags;
    int _groupIndex = 0;
    bool _canMove = true, _canRotate = true, _canSleep = true, _isBullet = false;
};
