/*
 * Builds the hat window from one row per hat, whose parts follow the record. The Quartermaster
 * carries out the clicks and calls refresh after each change. Hats have no levels, so the plaque
 * that marks a fully upgraded gun marks an owned hat here.
 */
#include "com/camp/HatsTab.h"

#include "com/camp/clips.h"
#include "com/camp/rowParts.h"
#include "com/progress/Hats.h"

namespace {

class HatRow : public ZelEntity {
public:
    HatRow(const ScrollList& list, int hat, Quartermaster& quartermaster)
        : _record(quartermaster.record()), _hat(hat) {
        _strip = spawn<RowStrip>(clipKey("UpgHat", hat, "Bar"), isOpen());
        spawn<PriceButton>(list, "UpgGunsBuyBtn_mc", quartermaster, Ware{Ware::HAT, hat});
        _bonusPlaque = spawn<BonusPlaque>();
        _ownedPlaque = spawn<MaxPlaque>();
        _tile = spawn<SelectTile>(list, "UpgHat", hat, false,
                                  [&quartermaster, hat] { quartermaster.selectHat(hat); });
        quartermaster.keepInformed(this);
    }

    void refresh() {
        const bool isOwned = _record.hatbuy[_hat];
        if (isOpen()) _strip->open();
        // Unlike a gift gun, a gift hat must first be open in the record before its row announces
        // it.
        _bonusPlaque->visible = isOpen() && !isOwned && HAT_OFFERS[_hat].price == NOT_FOR_SALE;
        _ownedPlaque->visible = isOwned;
        _tile->show(isOwned, isWearing(_record, _hat));
    }

private:
    // Owning a hat is enough to open its row, even where hatOpen is not set.
    bool isOpen() const { return _record.hatOpen[_hat] || _record.hatbuy[_hat]; }

    const ProgressRecord& _record;
    int _hat;
    std::shared_ptr<RowStrip> _strip;
    std::shared_ptr<ZelActor> _bonusPlaque, _ownedPlaque;
    std::shared_ptr<SelectTile> _tile;
};

}  // namespace

HatsTab::HatsTab(Quartermaster& quartermaster)
    : ListTab({.backKey = "UpgHatsBack_mc",
               .bandKey = "UpgMask_mc",
               .travel = 254,
               .firstRowY = 164,
               .rowPitch = 84}) {
    addRows<HatRow>(HAT_COUNT, quartermaster);
}
