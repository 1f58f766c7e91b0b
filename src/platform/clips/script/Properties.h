#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/clips/script/Script.h"

namespace platform::clips {

/// The properties of one layer on one frame, with its keyframes worked in. A value of the wrong kind is a
/// `Mistake`.
class Properties {
public:
    Properties(const Script& script, const Line& layer, Scope& scope, int frame);

    bool has(Property property) const { return _slots[index(property)] != ABSENT; }
    double number(Property property, double otherwise) const {
        return has(property) ? finiteNumber(entry(property)) : otherwise;
    }
    Argb color(Property property, Argb otherwise) const;
    /// Empty when absent.
    std::string word(Property property) const;
    bool flag(Property property) const { return has(property) && entry(property).value.isTrue(); }

    /// Takes a value away to hand it to a clip, whose parameters come before the layer's own properties.
    std::optional<Value> takeParameter(std::string_view name);
    /// Throws for what is neither taken nor a property of a `use`.
    void rejectUnknownParameters(const std::string& clip) const;

private:
    struct Entry {
        const Setting* setting;  ///< Null once taken.
        Value value;
    };
    static constexpr std::uint8_t ABSENT = 0;

    static std::size_t index(Property property) { return static_cast<std::size_t>(property); }
    static double finiteNumber(const Entry& entry);
    const Entry& entry(Property property) const { return _entries[_slots[index(property)] - 1]; }
    void set(const Setting& setting, Value value);
    void applyKeyframes(const Script& script, const Line& layer, Scope& scope, int frame);

    std::vector<Entry> _entries;
    /// For each property, its place in `_entries`, from 1.
    std::array<std::uint8_t, static_cast<std::size_t>(Property::OTHER) + 1> _slots{};
};

}  // namespace platform::clips
