#pragma once

#include "com/battle/enemies/Enemy.h"
#include "com/progress/Quests.h"

// clang-format off
inline constexpr CoinDrop LONE_BOSS_COINS[] = {
    {{-90, 0}, 5}, {{ 50, 20}, 6}, {{-40, -20}, 7}, {{-20, 10}, 8},
    {{-50, 0}, 5}, {{ 10, 20}, 6}, {{-10, -20}, 7}, {{-80, 10}, 8},
    {{ 50, 0}, 5}, {{-50, 20}, 6}, {{ 40, -20}, 7}, {{ 20, 10}, 8},
};
inline constexpr CoinDrop TWIN_BOSS_COINS[] = {
    {{-90, 0}, 5}, {{ 50, 20}, 6}, {{-40, -20}, 7}, {{-20, 10}, 8},
    {{ 90, 0}, 5}, {{-50, 20}, 6}, {{ 40, -20}, 7}, {{ 20, 10}, 8},
};
// clang-format on

struct BossTraits {
    EnemyTraits enemy;
    const char* deathCry;
    std::span<const CoinDrop> coins;
    quests::Number quest;
    bool ProgressRecord::*killedFlag = nullptr;  ///< For a quest that takes more than one boss.
};

/// Its health is shown on the HUD, and its death completes a quest of its own but counts toward no other.
class Boss : public Enemy {
protected:
    Boss(const BossTraits& traits, Edge edge) : Enemy(traits.enemy, edge), _traits(traits) {}

private:
    void cryOut() final;
    void dropCoins() final { scatterCoins(_traits.coins); }
    void recordKill() final;

    const BossTraits& _traits;
};
