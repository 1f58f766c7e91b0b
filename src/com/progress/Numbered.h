#pragma once

#include <array>

/// An array whose elements are numbered from 1, as the game numbers its quests, guns, hats and days.
template <class T, int COUNT>
struct Numbered {
    std::array<T, COUNT> items{};

    constexpr T& operator[](int number) { return items[number - 1]; }
    constexpr const T& operator[](int number) const { return items[number - 1]; }

    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    bool operator==(const Numbered&) const = default;
};
