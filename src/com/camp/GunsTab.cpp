/*
 * Builds the gun window from one row per gun, each a stack of parts that are shown or hidden to
 * suit the record. Clicks go to the Quartermaster, who changes the record and then calls refresh
 * on the rows. A row therefore never sets its own look in answer to a click.
 */
#include "com/camp/GunsTab.h"

#include "com/camp/LevelBlocks.h"
#include "com/camp/clips.h"
#include "com/camp/rowParts.h"
#include "com/progress/GunOffers.h"

namespace {

constexpr LevelBlocks::Look BLOCKS{"UpgGunsBlocks_mc", "UpgGunBlocksNew_mc", {{-66, -40, -13, 13, 40, 66}}};

class GunRow : public ZelEntity {
public:
    GunRow(const ScrollList& list, int gun, Quartermaster& quartermaster)
        : _record(quartermaster.record()), _gun(gun) {
        // Guns 1 and 2 have a bar clip of their own, while every later gun shares one.
        _strip =
            spawn<RowStrip>(gun <= 2 ? clipKey("UpgGun", gun, "Bar") : "UpgGun3BarClosed_mc", !isLocked());
        spawn<PriceButton>(list, "UpgGunsBuyBtn_mc", quartermaster, Ware{Ware::GUN, gun});
        _bonusPlaque = spawn<BonusPlaque>();
        const auto upgrade =
            spawn<PriceButton>(list, "UpgGunsUpgBtn_mc", quartermaster, Ware{Ware::GUN_STEP, gun});
        _maxPlaque = spawn<MaxPlaque>();
        _tile = spawn<SelectTile>(list, "UpgGun", gun, gun == 1,
                                  [&quartermaster, gun] { quartermaster.selectGun(gun); });
        _blocks = spawn<LevelBlocks>(BLOCKS, 440, 11);
        upgrade->eventSold.add(_blocks.get(), &LevelBlocks::markNewest);
        // This stays last, because it calls refresh at once and refresh uses the parts made above.
        quartermaster.keepInformed(this);
    }

    void refresh() {
        const int level = _record.gunstate[_gun];
        // Nothing here closes a strip again: once a row has been opened it stays so.
        if (!isLocked()) _strip->open();
        _bonusPlaque->visible = !isOwned() && isGift();
        _maxPlaque->visible = isOwned() && level == MAX_UPGRADE_LEVEL;
        _tile->show(isOwned(), _record.curGun == _gun);
        _blocks->visible = isOwned();
        _blocks->stopAtFrame(level);
    }

private:
    bool isOwned() const { return _record.gunOpen[_gun]; }
    bool isGift() const { return GUN_OFFERS[_gun].price == NOT_FOR_SALE; }
    // A gift has no price to wait for, so its row is open even before the gun is owned; other guns
    // stay locked while priceOf finds no price.
    bool isLocked() const { return !isOwned() && !isGift() && !priceOf(_record, {Ware::GUN, _gun}); }

    const ProgressRecord& _record;
    int _gun;
    std::shared_ptr<RowStrip> _strip;
    std::shared_ptr<ZelActor> _bonusPlaque, _maxPlaque;
    std::shared_ptr<SelectTile> _tile;
    std::shared_ptr<LevelBlocks> _blocks;
};

}  // namespace

// The travel of 166 is two row pitches of 83, so at full scroll row 3 moves from 330 to 164, where
// row 1 began.
GunsTab::GunsTab(Quartermaster& quartermaster)
    : ListTab({.backKey = "UpgGunsBack_mc",
               .bandKey = "UpgMask_mc",
               .travel = 166,
               .firstRowY = 164,
               .rowPitch = 83}) {
    addRows<GunRow>(GUN_COUNT, quartermaster);
}
