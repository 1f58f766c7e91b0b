#pragma once

#include "com/battle/BattleObject.h"
#include "zelkor/ZelActor.h"

/// Drops somewhere in the yard and waits for the hero. While it is out of view, a pointer at the screen's
/// edge shows the way.
class SupplyPack : public ZelActor, protected BattleObject {
public:
    void update() final;

protected:
    SupplyPack(std::string_view cacheKey, std::string_view iconKey);

    // A pack gives its load at one of these two moments, a frame apart.
    virtual void onPickUp() {}
    virtual void onOpen() {}

private:
    ZelPoint findFreePlace() const;
    void pickUp();
    void updatePointer();

    bool _live = true;                         ///< Not picked up yet.
    std::shared_ptr<ZelEntity> _helperEntity;  ///< The pointer: an arrow and the pack's icon.
    std::shared_ptr<ZelActor> _helper;         ///< The arrow.
};
