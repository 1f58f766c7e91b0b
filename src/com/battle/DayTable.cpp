/*
 * Holds the zombies of each day as short text and turns that text into plans at compile time. The
 * rows of DAYS pass through readDay into PLANS, so nothing is parsed while the game runs, and
 * planOfDay only picks a finished plan and copies its used part. Both tables are indexed by the
 * day's own number, from 1 to DAY_COUNT.
 */
#include "com/battle/DayTable.h"

#include "com/battle/DayReader.h"

namespace {

/// A day's zombies, in the notation of `readDay`.
struct Day {
    // Goes into the plan as written: the reader neither derives it from the zombies nor compares
    // the two, so a change to one leaves the other as it was.
    int target;
    // A delay is stored in every entry of its group, so a longer pause after the last zombie needs
    // a group of its own. Day 14 starts with "10: T1-8 R1-8 B1-2; 100: B3", which gives 8 + 8 + 2
    // = 18 entries of delay 10 and then one of delay 100.
    const char* zombies;
};

// clang-format off
constexpr Numbered<Day, DAY_COUNT> DAYS{{{
    /*  1 */ { 10, "120: T1 R1 B1; 250: L1; 50: R1 T1; 120: L1 R2; 50: B1; 0: T1"},
    /*  2 */ { 16, "50: R1 L1 T1; 80: B1; 0: R2 L3 T1 R1; 50: B1; 80: L1; 50: T2 L3; 0: T1 R1 B1 L1"},
    /*  3 */ { 25, "0: T1 R1 B1 L1 T2 R3 B1; 400: L1 T4; 0: T1 R1 B1 L1 T2 R3 B1; 400: L4; "
                   "0: T4 T1 R1 B1 L1 T2 R3 B1"},
    /*  4 */ { 35, "0: T5; 400: T5; 0: T1 R1 B1 L1 T2 R3 B1 T1 R1 B1 L1 T2 R3; 800: B1; 0: T4 R4 B4; "
                   "900: L4; 0: T1 R1 B1 T1 R1; 300: B1; 0: T5 R5 B5; 800: L5; 0: T4 R2 B4 L3 T4"},
    /*  5 */ { 21, "0: T1 R1 B1; 30: L1; 0: T2 R2 B3; 30: L3; 0: T4 R4 B5; 50: L5; 0: [T1 R1 B1 L1] x2"},
    /*  6 */ { 59, "20: [T1 R2 B3 L5] x3 T1 R2 B3; 400: L5; 20: T4 R4 B4; 150: L4; 20: T5 R5 B5; 800: L5; "
                   "0: [T1 R1 B1 L1] x3 T1 R1 B1; 500: L1; 20: T4 R2 B3 L4 T2 R3 B4 L2 T3; 800: R4; "
                   "20: T1 R1 B5 L1 T1 R5 B1 L1; 0: T1"},
    /*  7 */ { 74, "10: R1 x13; 50: R1; 10: L1 x11; 500: L1; 20: [T5 B5] x2 T5; 50: B5; 10: [T1 T2] x4 T1; "
                   "50: T2; 10: [B1 B3] x3 B1; 500: B3; 0: [T1 R1 B1 L1] x6"},
    /*  8 */ { 70, "50: T6 R4 B4 L4; 20: T2 R2 B3; 500: L2; 0: [T1 R1 B1 L1] x4 T1 R1 B1; 500: L1; "
                   "50: T6 R6 B6; 250: L6; 50: T5 R6 B5; 500: L6; 40: T4 x3; 150: T4; 40: L4 x3; 500: L4; "
                   "0: [R2 R2 R3] x2 R2 x3; 350: R2; 0: B1 x9; 250: B1; 10: [L6 T6] x3"},
    /*  9 */ { 82, "40: B8 x3; 20: T6 T8 T6; 200: T8; 20: T6 T8 T6; 300: T8; 10: R4 B4 L4; 5: R1 x3; "
                   "200: T4; 5: B1 x4; 200: R4; 5: L1 x5; 200: B4; 5: R1 x5; 600: L4; "
                   "5: T2 L8 R3 T6 B2 R1 L3 T2; 400: L8; 5: R3 T6 B2 R1 L3; 500: T2; "
                   "5: L8 R3 T6 B2 R1 L3 T2 L8 R3 T6 B2 R1; 600: L3; 10: T5 x5 R5; 500: R5; 10: R5 x3 B5; "
                   "400: B5; 10: B5 x2 L5 x5"},
    /* 10 */ { 26, "20: T8 R8 B8; 50: L8; 20: T5 R5 B5; 250: L5; 20: T1 R4 B1 L4 T1 R4 B1; 250: L4; "
                   "20: T1 R1 B1 L1 T6 R6 B6 L6"},
    /* 11 */ { 63, "10: R7 B7; 100: L7; 10: T5 T6 R5 R6 B5 B6 L5; 500: L6; 10: R7 x6; 600: R7; "
                   "10: T1 T5 R7 B5 R3 L7 T5 T2 R5 B7 R3 L5 T7 T5 R7 B5 R3; 400: L7; "
                   "25: [T7 R5] x2 T8 [R5 T7] x3; 500: T8; 25: [B7 R5] x3 B8 [R5 B7] x2 R5 B8 R5; 0: B7"},
    /* 12 */ { 84, "5: [T6 R6 B7 L6] x2 T6 R6 B6; 250: L7; "
                   "5: T2 T7 T5 R2 R1 R5 B2 B7 B5 L2 L7 L5 T2 T1 T5 R2 R7 R5 B2 B1 B5 L7 x2; 500: L5; "
                   "5: T8 T5 T7 R8 R5 R7 B8 B5 B7 L8 L5 L7 T8 T5 T7 R8 R5 R7 B8 B5 B7 L8 L5; 800: L7; "
                   "5: T4 T2 T3 R4 R2 R3 B7 B2 B3 L7 L2 L3 T7 x2 T3 R7 R2 R3 B7 B2 B7 L7 L2 L3"},
    /* 13 */ { 94, "5: B8 x17; 500: B8; 5: T6 x15; 500: T6; 5: R7 x13; 500: R7; 5: [L2 L5] x10 L2; 500: L5; "
                   "5: [T7 T6 T8 R7 R6 R8 B7 B6 B8 L7 L6 L8] x2"},
    /* 14 */ {128, "10: T1-8 R1-8 B1-2; 100: B3; 10: B4-8 L1-5; 100: L6; 10: L7-8 T1-8 R1-3; 100: R4; "
                   "10: R5-8 B1-8 L1-3; 100: L4; 10: L5-8 T1-7; 100: T8; 10: R1-8 B1-6; 100: B7; "
                   "10: B8 L1-8 T1-5; 100: T6; 10: T7-8 R1-8 B1-8 L1-8"},
    /* 15 */ { 43, "5: [T7 R6 B8 L7 T6 R8 B7 L6 T8 R7 B6 L8] x3 T7 R6 B8 L7 T6 R8"},
}}};
// clang-format on

/// Read while the program is built, so that a mistake in the table stops the build.
constexpr Numbered<FixedDayPlan, DAY_COUNT> PLANS = [] {
    Numbered<FixedDayPlan, DAY_COUNT> plans;
    for (int day = 1; day <= DAY_COUNT; ++day) plans[day] = readDay(DAYS[day].target, DAYS[day].zombies);
    return plans;
}();

}  // namespace

// A day outside the table, such as 0, has no plan and gives nullopt, so callers must check before
// they use the result.
std::optional<DayPlan> planOfDay(int day) {
    if (day < 1 || day > DAY_COUNT) return std::nullopt;
    const FixedDayPlan& plan = PLANS[day];
    // The array always has MOST_ZOMBIES slots, and those from `size` on hold only default entries,
    // so the copy stops there: day 1 hands over 10 of 128.
    return DayPlan{plan.target, {plan.entries.begin(), plan.entries.begin() + plan.size}};
}
