#pragma once

#include <array>
#include <span>

#include "com/battle/Fighter.h"

/// An animation from the cache, under the name by which a figure switches to it.
struct NamedClip {
    const char* name = nullptr;
    const char* cacheKey = nullptr;
};

struct CoinDrop {
    ZelPoint offset;
    int coinKind;
};

/// A way of moving.
struct Gait {
    double speed;
    const char* clip;
};

struct EnemyTraits {
    int health;
    int experience;
    ZelPoint size;                   ///< Of its body.
    std::array<NamedClip, 6> clips;  ///< It enters with the first.
    const char* idleClip;            ///< On which it stops once the hero is dead.
    ZelPoint entryLimit{220, 220};   ///< It enters neither left of this point nor above it.
};

/// A zombie or a boss. It enters just outside the view, fights while the hero lives and stands still once he
/// is dead; killed, it pays its experience and coins and counts toward the day's target.
class Enemy : public Fighter {
public:
    double distanceToHero() const;

protected:
    Enemy(const EnemyTraits& traits, Edge edge);

    /// Gives an actor those animations, and plays the first.
    static void dress(ZelActor& actor, std::span<const NamedClip> clips);

    bool isHeroInFireRange() const;
    /// Faces the hero and heads for him.
    void chaseHero(const Gait& gait);
    /// Breaks into the second gait when the hero is near.
    void chaseHero(const Gait& far, const Gait& near);
    /// Chases him until he is within `range` pixels, and waits there on that clip.
    void keepRange(double range, const Gait& gait, const char* waitingClip);
    void scatterCoins(std::span<const CoinDrop> drops);
    /// Dies and counts toward the day's target, without any reward.
    void perish();

    /// One frame in which both it and the hero live.
    virtual void act() = 0;
    /// Stops for good, the hero being dead.
    virtual void standDown();

    // The steps of being killed, in their order.
    virtual void cryOut() = 0;
    virtual void dropCoins() = 0;
    virtual void recordKill() = 0;

private:
    void live() final;
    void die() final;
    void leave() final;

    ZelPoint entryPoint(Edge edge) const;

    const EnemyTraits& _traits;
};
