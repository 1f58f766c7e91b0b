#pragma once

#include <optional>

#include "com/progress/ProgressRecord.h"

/// Something that the player can come by in the camp.
struct Ware {
    enum Kind { STAT_STEP, GUN, GUN_STEP, HAT };

    Kind kind;
    int number;  ///< Of the stat, the gun or the hat.
};

/// A balance of the record: `expoints` or `coins`.
using Purse = int ProgressRecord::*;

constexpr Purse purseFor(Ware ware) {
    return ware.kind == Ware::STAT_STEP ? &ProgressRecord::expoints : &ProgressRecord::coins;
}

/// None unless it is on offer now: not if it is locked, owned, at its last level or never sold.
std::optional<int> priceOf(const ProgressRecord& record, Ware ware);
/// Whether it is on offer and its purse holds the price.
bool canBuy(const ProgressRecord& record, Ware ware);
/// Pays for it and grants it, if `canBuy`; answers whether it did.
bool buy(ProgressRecord& record, Ware ware);
/// Free of charge. A gun goes into the hand and a hat on the head; a step must not be past the last.
void grant(ProgressRecord& record, Ware ware);
