/*
 * Translates between category names and bits by way of one shared registry, `ZelBox2DFlagManager`.
 * The set is a single 32-bit word, so adding a name twice changes nothing.
 */
#include "zelkor/plugins/box2d/ZelBox2DFlag.h"

#include "zelkor/plugins/box2d/ZelBox2DFlagManager.h"

ZelBox2DFlag ZelBox2DFlag::wildcard() {
    ZelBox2DFlag all;
    all._bits = ~0U;
    return all;
}

void ZelBox2DFlag::add(std::string_view name) {
    _bits |= ZelBox2DFlagManager::getInstance().getFlag(name);
}

void ZelBox2DFlag::remove(std::string_view name) {
    _bits &= ~ZelBox2DFlagManager::getInstance().getFlag(name);
}

std::string ZelBox2DFlag::flagName() const {
    const auto names = flagNames();
    return names.empty() ? "" : names.front();
}

std::vector<std::string> ZelBox2DFlag::flagNames() const {
    std::vector<std::string> names;
    // After the top bit the shift leaves 0, which ends the loop. A bit outside the set asks for
    // the name of 0, which must have none.
    for (std::uint32_t bit = 1; bit != 0; bit <<= 1) {
        if (const auto name = ZelBox2DFlagManager::getInstance().getFlagName(_bits & bit))
            names.push_back(*name);
    }
    return names;
}

void ZelBox2DFlag::setFlagNames(const std::vector<std::string>& names) {
    _bits = 0;
    for (const std::string& name : names) add(name);
}
