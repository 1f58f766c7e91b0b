#pragma once

#include "zelkor/ZelActor.h"
#include "zelkor/plugins/box2d/ZelBox2DLifeline.h"

class b2Body;
class ZelBox2DBody;
class ZelBox2DManager;

/// What every joint between two bodies has. By itself it joins nothing.
class ZelBox2DBasicJoint : public ZelActor {
public:
    /// Null chooses the running manager, if there is one.
    explicit ZelBox2DBasicJoint(ZelBox2DManager* manager = nullptr);

    void destroy() override;
    virtual void create(ZelBox2DBody& /*bodyA*/, ZelBox2DBody& /*bodyB*/) {}
    virtual void createOriginal(b2Body& /*bodyA*/, b2Body& /*bodyB*/) {}

    /// Null while there is none.
    ZelBox2DManager* manager() const { return _manager.get(); }

protected:
    b2Body *_bodyA = nullptr, *_bodyB = nullptr;
    ZelPoint _positionA, _positionB;  ///< The anchors.

private:
    ZelBox2DUnowned<ZelBox2DManager> _manager;
};
