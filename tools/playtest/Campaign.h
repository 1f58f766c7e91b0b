#pragma once

#include <iosfwd>

#include "playtest/GameDriver.h"

/// One try at a day.
struct Attempt {
    int day = 0;
    bool isWon = false;
    int frames = 0;
    int kills = 0;
    int target = 0;
    ProgressRecord record;  ///< As the battle left it.

    bool operator==(const Attempt&) const = default;
};

struct Campaign {
    std::vector<Attempt> attempts;
    int frames = 0;
    bool sawEnding = false;
};

/// Lets the bot play from wherever the game stands through the ending comic, and on until it has claimed
/// every quest that can still be done; it gives up after a great many frames. Writes a row for each attempt,
/// and to `trace`, when it is given, a line for each frame with the screen and a digest of its pixels.
Campaign playCampaign(GameDriver& game, std::ostream& table, std::ostream* trace = nullptr);
