#pragma once

#include "com/battle/BattleObject.h"
#include "zelkor/ZelActor.h"

struct ShotTraits {
    const char* clip;  ///< Frame 1 flies, frame 2 strikes, and the last one is spent.
    double speed;      ///< Pixels a frame.
    int headStart;     ///< Frames of flight by which it starts ahead of the muzzle.
    bool fadesIn;
};

/// A bullet or rocket. It flies straight until it strikes something or is far off the screen, shows its end
/// for one frame and is gone. It has no body: walls do not stop it.
class Shot : public ZelActor, protected BattleObject {
public:
    /// Degrees between the shots of a fan.
    static constexpr double FAN_ANGLE = 15;

    const ZelPoint step;  ///< Its way in one frame.
    bool live = true;     ///< False in its last frame.

    void update() final;

protected:
    /// `angle` is the direction from the target to the muzzle: the shot flies against it.
    Shot(const ShotTraits& traits, ZelPoint muzzle, double angle);

    /// Looks for something to strike where it is now.
    virtual void collide() = 0;
    /// Both end the shot: on a figure, or on anything else.
    virtual void endOnTarget();
    virtual void endOnObstacle() { fizzle(); }

private:
    void fizzle();

    double _alphaStep = 0.04;
};
