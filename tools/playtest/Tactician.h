#pragma once

#include <vector>

#include "com/battle/GameState.h"
#include "playtest/GameDriver.h"

/// Plays a battle. Each frame it imagines the hero running for a moment in each direction, with the enemies
/// after him and their bullets in flight, and takes the way that hurts least and leads toward the loot.
class Tactician {
public:
    /// The pointer for the next frame.
    PointerPose steer(const GameState& game);

private:
    /// It looks ahead in this many glances, this many frames apart.
    static constexpr int GLANCES = 12, FRAMES_PER_GLANCE = 4;
    using Path = std::array<ZelPoint, GLANCES>;

    struct Chaser {
        ZelPoint place;
        double speed;    ///< Pixels a frame.
        double comfort;  ///< Pixels to keep from it.
        double threat;
    };
    struct Bullet {
        ZelPoint place, step;
        int damage;
    };

    void survey(const GameState& game);
    ZelPoint chooseGoal(const GameState& game);
    std::optional<ZelPoint> nearestLoot(const GameState& game) const;
    double costOfRunning(ZelPoint from, ZelPoint step, ZelPoint goal) const;
    double dangerOfChasers(const Path& path) const;
    double dangerOfBullets(const Path& path) const;
    bool wantsGrenade(const GameState& game) const;

    std::vector<Chaser> _chasers;
    std::vector<Bullet> _bullets;
    ZelPoint _step;  ///< The way taken in the last frame.
    bool _wasDown = false;

    int _progress = 0;    ///< Grows with each kill, hit and pick-up.
    int _idleFrames = 0;  ///< Since it last grew.
    int _strolls = 0;     ///< Taken to get out of a deadlock.
    std::vector<ZelPoint> _outOfReach;
};
