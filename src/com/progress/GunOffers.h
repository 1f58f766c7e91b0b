#pragma once

#include "com/progress/ProgressRecord.h"

/// What a gun and its upgrades cost, and what they do. Step S is bought at upgrade level S.
struct GunOffer {
    using Steps = Numbered<int, UPGRADE_STEP_COUNT>;

    int price;  ///< Coins, or `NOT_FOR_SALE`. A gun is on offer once the one before it is owned.
    Steps stepPrice;
    Steps power;     ///< Damage of a shot after the step.
    Steps interval;  ///< Frames of cooldown after the step.
};

// Gun 4's fourth step trades power for speed, and gun 5's fifth brings power alone.
// clang-format off
inline constexpr Numbered<GunOffer, GUN_COUNT> GUN_OFFERS{{{
    {.price = NOT_FOR_SALE,
     .stepPrice{{  50,  100,  150,  200,  250,  300}},
     .power    {{  12,   14,   16,   18,   20,   22}},
     .interval {{  55,   50,   45,   40,   35,   30}}},
    {.price = 500,
     .stepPrice{{ 100,  200,  300,  400,  500,  600}},
     .power    {{  23,   25,   27,   29,   32,   35}},
     .interval {{  75,   70,   60,   55,   50,   40}}},
    {.price = 1500,
     .stepPrice{{ 200,  400,  600,  800, 1000, 1200}},
     .power    {{  27,   30,   34,   37,   40,   43}},
     .interval {{  25,   23,   21,   19,   17,   15}}},
    {.price = 3000,
     .stepPrice{{ 400,  800, 1200, 1600, 2000, 2500}},
     .power    {{  24,   28,   32,   26,   30,   34}},
     .interval {{  23,   21,   19,   17,   15,   13}}},
    {.price = 5000,
     .stepPrice{{1000, 1400, 2800, 3400, 3800, 4300}},
     .power    {{  65,   70,   75,   80,   85,   90}},
     .interval {{   9,    8,    7,    6,    6,    4}}},
    {.price = NOT_FOR_SALE,
     .stepPrice{{1000, 2000, 3000, 4000, 5000, 6000}},
     .power    {{ 110,  120,  130,  140,  150,  160}},
     .interval {{  26,   23,   20,   18,   15,   12}}},
}}};
// clang-format on
