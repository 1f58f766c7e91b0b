/*
 * Prices the wares and applies what a purchase changes in the record. Whether a ware is on offer
 * is worked out from the record each time, not stored, so a purchase can at once change the next
 * price or open the next ware. buy checks, pays and then grants; grant alone neither checks nor
 * charges, which is how gifts are given.
 */
#include "com/progress/Shop.h"

#include "com/progress/GunOffers.h"
#include "com/progress/Hats.h"
#include "com/progress/HeroStats.h"

namespace {

int askingPrice(const ProgressRecord& record, Ware ware) {
    const int n = ware.number;
    switch (ware.kind) {
        case Ware::STAT_STEP:
            return record.herostat[n] < MAX_UPGRADE_LEVEL ? STAT_STEP_PRICE : NOT_FOR_SALE;
        case Ware::GUN:
            // Gun 1 is always owned, so the first test fails for it and index 0, which `Numbered`
            // does not allow, is never read.
            return !record.gunOpen[n] && record.gunOpen[n - 1] ? GUN_OFFERS[n].price : NOT_FOR_SALE;
        case Ware::GUN_STEP:
            // The level has to be tested before the table is read: there are six steps, and a gun
            // at level 7 would ask for a seventh.
            return record.gunOpen[n] && record.gunstate[n] < MAX_UPGRADE_LEVEL
                       ? GUN_OFFERS[n].stepPrice[record.gunstate[n]]
                       : NOT_FOR_SALE;
        case Ware::HAT:
            return record.hatOpen[n] && !record.hatbuy[n] ? HAT_OFFERS[n].price : NOT_FOR_SALE;
    }
    return NOT_FOR_SALE;
}

void raiseStat(ProgressRecord& record, int stat) {
    const StatStep& step = STAT_STEPS[stat];
    ++record.herostat[stat];
    record.maxhp += step.maxhp;
    record.grenadeDmg += step.grenadeDmg;
    record.herospeed += step.herospeed;
    record.healthInc += step.healthInc;
    record.armorInc += step.armorInc;
    record.grenadeInc += step.grenadeInc;
    record.coinInc += step.coinInc;
    record.magneto += step.magneto;
}

void takeGun(ProgressRecord& record, int gun) {
    record.gunOpen[gun] = true;
    record.curGun = gun;
    ++record.collectedGuns;
}

void raiseGun(ProgressRecord& record, int gun) {
    // Takes the old level as the step: gun 1 at level 1 goes to level 2 and gets power 12 and
    // cooldown 55. These replace the old values, where a stat's step adds to them.
    const int step = record.gunstate[gun]++;
    record.gunpower[gun] = GUN_OFFERS[gun].power[step];
    record.gunspeed[gun] = GUN_OFFERS[gun].interval[step];
}

void takeHat(ProgressRecord& record, int hat) {
    record.hatbuy[hat] = true;
    // A new hat is put on at once, as a new gun is taken in hand.
    wear(record, hat);
    ++record.collectedHats;
    // Zero means that nothing follows. Hat 3 opens hat 5, as hat 4 is not sold.
    if (const int next = HAT_OFFERS[hat].opens) record.hatOpen[next] = true;
}

}  // namespace

std::optional<int> priceOf(const ProgressRecord& record, Ware ware) {
    const int price = askingPrice(record, ware);
    return price == NOT_FOR_SALE ? std::nullopt : std::optional(price);
}

bool canBuy(const ProgressRecord& record, Ware ware) {
    const std::optional<int> price = priceOf(record, ware);
    return price && record.*purseFor(ware) >= *price;
}

bool buy(ProgressRecord& record, Ware ware) {
    if (!canBuy(record, ware)) return false;
    // Has to come before the grant, which changes the price: once gun 1's first step is granted,
    // the asking price is 100 instead of 50.
    record.*purseFor(ware) -= askingPrice(record, ware);
    grant(record, ware);
    return true;
}

// The caller has to make sure that the ware can still be given, as a step beyond the top level
// would read past the tables.
void grant(ProgressRecord& record, Ware ware) {
    switch (ware.kind) {
        case Ware::STAT_STEP:
            return raiseStat(record, ware.number);
        case Ware::GUN:
            return takeGun(record, ware.number);
        case Ware::GUN_STEP:
            return raiseGun(record, ware.number);
        case Ware::HAT:
            return takeHat(record, ware.number);
    }
}
