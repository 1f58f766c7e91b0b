#pragma once

#include "support/FrameworkTest.h"
#include "zelkor/debug/ZelDebugger.h"
#include "zelkor/plugins/box2d/ZelBox2DBody.h"
#include "zelkor/plugins/box2d/ZelBox2DEngine.h"
#include "zelkor/plugins/box2d/ZelBox2DManager.h"
#include "zelkor/plugins/box2d/shapes/ZelBox2DBoxShape.h"
#include "zelkor/plugins/box2d/shapes/ZelBox2DPolygonShape.h"

/// A square that makes its body in its constructor, as the game's actors do.
struct Crate : ZelBox2DBody {
    Crate(double atX, double atY, std::string_view ofKind = DYNAMIC, double side = 30)
        : box(std::make_shared<ZelBox2DBoxShape>(side, side)) {
        applyShapes(box);
        reset(atX, atY);
        setKind(ofKind);
        create();
    }

    std::shared_ptr<ZelBox2DBoxShape> box;
};

/// A running world without gravity, at 65 steps a second.
class PhysicsTest : public FrameworkTest {
protected:
    PhysicsTest() {
        world->create();
        world->step = 1.0 / 65;
        world->setGravityY(0);
    }

    /// It is in no layer, so the result is its only owner.
    static std::shared_ptr<Crate> crate(double x, double y, std::string_view kind = Crate::DYNAMIC,
                                        double side = 30) {
        return std::make_shared<Crate>(x, y, kind, side);
    }

    static int numFixtures(const ZelBox2DBody& actor) {
        int count = 0;
        for (const b2Fixture* at = actor.box2dBody()->GetFixtureList(); at; at = at->GetNext()) ++count;
        return count;
    }

    /// Where the engine has it now.
    static ZelPoint placeOf(const ZelBox2DBody& actor) {
        return toPixels(actor.box2dBody()->GetPosition(), actor.manager()->scale);
    }

    static std::string log() { return ZelG::debugger->console->text(); }
    int numBodies() const { return world->box2dWorld()->GetBodyCount(); }

    std::unique_ptr<ZelBox2DManager> world = std::make_unique<ZelBox2DManager>();
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.toString();
    return arg.equal(x, y, 0.01);
}
