/*
 * Holds weak references to tracked objects and reports the ones still alive. A request subscribes
 * to the stage's frames, each of which reclaims memory; the third ends the subscription and starts
 * a timer, whose callback writes the list. All steps share one state object, built on first use.
 */
#include "zelkor/debug/ZelMemory.h"

#include <algorithm>

#include "platform/SystemInfo.h"
#include "platform/Timer.h"
#include "platform/display/Stage.h"
#include "zelkor/ZelG.h"
#include "zelkor/debug/ZelConsole.h"

namespace {

constexpr int COLLECTING_FRAMES = 3;
constexpr int REPORT_DELAY_MS = 40;

}  // namespace

struct ZelMemory::State {
    std::vector<Tracked> tracked;  ///< Oldest first.
    std::vector<std::string> highlights;
    int frameCount = 0;
    platform::Subscription frames;
    platform::Timer report{REPORT_DELAY_MS, 1, callLastGarbageCollector};
};

ZelMemory::State& ZelMemory::state() {
    static State theState;
    return theState;
}

// The highlights and the frame count may stay, since the next request overwrites both.
void ZelMemory::reset() {
    state().tracked.clear();
    state().frames.cancel();
    state().report.stop();
}

void ZelMemory::add(Tracked added) {
    // Purging here keeps dead entries from piling up between reports.
    forgetFreed();
    auto& tracked = state().tracked;
    const auto known = std::ranges::find_if(tracked, [&](const Tracked& other) {
        // Neither owner sorting before the other means that both share one control block, which
        // identifies an object whatever type its pointer had.
        return !other.object.owner_before(added.object) && !added.object.owner_before(other.object);
    });
    if (known == tracked.end()) {
        tracked.push_back(std::move(added));
    } else {
        known->label = std::move(added.label);
    }
}

void ZelMemory::forgetFreed() {
    std::erase_if(state().tracked, [](const Tracked& entry) { return entry.object.expired(); });
}

void ZelMemory::callGarbageCollector(std::vector<std::string> labels) {
    // A request made while frames are still being counted replaces the labels and starts the count
    // again.
    state().highlights = std::move(labels);
    state().frameCount = 0;
    state().frames = ZelG::stage->enterFrame.subscribe(enterFrameHandler);
}

void ZelMemory::enterFrameHandler() {
    platform::reclaimMemory();
    if (++state().frameCount < COLLECTING_FRAMES) return;
    state().frames.cancel();
    state().report.start();
}

void ZelMemory::callLastGarbageCollector() {
    // This must come before the loop, because an entry's text function uses a plain reference to
    // its object.
    forgetFreed();
    platform::reclaimMemory();

    ZelG::log("  Remaining references in the ZelMemory", ZelConsole::DATA);
    ZelG::log(ZelConsole::RULE, ZelConsole::DATA);
    int highlighted = 0;
    for (const Tracked& entry : state().tracked) {
        const std::string text = entry.text();
        const bool isWanted = std::ranges::any_of(state().highlights, [&](const std::string& word) {
            // Matching is by substring and case-sensitive: "enemy" finds the label "enemy 3" but
            // not "Enemy". Without labels nothing is highlighted.
            return text.find(word) != text.npos || entry.label.find(word) != text.npos;
        });
        highlighted += isWanted;
        ZelG::log("  " + text + " - " + entry.label, isWanted ? ZelConsole::RESULT : ZelConsole::DATA);
    }
    if (highlighted > 0) {
        ZelG::log("", ZelConsole::DATA);
        ZelG::log("  Num of highlighting lines: " + std::to_string(highlighted), ZelConsole::RESULT);
    }
    if (state().tracked.empty()) ZelG::log("  ZelMemory is empty.", ZelConsole::DATA);
    ZelG::log("", ZelConsole::DATA);
}
