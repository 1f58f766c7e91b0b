/*
 * Builds the level from pictures and from static physics bodies, which are independent of each
 * other. The constructor spawns the pictures, then gives the car, the block and the eight walls
 * their bodies through `addObstacle`. The two point tests look at the pictures alone, never at the
 * bodies, so moving one without the other would make sight and collision disagree.
 */
#include "com/battle/Yard.h"

#include "zelkor/plugins/box2d/shapes/ZelBox2DPolygonShape.h"

namespace {

// Corners in world coordinates. Box2D takes only convex polygons, and each outline here runs
// clockwise on the screen; a new wall should keep to both.
constexpr ZelPoint WALLS[][4] = {
    {{220, 70}, {1200, 70}, {1200, 80}, {220, 80}},          // top
    {{1200, 70}, {1440, 230}, {1440, 240}, {1200, 80}},      // top right
    {{1430, 240}, {1430, 940}, {1420, 940}, {1420, 240}},    // right
    {{1430, 950}, {1440, 960}, {1250, 1050}, {1250, 1040}},  // bottom right
    {{1250, 1040}, {1250, 1050}, {300, 1050}, {300, 1040}},  // bottom
    {{300, 1040}, {300, 1050}, {90, 960}, {90, 950}},        // bottom left
    {{90, 950}, {80, 950}, {80, 150}, {90, 150}},            // left
    {{80, 150}, {210, 70}, {220, 80}, {90, 160}},            // top left
};

}  // namespace

Yard::Yard() {
    back = game.layer1->spawn<ZelActor>("Back_mc");
    // Despite its name, the tree whose branches hang over that corner.
    game.layer3->spawn<ZelActor>("LevelUp_mc", 1302, 929);

    // The outline is relative to the place: its corner {144, -7} lies at {684, 473} in the world.
    addObstacle({540, 480}, {{40, -90}, {144, -7}, {134, 10}, {-46, 65}, {-130, -10}});
    // A second picture at the car's own place, used for testing shots: a bullet over the edge of
    // `_car` but outside this one flies on.
    _carTest = game.layer1->spawn<ZelActor>("CarTest_mc", 400, 517);
    _car = game.layer2->spawn<ZelActor>("Car_mc", 400, 517);

    addObstacle({990, 750}, {{20, 0}, {100, 0}, {120, 40}, {0, 40}});
    _block1 = game.layer2->spawn<ZelActor>("Block1_mc", 1056, 801);

    for (const auto& wall : WALLS) addObstacle({0, 0}, {std::begin(wall), std::end(wall)});
}

bool Yard::stopsShots(ZelPoint place) const {
    return _carTest->hitTestPoint(place) || _block1->hitTestPoint(place);
}

bool Yard::isCluttered(ZelPoint place) const {
    return _car->hitTestPoint(place) || _block1->hitTestPoint(place);
}

void Yard::addObstacle(ZelPoint place, std::vector<ZelPoint> outline) {
    // The reference stays good while the vector grows, because the vector holds pointers and the
    // body itself does not move.
    ZelBox2DBody& body = *_obstacles.emplace_back(std::make_shared<ZelBox2DBody>());
    body.applyShapes(std::make_shared<ZelBox2DPolygonShape>(std::move(outline)));
    body.reset(place.x, place.y);
    body.setKind(ZelBox2DBody::STATIC);
    body.setCollisionFlag(game.carFlag);
    // Comes last, once the shape, place, kind and flag that the body is to have are set.
    body.create(&game.physicWorld);
}
