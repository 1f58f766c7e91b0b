#pragma once

#include <optional>
#include <vector>

#include "com/battle/EnemyWave.h"

struct DayPlan {
    int target;  ///< Kills that win the day: its zombies and its bosses.
    std::vector<WaveEntry> entries;
};

/// None for a day outside 1 to 15.
std::optional<DayPlan> planOfDay(int day);
