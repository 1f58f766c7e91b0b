#pragma once

#include "com/progress/ProgressRecord.h"

/// What a hat does for the hero who wears it.
struct HatBonus {
    int armour = 0;  ///< With which each day starts.
    int health = 0;
    double speed = 0;
    Numbered<int, GUN_COUNT> power{};     ///< For each gun.
    Numbered<int, GUN_COUNT> radius{};    ///< Pixels, for each gun.
    Numbered<int, GUN_COUNT> cooldown{};  ///< Frames, for each gun.
    bool tripleRockets = false;
};

/// By the record's `curHat`, so the first row is the bare head.
inline constexpr Numbered<HatBonus, HAT_COUNT + 1> HAT_BONUSES{{{
    {},
    {.armour = 50, .power{{5, 10}}},
    {.armour = 100, .speed = 1},
    {.armour = 150, .power{{0, 0, 10}}, .radius{{0, 0, 20}}},
    {.armour = 200, .health = 100},
    {.armour = 250, .cooldown{{0, 0, 0, -5}}},
    {.armour = 300, .health = 200, .power{{0, 0, 0, 0, 20}}},
    {.armour = 350, .speed = 1.5, .tripleRockets = true},
}}};

struct HatOffer {
    int price;      ///< Coins, or `NOT_FOR_SALE`.
    int opens = 0;  ///< The hat that buying this one puts on offer, if any.
};

inline constexpr Numbered<HatOffer, HAT_COUNT> HAT_OFFERS{{{
    {.price = 200, .opens = 2},
    {.price = 500, .opens = 3},
    {.price = 1200, .opens = 5},
    {.price = NOT_FOR_SALE},
    {.price = 2000, .opens = 6},
    {.price = 4000},
    {.price = NOT_FOR_SALE},
}}};

constexpr bool isWearing(const ProgressRecord& record, int hat) {
    return record.curHat == hat + 1;
}

constexpr void wear(ProgressRecord& record, int hat) {
    record.curHat = hat + 1;
}

constexpr const HatBonus& wornHat(const ProgressRecord& record) {
    return HAT_BONUSES[record.curHat];
}

constexpr int heroMaxHealth(const ProgressRecord& record) {
    return record.maxhp + wornHat(record).health;
}
