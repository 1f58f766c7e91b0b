/*
 * Builds the quest window: a scrolling row per quest, and a fixed head that counts claims toward
 * the gifts. A click on a row goes to the Quartermaster, who pays and then refreshes both the rows
 * and the head. The reward clip is the only thing that a row starts by itself.
 */
#include "com/camp/QuestsTab.h"

#include "com/camp/clips.h"
#include "com/camp/layout.h"
#include "com/camp/rowParts.h"
#include "com/progress/Quests.h"
#include "com/progress/Rewards.h"

namespace {

class QuestRow : public ZelEntity {
public:
    QuestRow(const ScrollList& list, int quest, Quartermaster& quartermaster)
        : _quartermaster(quartermaster), _quest(quest) {
        spawn<ZelActor>(clipKey("UpgQuest", quest, "Bar"), layout::LIST.x, 0);
        _claimButton = spawn<ListButton>(list, "UpgClaimBtn_mc", layout::PRICE_X);
        _claimButton->eventClick.add(this, &QuestRow::questclaimClick);
        _closedPlaque = spawn<ZelActor>("UpgClaimbtnClose_mc", layout::PRICE_X, 0);
        _maxPlaque = spawn<MaxPlaque>();
        // Only a quest with a counter gets a bar, so refresh must test for null before it uses
        // one.
        if (QUESTS[quest].counter) _bar = spawn<ZelActor>("UpgQuestBar_mc", 374, 22);
        quartermaster.keepInformed(this);
    }

    void refresh() {
        const ProgressRecord& record = _quartermaster.record();
        _maxPlaque->visible = record.questb[_quest];
        _claimButton->visible = canClaim(record, _quest);
        // This reads the two flags set just above, so it must come after them; the plaque fills
        // the place when neither of the others shows.
        _closedPlaque->visible = !_maxPlaque->visible && !_claimButton->visible;
        if (_bar) showShare(*_bar, record.*QUESTS[_quest].counter, QUESTS[_quest].target);
    }

private:
    void questclaimClick(ZelButton& button) {
        // By the time claim answers true, this row has already been refreshed, and only the reward
        // clip is left to start.
        if (!_quartermaster.claim(_quest)) return;

        // It joins the list, not the row, so that it lies over the rows below as well.
        const auto reward = parent->spawn<ZelActor>(clipKey("Quest", _quest, "Bonus"), button.x - 1, y - 3);
        reward->repeat = false;
        reward->play();
        // The handler captures nothing of the row; the clip removes itself when it has played.
        reward->eventComplete.add([](ZelActor& clip) { clip.destroy(); });
    }

    Quartermaster& _quartermaster;
    int _quest;
    std::shared_ptr<ZelButton> _claimButton;
    std::shared_ptr<ZelActor> _closedPlaque, _maxPlaque;
    std::shared_ptr<ZelActor> _bar;  ///< Null for a boss's quest.
};

}  // namespace

// The travel of 995 is one pixel short of twelve row pitches of 83.
QuestsTab::QuestsTab(Quartermaster& quartermaster)
    : ListTab({.backKey = "UpgQuestBack_mc",
               .bandKey = "UpgMask2_mc",
               .travel = 995,
               .firstRowY = 247,
               .rowPitch = 83}),
      _record(quartermaster.record()) {
    addRows<QuestRow>(QUEST_COUNT, quartermaster);
    // The base class has already spawned the list, so the head comes after it and lies over rows
    // that slide up.
    spawn<ZelActor>("UpgQuestStatic_mc", layout::LIST.x, 163);
    _questProgress = spawn<ZelActor>("UpgQuestProgress_mc", 474, 175);
    _questBoxes = spawn<ZelActor>("UpgBoxes_mc", 256, 168);
    _progressLabel = spawn<GameLabel>(22, _questProgress->x, 160);
    quartermaster.keepInformed(this);
}

void QuestsTab::refresh() {
    const int claims = _record.curQuests;
    showShare(*_questProgress, claims, _record.maxQuests);
    // Frame 1 is the chest with no gift reached, and each gift whose claims have been met adds
    // one: two gifts reached show frame 3.
    _questBoxes->stopAtFrame(
        1 + std::ranges::count_if(GIFTS, [=](const Gift& gift) { return claims >= gift.claims; }));
    _progressLabel->show(std::to_string(claims) + " / " + std::to_string(_record.maxQuests));
}
