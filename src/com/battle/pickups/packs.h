#pragma once

#include "com/battle/pickups/SupplyPack.h"

// The three kinds of supplies. How much each holds is in the record.

class HealthPack : public SupplyPack {
public:
    HealthPack() : SupplyPack("HealthPack_mc", "HealthHelp2_mc") {}

private:
    void onOpen() override;
};

class ArmorPack : public SupplyPack {
public:
    ArmorPack() : SupplyPack("ArmorPack_mc", "ArmorHelp2_mc") {}

private:
    void onOpen() override;
};

/// Grenades, of which the hero can carry any number.
class AmmoPack : public SupplyPack {
public:
    AmmoPack() : SupplyPack("AmmoPack_mc", "AmmoHelp2_mc") {}

private:
    void onPickUp() override;
};
