#pragma once

#include "zelkor/plugins/box2d/ZelBox2DEngine.h"

/// Hands each of the engine's reports to the first fixture's actor and then to the second's, as far as they
/// allow that kind. Both stay in memory through the report.
class ZelBox2DContactListener : public b2ContactListener {
public:
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulses) override;
};
