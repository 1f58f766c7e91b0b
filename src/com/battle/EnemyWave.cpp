/*
 * Counts a delay down and releases one zombie whenever it runs out, taking the next delay from
 * that zombie's entry.
 */
#include "com/battle/EnemyWave.h"

void EnemyWave::startWave() {
    if (std::exchange(_isStarted, true)) return;
    _enemyIndex = 0;
    _interval = startDelay;
}

void EnemyWave::update(double step) {
    if (!_isStarted) return;
    _interval -= 10 * step;
    // The last zombie's delay must also run out before the wave stops.
    if (_interval <= 0) _isStarted = nextEnemy();
}

bool EnemyWave::nextEnemy() {
    if (_enemyIndex == _enemies.size()) return false;

    const WaveEntry& entry = _enemies[_enemyIndex];
    game.addEnemy(entry.kind, entry.ny);
    _interval = entry.respawn;
    if (++_released >= entry.count) {
        _released = 0;
        ++_enemyIndex;
    }
    return true;
}
