#pragma once

#include <vector>

#include "com/battle/BattleObject.h"
#include "zelkor/plugins/box2d/ZelBox2DBody.h"

/// The level: its pictures, and the unseen bodies of the car, the block and the walls around them.
class Yard : BattleObject {
public:
    /// Of the whole world; the walls stand inside it.
    static constexpr int WIDTH = 1500, HEIGHT = 1106;

    Yard();

    std::shared_ptr<ZelActor> back;  ///< The ground; decals are its children.

    /// Whether the car's core or the block is at that world point.
    bool stopsShots(ZelPoint place) const;
    /// Whether the picture of the car or the block is there.
    bool isCluttered(ZelPoint place) const;

private:
    void addObstacle(ZelPoint place, std::vector<ZelPoint> outline);

    std::shared_ptr<ZelActor> _car, _carTest, _block1;
    std::vector<std::shared_ptr<ZelBox2DBody>> _obstacles;
};
