#pragma once

#include "Settings.h"
#include "com/progress/ProgressRecord.h"

/// The quests by their numbers, under the names of their achievements.
namespace quests {
enum Number : int {
    KILLER_10 = 1,
    BRONZE,
    KILLER_50,
    COINS,
    BOSS_1,
    GRENADES,
    KILLER_100,
    BOXES,
    BOSS_2,
    SILVER,
    LEVELS,
    HATS,
    BOSS_3,
    GOLD,
    GUNS
};
}

struct Quest {
    const char* achievement;
    const char* key;
    int reward;                              ///< Coins.
    int ProgressRecord::*counter = nullptr;  ///< None for a boss's quest.
    int target = 0;
};

// clang-format off
inline constexpr Numbered<Quest, QUEST_COUNT> QUESTS{{{
    {"Killer 10",  settings::KEY_KILLER_10,   100, &ProgressRecord::zombiekills,      10},
    {"Bronze",     settings::KEY_BRONZE,      500, &ProgressRecord::completeDays,      5},
    {"Killer 50",  settings::KEY_KILLER_50,   250, &ProgressRecord::zombiekills,      50},
    {"Coins",      settings::KEY_COINS,       500, &ProgressRecord::collectedCoins, 3000},
    {"Boss 1",     settings::KEY_BOSS_1,      750},
    {"Grenades",   settings::KEY_GRENADES,    300, &ProgressRecord::grenadeThrows,    20},
    {"Killer 100", settings::KEY_KILLER_100,  800, &ProgressRecord::zombiekills,     100},
    {"Boxes",      settings::KEY_BOXES,       400, &ProgressRecord::collectedBoxes,   20},
    {"Boss 2",     settings::KEY_BOSS_2,     1500},
    {"Silver",     settings::KEY_SILVER,     1200, &ProgressRecord::completeDays,     10},
    {"Levels",     settings::KEY_LEVELS,     2000, &ProgressRecord::curlvl,           25},
    {"Hats",       settings::KEY_HATS,       1000, &ProgressRecord::collectedHats,     7},
    {"Boss 3",     settings::KEY_BOSS_3,     2500},
    {"Gold",       settings::KEY_GOLD,       2000, &ProgressRecord::completeDays,     15},
    {"Guns",       settings::KEY_GUNS,       1500, &ProgressRecord::collectedGuns,     6},
}}};
// clang-format on

/// Asked where the quest's counter has changed or its boss has died; a lone boss's death needs no more proof.
constexpr bool isQuestMet(const ProgressRecord& record, int number) {
    if (number == quests::BOSS_2) return record.boss21bol && record.boss22bol;
    const Quest& quest = QUESTS[number];
    return !quest.counter || record.*quest.counter >= quest.target;
}
