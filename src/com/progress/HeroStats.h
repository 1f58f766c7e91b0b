#pragma once

#include "com/progress/ProgressRecord.h"

/// What one step of a hero stat adds to the record's fields of the same names.
struct StatStep {
    int maxhp = 0;
    int grenadeDmg = 0;
    double herospeed = 0;
    int healthInc = 0;
    int armorInc = 0;
    int grenadeInc = 0;
    int coinInc = 0;
    int magneto = 0;
};

inline constexpr int STAT_STEP_PRICE = 1;  ///< Upgrade points.

inline constexpr Numbered<StatStep, STAT_COUNT> STAT_STEPS{{{
    {.maxhp = 50},
    {.grenadeDmg = 10},
    {.herospeed = 0.5},
    {.healthInc = 15, .armorInc = 25, .grenadeInc = 1},
    {.coinInc = 1},
    {.magneto = 30},
}}};
