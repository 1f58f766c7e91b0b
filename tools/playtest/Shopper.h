#pragma once

#include "playtest/CampHand.h"

/// What a sensible player clicks next in the camp: claims, then purchases, then the best gun and hat. Nothing
/// when it is time for the battle.
std::optional<CampHand::Control> nextErrand(const ProgressRecord& record);
