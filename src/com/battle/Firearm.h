#pragma once

#include "com/battle/geometry.h"
#include "zelkor/ZelActor.h"

/// A gun as the child of the figure that holds it. Its animation rests on frame 1 and recoils from frame 2.
class Firearm : public ZelActor {
public:
    /// Without a second key it cannot be dropped.
    Firearm(ZelPoint place, std::string_view cacheKey, std::string_view deathKey = {});

    /// Where its shots start, in the world.
    ZelPoint muzzle() const { return placeOf(*parent) + placeOf(*this); }
    /// What its shots are given: the direction from the target to the muzzle.
    double shotAngle() const { return _shotAngle; }
    /// Give it its facing first.
    void aimAt(ZelPoint target);

    void recoil() { playFromFrame(2); }
    void rest() { stopAtFrame(1); }
    /// Comes to rest if the recoil has just ended, and answers whether it had.
    bool settle();
    /// Falls from a dying hand.
    void drop();

private:
    double _shotAngle = 0;
};
