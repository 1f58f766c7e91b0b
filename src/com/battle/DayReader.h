#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

#include "com/battle/EnemyWave.h"

/// The most zombies that a day may have; day 14 has as many.
inline constexpr int MOST_ZOMBIES = 128;

/// A day's plan in room for the most zombies that a day may have, so that it can be made while the program is
/// built.
struct FixedDayPlan {
    int target = 0;
    int size = 0;  ///< Of `entries` in use.
    std::array<WaveEntry, MOST_ZOMBIES> entries{};
};

namespace dayReading {

class DayReader {
public:
    constexpr explicit DayReader(std::string_view zombies) : _text(zombies) {}

    /// "120: T1 [R1 B1] x2; 0: L1".
    constexpr FixedDayPlan read(int target) {
        FixedDayPlan plan{.target = target};
        do {
            readGroup(plan);
        } while (take(';'));
        if (_at != _text.size()) throw std::invalid_argument("a day's zombies go on after a group");
        return plan;
    }

private:
    /// "120: T1 [R1 B1] x2".
    constexpr void readGroup(FixedDayPlan& plan) {
        skipSpaces();
        const double delay = readNumber();
        if (!take(':')) throw std::invalid_argument("a group's delay must be followed by a colon");
        do {
            skipSpaces();
            const int first = plan.size;
            if (take('[')) {
                do {
                    readRun(plan, delay);
                } while (take(' '));
                if (!take(']')) throw std::invalid_argument("a bracket must be closed");
            } else {
                readRun(plan, delay);
            }
            skipSpaces();
            const int times = take('x') ? readNumber() : 1;
            if (times < 1) throw std::invalid_argument("a repeat must be at least x1");
            const int last = plan.size;
            for (int time = 1; time < times; ++time) {
                for (int i = first; i < last; ++i) append(plan, plan.entries[i]);
            }
            skipSpaces();
        } while (_at < _text.size() && _text[_at] != ';');
    }

    /// "T1" or "T1-3".
    constexpr void readRun(FixedDayPlan& plan, double delay) {
        const auto letter = _at < _text.size() ? EDGE_LETTERS.find(_text[_at++]) : std::string_view::npos;
        if (letter == std::string_view::npos) throw std::invalid_argument("an edge must be T, R, B or L");
        const auto edge = static_cast<Edge>(letter + 1);
        const int first = readNumber();
        const int last = take('-') ? readNumber() : first;
        if (first < 1 || last < first || last > ZOMBIE_KINDS)
            throw std::invalid_argument(
                "a kind must be from 1 to ZOMBIE_KINDS, and a run of kinds must rise");
        for (int kind = first; kind <= last; ++kind) append(plan, {edge, kind, 1, delay});
    }

    static constexpr void append(FixedDayPlan& plan, const WaveEntry& entry) {
        if (plan.size == MOST_ZOMBIES) throw std::invalid_argument("a day has more zombies than it may");
        plan.entries[plan.size++] = entry;
    }

    constexpr int readNumber() {
        if (!atDigit()) throw std::invalid_argument("a number must be written in digits");
        int number = 0;
        while (atDigit()) number = number * 10 + (_text[_at++] - '0');
        return number;
    }

    constexpr bool atDigit() const { return _at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9'; }

    constexpr bool take(char wanted) {
        if (_at == _text.size() || _text[_at] != wanted) return false;
        ++_at;
        return true;
    }

    constexpr void skipSpaces() {
        while (take(' ')) {
        }
    }

    static constexpr std::string_view EDGE_LETTERS = "TRBL";

    std::string_view _text;
    std::size_t _at = 0;
};

}  // namespace dayReading

/// A day's zombies are written in their order of entry:
///
///     T1         one of kind 1 from the Top; or from the Right, the Bottom or the Left
///     T1-3       T1 T2 T3
///     T1 x3      T1 T1 T1
///     [T1 B2] x2 T1 B2 T1 B2
///     120:       the delay after each of the zombies that follow, up to the next semicolon
///
/// Throws std::invalid_argument, which names the mistake, for anything else. Read while the program is built,
/// that stops the build at the line of the throw.
constexpr FixedDayPlan readDay(int target, std::string_view zombies) {
    return dayReading::DayReader(zombies).read(target);
}
