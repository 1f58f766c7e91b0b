/*
 * Holds its manager through an unowned pointer, so a joint that outlives the manager reads null
 * instead of a stale address.
 */
#include "zelkor/plugins/box2d/joints/ZelBox2DBasicJoint.h"

#include "zelkor/plugins/box2d/ZelBox2DManager.h"

ZelBox2DBasicJoint::ZelBox2DBasicJoint(ZelBox2DManager* manager) {
    if (!manager) manager = ZelBox2DManager::find();
    if (manager) _manager = manager->watch();
}

void ZelBox2DBasicJoint::destroy() {
    _manager.reset();
    _bodyA = _bodyB = nullptr;
    _positionA = _positionB = {};
    ZelActor::destroy();
}
