#pragma once

#include <vector>

#include "com/battle/BattleObject.h"

inline constexpr int ZOMBIE_KINDS = 8;  ///< Zombie1 to Zombie8.

struct WaveEntry {
    Edge ny;
    int kind;        ///< Of zombie, 1 to 8.
    int count;       ///< How many it releases, one after another.
    double respawn;  ///< The delay after each of them; 100 lasts 167 frames.

    bool operator==(const WaveEntry&) const = default;
};

/// The queue of a day's zombies. It releases one in a frame at most, and never waits for any to die.
class EnemyWave : BattleObject {
public:
    double startDelay = 0;

    void addEnemy(const WaveEntry& entry) { _enemies.push_back(entry); }
    /// From the first entry, unless it is running.
    void startWave();
    /// Counts the delay down by ten times `step`.
    void update(double step);

private:
    /// False when there is none left.
    bool nextEnemy();

    std::vector<WaveEntry> _enemies;
    std::size_t _enemyIndex = 0;
    int _released = 0;     ///< Of the current entry.
    double _interval = 0;  ///< What is left of the delay.
    bool _isStarted = false;
};
