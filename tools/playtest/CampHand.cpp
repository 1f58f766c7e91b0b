#include "playtest/CampHand.h"

#include <stdexcept>

#include "com/camp/clips.h"
#include "com/camp/layout.h"

namespace {

struct TabClips {
    const char* closedButton;
    const char* band = nullptr;
    const char* rowFamily = nullptr;
    const char* rowVariant = nullptr;
    int rowCount = 0;
};

constexpr TabClips TABS[] = {
    {"UpgHeroBtnClosed_mc"},
    {"UpgGunsBtnClosed_mc", "UpgMask_mc", "UpgGun", "Select", GUN_COUNT},
    {"UpgHatsBtnClosed_mc", "UpgMask_mc", "UpgHat", "Select", HAT_COUNT},
    {"UpgQuestsBtnClosed_mc", "UpgMask2_mc", "UpgQuest", "Bar", QUEST_COUNT},
};

}  // namespace

void CampHand::open(Tab tab) {
    if (_game.shows(TABS[tab].closedButton)) _game.click(TABS[tab].closedButton);
}

void CampHand::dragThumb(double toY) {
    const ZelPoint thumb = _game.find("UpgZipBtn_mc").center();
    _game.machine.movePointer(thumb.x, thumb.y);
    _game.machine.press();
    _game.run();
    _game.machine.movePointer(thumb.x, toY);
    _game.run();
    _game.machine.release();
    _game.run();
}

std::vector<SceneItem> CampHand::reveal(Tab tab, int row) {
    open(tab);
    const ZelRect band = _game.find(TABS[tab].band).box;
    ZelRect line = findRow(tab, row);
    if (line.top() < band.top() || line.bottom() > band.bottom()) {
        dragThumb(
            std::lerp(layout::THUMB_TOP.y, layout::THUMB_BOTTOM.y, (row - 1.0) / (TABS[tab].rowCount - 1)));
        line = findRow(tab, row);
    }
    line.x = band.x;
    line.width = band.width;

    // Only what is drawn after the backing is in the list.
    std::vector<SceneItem> items = _game.scene();
    items.erase(items.begin(), std::ranges::find(items, TABS[tab].band, &SceneItem::key) + 1);
    std::erase_if(items, [&](const SceneItem& item) { return !line.intersectsPoint(item.center()); });
    return items;
}

void CampHand::buy(Ware ware) {
    switch (ware.kind) {
        case Ware::STAT_STEP:
            return buyStatStep(ware.number);
        case Ware::GUN:
            return clickInRow(GUNS, ware.number, "UpgGunsBuyBtn_mc");
        case Ware::GUN_STEP:
            return clickInRow(GUNS, ware.number, "UpgGunsUpgBtn_mc");
        case Ware::HAT:
            return clickInRow(HATS, ware.number, "UpgGunsBuyBtn_mc");
    }
}

void CampHand::selectGun(int gun) {
    clickInRow(GUNS, gun, clipKey("UpgGun", gun, "SelectBtn"));
}

void CampHand::selectHat(int hat) {
    clickInRow(HATS, hat, clipKey("UpgHat", hat, "SelectBtn"));
}

void CampHand::claim(int quest) {
    clickInRow(QUESTS, quest, "UpgClaimBtn_mc");
}

ZelRect CampHand::findRow(Tab tab, int row) const {
    const std::string start = TABS[tab].rowFamily + std::to_string(row) + TABS[tab].rowVariant;
    for (const SceneItem& item : _game.scene()) {
        if (item.key.starts_with(start)) return item.box;
    }
    throw std::runtime_error("The camp shows no " + start + ".");
}

void CampHand::buyStatStep(int stat) {
    open(HERO);
    const ZelRect icon = _game.find(clipKey("UpgStat", stat, "Icon")).box;
    const ZelRect card{icon.x, icon.y, 234, icon.height};
    for (const SceneItem& button : _game.findAll("UpgHeroBuy_mc")) {
        if (card.intersectsPoint(button.center())) return _game.click(button.center());
    }
    throw std::runtime_error("Stat " + std::to_string(stat) + " has no buy button.");
}

void CampHand::clickInRow(Tab tab, int row, std::string_view key) {
    for (const SceneItem& item : reveal(tab, row)) {
        if (item.key == key) return _game.click(item.center());
    }
    throw std::runtime_error("Row " + std::to_string(row) + " shows no " + std::string(key) + ".");
}
