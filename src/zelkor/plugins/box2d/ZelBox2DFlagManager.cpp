/*
 * Keeps names and indexes in two maps that change together, and works out a bit from its index on
 * demand. getFlag looks a name up and registers an unknown one at _numFlags, while registerFlag
 * lets the caller pick the index. The one instance is tracked by a static pointer, which the
 * constructor sets and the destructor clears.
 */
#include "zelkor/plugins/box2d/ZelBox2DFlagManager.h"

#include <bit>
#include <memory>
#include <stdexcept>

#include "zelkor/ZelG.h"
#include "zelkor/plugins/box2d/ZelBox2DFlag.h"

namespace {

// Shifting a 32-bit one by 32 or more is undefined, so bitOf compares the index with this first.
constexpr unsigned MASK_WIDTH = 32;
constexpr unsigned ENGINE_FILTER_WIDTH = 16;  ///< Bits of the engine's categories and masks.

}  // namespace

ZelBox2DFlagManager::ZelBox2DFlagManager() {
    if (_instance) {
        throw std::logic_error(
            "ZelBox2DFlagManager already exists. Use the ZelBox2DFlagManager.getInstance() to getting "
            "reference.");
    }
    _instance = this;
}

ZelBox2DFlagManager& ZelBox2DFlagManager::getInstance() {
    // An instance constructed elsewhere is used as it is; otherwise the constructor itself fills
    // _instance.
    static std::unique_ptr<ZelBox2DFlagManager> made;
    if (!_instance) made = std::make_unique<ZelBox2DFlagManager>();
    return *_instance;
}

void ZelBox2DFlagManager::reset() {
    _numFlags = 0;
    _indexes.clear();
    _names.clear();
}

std::uint32_t ZelBox2DFlagManager::getFlag(std::string_view name) {
    if (_indexes.contains(name)) return bitOf(name);
    if (_numFlags >= MAX_FLAGS) {
        ZelG::log("Warning: In ZelBox2DFlagManager only 64 unique flags can be created.", "error");
        return 0;
    }
    // _numFlags is one past the highest index: after registerFlag(9) on an empty registry it is
    // 10, and the gaps 0 to 8 are not filled from here.
    registerFlag(_numFlags, name);
    return bitOf(name);
}

std::optional<std::string> ZelBox2DFlagManager::getFlagName(std::uint32_t bit) const {
    // Only a single bit can name a flag: 32 looks up index 5, while 0 and 6 find nothing.
    const auto entry = std::has_single_bit(bit) ? _names.find(std::countr_zero(bit)) : _names.end();
    return entry == _names.end() ? std::nullopt : std::optional(entry->second);
}

void ZelBox2DFlagManager::registerFlag(unsigned index, std::string_view name) {
    if (_names.contains(index)) {
        throw std::invalid_argument("(ZelBox2DFlagManager): Bit already registerd in ZelBox2DFlagManager.");
    }
    if (!_indexes.emplace(name, index).second) {
        throw std::invalid_argument(
            "(ZelBox2DFlagManager): Name already assigned to another bit in ZelBox2DFlagManager.");
    }
    _names.emplace(index, name);
    if (index >= _numFlags) _numFlags = index + 1;
    if (index >= ENGINE_FILTER_WIDTH) {
        ZelG::log("Warning: In ZelBox2DFlagManager the flag \"" + std::string(name) + "\" is beyond the " +
                      std::to_string(ENGINE_FILTER_WIDTH) +
                      " that the engine filters by, so its bodies collide " + "with nothing.",
                  "error");
    }
}

bool ZelBox2DFlagManager::flagMatch(const ZelBox2DFlag& flag, std::string_view name) const {
    // The overlap is tested first because an unregistered name has the bit 0, which would
    // otherwise equal a flag without bits.
    return flagOverlap(flag, name) && static_cast<std::uint32_t>(flag.bits()) == bitOf(name);
}

bool ZelBox2DFlagManager::flagOverlap(const ZelBox2DFlag& flag, std::string_view name) const {
    return (flag.bits() & bitOf(name)) != 0;
}

bool ZelBox2DFlagManager::flagsMatch(const ZelBox2DFlag& a, const ZelBox2DFlag& b) const {
    return a.bits() == b.bits();
}

bool ZelBox2DFlagManager::flagsOverlap(const std::optional<ZelBox2DFlag>& a,
                                       const std::optional<ZelBox2DFlag>& b) const {
    return a && b && a->and_(*b);
}

std::uint32_t ZelBox2DFlagManager::bitOf(std::string_view name) const {
    const auto entry = _indexes.find(name);
    return entry != _indexes.end() && entry->second < MASK_WIDTH ? 1U << entry->second : 0;
}
