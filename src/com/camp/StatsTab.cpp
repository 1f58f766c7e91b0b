/*
 * Builds the stats window from six cards, each with its blocks, a buy button and two hover
 * bubbles. A purchase goes through the Quartermaster, whose change event refreshes every card. The
 * bubbles live in a layer of their own, shared by all cards, and are placed in the window's
 * coordinates.
 */
#include "com/camp/StatsTab.h"

#include "com/camp/LevelBlocks.h"
#include "com/camp/clips.h"
#include "com/camp/layout.h"
#include "com/shell/Screen.h"

namespace {

// Two columns at x 331 and 569, with rows 99 pixels apart; stats 1 and 2 share the top row.
constexpr Numbered<ZelPoint, STAT_COUNT> CARDS{
    {{{331, 207}, {569, 207}, {331, 306}, {569, 306}, {331, 405}, {569, 405}}}};
constexpr LevelBlocks::Look BLOCKS{"UpgHeroBlocks_mc", "UpgHeroBlocksNew_mc", {{-35, -21, -7, 7, 21, 35}}};

/// Shows the bubble, from its first frame, while the pointer is over the target.
void showOnHover(ZelActor& bubble, ZelClickable& target) {
    bubble.repeat = false;
    bubble.visible = false;
    // The handlers keep a reference to the bubble, so it must last as long as the target can send
    // events.
    target.eventOver.add([&bubble](ZelClickable&) {
        bubble.visible = true;
        bubble.playFromFrame(1);
    });
    target.eventOut.add([&bubble](ZelClickable&) { bubble.visible = false; });
}

class StatCard : public ZelEntity {
public:
    /// Its tip and its cost label go into `bubbles`, since they reach over the other cards.
    StatCard(Quartermaster& quartermaster, int stat, ZelEntity& bubbles)
        : _quartermaster(quartermaster), _stat(stat) {
        // The position must be set first, as the bubbles below are placed from x and y. For stat
        // 1, at 331, 207, the cost label lands at 394, 168.
        reset(CARDS[stat].x, CARDS[stat].y);
        const auto icon = spawn<ZelActor>(clipKey("UpgStat", stat, "Icon"), -77, 0);
        _blocks = spawn<LevelBlocks>(BLOCKS, 4, 1);
        _buyButton = spawn<GameButton>("UpgHeroBuy_mc", 83, 1);
        _buyButton->eventClick.add(this, &StatCard::statbuyClick);
        _maxPlaque = spawn<ZelActor>("UpgHeroBuy2Btn_mc", 83, 1);

        _cost = bubbles.spawn<ZelActor>("UpgCost1_mc", x + 63, y - 39);
        showOnHover(*_cost, *_buyButton);
        showOnHover(*bubbles.spawn<ZelActor>(clipKey("UpgStat", stat, "Tip"), x - 43, y), *icon);
        quartermaster.keepInformed(this);
    }

    void refresh() {
        const int level = _quartermaster.record().herostat[_stat];
        const bool isMaxed = level == MAX_UPGRADE_LEVEL;
        _blocks->stopAtFrame(level);
        _buyButton->visible = !isMaxed;
        _maxPlaque->visible = isMaxed;
        // The button vanishes with the last purchase while the pointer may still be on it, so the
        // label is hidden here without waiting for eventOut. Below the maximum, hovering alone
        // decides.
        if (isMaxed) _cost->visible = false;
    }

private:
    void statbuyClick(ZelButton&) {
        // The sale has refreshed the blocks before it answers, so the marker finds the new level;
        // a refused sale marks nothing.
        if (_quartermaster.sell({Ware::STAT_STEP, _stat})) _blocks->markNewest();
    }

    Quartermaster& _quartermaster;
    int _stat;
    std::shared_ptr<LevelBlocks> _blocks;
    std::shared_ptr<ZelButton> _buyButton;
    std::shared_ptr<ZelActor> _maxPlaque, _cost;
};

}  // namespace

StatsTab::StatsTab(Quartermaster& quartermaster) {
    spawn<ZelActor>("UpgStatsBack_mc", layout::WINDOW.x, layout::WINDOW.y);
    const auto bubbles = std::make_shared<ZelEntity>();
    for (int stat = 1; stat <= STAT_COUNT; ++stat) spawn<StatCard>(quartermaster, stat, *bubbles);
    // The layer is made before the cards, which fill it, but added after them so that it lies on
    // top.
    add(bubbles);
}
