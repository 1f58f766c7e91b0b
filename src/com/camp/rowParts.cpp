/*
 * Makes the parts of a shop row, each at its column's x and at y 0 within the row. A price button
 * reads its price from the record at each refresh and leaves the sale to the quartermaster, while
 * a select tile is told by its caller what to show.
 */
#include "com/camp/rowParts.h"

#include "com/camp/clips.h"
#include "com/camp/layout.h"
#include "com/shell/GameLabel.h"

RowStrip::RowStrip(std::string_view cacheKey, bool isOpen)
    : ZelActor(cacheKey, layout::STRIP_X, 0), _isOpen(isOpen) {
    repeat = false;
    if (isOpen) stopAtFrame(totalFrames);
}

void RowStrip::open() {
    // Sets the flag and tests its old value in one step, so a second call does not start the clip
    // over.
    if (!std::exchange(_isOpen, true)) playFromFrame(1);
}

PriceButton::PriceButton(const ScrollList& list, std::string_view cacheKey, Quartermaster& quartermaster,
                         Ware ware)
    : ListButton(list, cacheKey, layout::PRICE_X), _record(quartermaster.record()), _ware(ware) {
    label = spawn<GameLabel>(22, 0, 0);
    setLabelPosition({10, 4});
    eventClick.add([this, &quartermaster](ZelButton&) {
        // A refused sale sends nothing, so listeners may take the ware as bought.
        if (quartermaster.sell(_ware)) eventSold.dispatch();
    });
    quartermaster.keepInformed(this);
}

// Without a price the button hides and its label keeps the old text, which is replaced before it
// is next seen.
void PriceButton::refresh() {
    const std::optional<int> price = priceOf(_record, _ware);
    visible = price.has_value();
    if (price) setText(std::to_string(*price));
}

BonusPlaque::BonusPlaque() : ZelActor("UpgBonusBtn_mc", layout::PRICE_X, 0) {
    spawn<GameLabel>(18, 0, -5)->show("bonus");
}

MaxPlaque::MaxPlaque() : ZelActor("UpgGunsMaxBtn_mc", layout::PRICE_X, 0) {}

SelectTile::SelectTile(const ScrollList& list, std::string_view family, int number, bool isAlwaysOwned,
                       std::function<void()> select) {
    _selected = spawn<ZelActor>(clipKey(family, number, "Select"), layout::SELECT_X, 0);
    const auto button = spawn<ListButton>(list, clipKey(family, number, "SelectBtn"), layout::SELECT_X);
    button->eventClick.add([select = std::move(select)](ZelButton&) { select(); });
    _button = button;
    if (!isAlwaysOwned)
        _closed = spawn<ZelActor>(clipKey(family, number, "SelectClosed"), layout::SELECT_X, 0);
}

// Leaves one look visible. An item made as always owned has no closed look, so it has to be shown
// with `isOwned` true or nothing would be seen.
void SelectTile::show(bool isOwned, bool isInUse) {
    _selected->visible = isOwned && isInUse;
    _button->visible = isOwned && !isInUse;
    if (_closed) _closed->visible = !isOwned;
}
