#pragma once

#include <array>
#include <cassert>
#include <cstddef>

/// An array whose elements are numbered from 1, as the game numbers its quests, guns, hats and days. A number
/// outside 1 to `COUNT` stops the program in a build with assertions, the sanitizers' among them.
template <class T, int COUNT>
struct Numbered {
    std::array<T, COUNT> items{};

    constexpr T& operator[](int number) { return items[indexOf(number)]; }
    constexpr const T& operator[](int number) const { return items[indexOf(number)]; }

    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    bool operator==(const Numbered&) const = default;

private:
    static constexpr std::size_t indexOf(int number) {
        assert(number >= 1 && number <= COUNT && "a Numbered element counts from 1 to its COUNT");
        return static_cast<std::size_t>(number - 1);
    }
};
