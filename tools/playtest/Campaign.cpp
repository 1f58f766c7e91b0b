/*
 * Lets the bot play frame by frame and notes how each battle ends. The loop repeats three
 * stretches: up to a battle, through it to its end, and off its screen. All of them run through
 * `playWhile`, which counts their frames against one limit for the whole campaign.
 */
#include "playtest/Campaign.h"

#include <iomanip>
#include <iostream>

#include "com/progress/Quests.h"
#include "com/progress/Rewards.h"
#include "playtest/Bot.h"

namespace {

constexpr int MOST_FRAMES = 500'000;

template <class... Cells>
void writeRow(std::ostream& table, const Cells&... cells) {
    ((table << std::setw(8) << cells), ...) << std::endl;
}

void writeAttempt(std::ostream& table, const Attempt& attempt) {
    const ProgressRecord& record = attempt.record;
    writeRow(table, attempt.day, attempt.isWon ? "won" : "lost", attempt.frames,
             std::to_string(attempt.kills) + "/" + std::to_string(attempt.target), record.curlvl,
             record.curGun, record.curHat - 1, record.coins, record.collectedBoxes, record.curQuests);
}

/// Only the quests with a counter can be done on any day.
bool hasQuestsLeft(const ProgressRecord& record) {
    for (int quest = 1; quest <= QUEST_COUNT; ++quest) {
        const auto counter = QUESTS[quest].counter;
        // A counter at 40 of 100 means there is more to do. Once it is full, this test passes the
        // quest over and `canClaimAny` decides.
        if (counter && !record.quest[quest] && record.*counter < QUESTS[quest].target) return true;
    }
    return canClaimAny(record);
}

/// FNV-1a over the screen's pixels, a whole pixel at a time.
std::uint64_t digest(const platform::Bitmap& screen) {
    std::uint64_t hash = 14'695'981'039'346'656'037u;
    for (int y = 0; y < screen.height(); ++y) {
        // Taking whole pixels gives other values than a bytewise FNV-1a of the same data, so
        // compare these digests only with each other.
        for (const platform::Pixel pixel : screen.row(y)) hash = (hash ^ pixel) * 1'099'511'628'211u;
    }
    return hash;
}

void writeFrame(std::ostream& trace, GameDriver& game, int frame) {
    // `std::hex` sticks to the stream; without `std::dec` the next frame's number would come out
    // in hexadecimal.
    trace << frame << ' ' << game.screen() << ' ' << std::hex << digest(game.machine.screen()) << std::dec
          << '\n';
}

}  // namespace

Campaign playCampaign(GameDriver& game, std::ostream& table, std::ostream* trace) {
    writeRow(table, "day", "result", "frames", "kills", "level", "gun", "hat", "coins", "boxes", "claims");
    Campaign campaign;
    Bot bot(game);
    const auto playWhile = [&](auto condition) {
        const int start = campaign.frames;
        for (; campaign.frames < MOST_FRAMES && condition(); ++campaign.frames) {
            bot.play();
            // The count goes up after this line, so the trace numbers its frames from 0.
            if (trace) writeFrame(*trace, game, campaign.frames);
        }
        return campaign.frames - start;
    };
    const auto isFinished = [&] {
        // Remembers the label once seen, since it need not be there later. This works only because
        // `playWhile` asks again before each frame outside battle.
        campaign.sawEnding = campaign.sawEnding || game.shows("SkipLabel_mc");
        return campaign.sawEnding && !hasQuestsLeft(game.record());
    };

    for (;;) {
        playWhile([&] { return game.screen() != "battle" && !isFinished(); });
        if (game.screen() != "battle" || campaign.frames == MOST_FRAMES) return campaign;

        const GameState& battle = *GameState::getInstance();
        const int frames = playWhile([&] { return !battle.victoryGo; });
        // `victoryGo` marks the end of a battle, won or lost. If the frames run out first it is
        // still false: the attempt is noted as lost, and the check above returns on the next
        // round.
        const bool isWon = battle.victoryGo && !battle.isFail;
        campaign.attempts.push_back(
            {battle.curDay, isWon, frames, battle.zombikills, battle.zombiLeft, game.record()});
        writeAttempt(table, campaign.attempts.back());
        // Asks the game for its screen and no longer touches `battle`, which may go away with that
        // screen.
        playWhile([&] { return game.screen() == "battle"; });
    }
}
