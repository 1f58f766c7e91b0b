#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A set of collision categories, as a plain value. Every name that it is given is registered if it is new.
///
///     const ZelBox2DFlag solid{"wall", "crate"};
class ZelBox2DFlag {
public:
    ZelBox2DFlag() = default;
    template <std::convertible_to<std::string_view>... Names>
    explicit ZelBox2DFlag(const Names&... names) {
        (add(names), ...);
    }
    explicit ZelBox2DFlag(const std::vector<std::string>& names) { setFlagNames(names); }

    /// Every category, named or not.
    static ZelBox2DFlag wildcard();

    void add(std::string_view name);
    void remove(std::string_view name);
    /// Whether the two share a category.
    bool and_(const ZelBox2DFlag& other) const { return (_bits & other._bits) != 0; }
    std::int32_t bits() const { return static_cast<std::int32_t>(_bits); }

    /// The first of `flagNames`, or "".
    std::string flagName() const;
    void setFlagName(std::string_view name) { *this = ZelBox2DFlag(name); }
    /// Lowest bit first.
    std::vector<std::string> flagNames() const;
    void setFlagNames(const std::vector<std::string>& names);

private:
    std::uint32_t _bits = 0;
};
