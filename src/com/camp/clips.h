#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "zelkor/ZelActor.h"

/// The cache key of one of a family of clips: "UpgGun", 3 and "Bar" give "UpgGun3Bar_mc".
inline std::string clipKey(std::string_view family, int number, std::string_view variant = {}) {
    return std::string(family).append(std::to_string(number)).append(variant).append("_mc");
}

/// Fills a bar whose frames are whole percentages.
inline void showShare(ZelActor& bar, double part, double whole) {
    bar.stopAtFrame(std::trunc(part / whole * 100));
}
