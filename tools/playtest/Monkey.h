#pragma once

#include <map>

#include "playtest/GameDriver.h"

/// Moves, clicks and drags at random for that many frames, half the time on something that the screen shows.
/// Gives the frames spent on each screen.
std::map<std::string_view, int> playMonkey(GameDriver& game, int frames, std::uint32_t seed);
