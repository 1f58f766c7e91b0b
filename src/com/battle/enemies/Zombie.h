#pragma once

#include "com/battle/PercentBar.h"
#include "com/battle/enemies/Enemy.h"

struct ZombieTraits {
    EnemyTraits enemy;
    ZelPoint healthbarPlace;
    std::array<int, 4> coinKinds;
    double secondCoinX = 50;
    /// It dies on one of them, by chance if there are two.
    std::array<const char*, 2> deathClips{"death"};
};

/// One of the horde. A hit shows its health over its head for a while, and its death counts toward the
/// quests.
class Zombie : public Enemy {
protected:
    Zombie(const ZombieTraits& traits, Edge edge);

    /// The kind's share of `act`.
    virtual void hunt() = 0;
    void cryOut() override;
    void playDeath() override;

private:
    void act() final;
    void takeDamage(int damage) final;
    void dropCoins() final;
    void recordKill() final;

    const ZombieTraits& _traits;
    std::shared_ptr<PercentBar> _healthbar;
    int _healthbarFramesLeft = 0;  ///< Until it begins to fade.
};
