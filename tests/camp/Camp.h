#pragma once

#include <gmock/gmock.h>

#include "playtest/CampHand.h"

using Words = std::vector<std::string>;

/// The game with that save, in the camp once the curtain has gone.
struct Camp : GameDriver, CampHand {
    explicit Camp(const ProgressRecord& save = {})
        : GameDriver({.save = save}), CampHand(static_cast<GameDriver&>(*this)) {
        enterCamp();
        run(25);
        takeSounds();
    }

    /// A label's text, or a clip's key with its frame unless that is the first.
    static Words describe(const std::vector<SceneItem>& items) {
        Words words;
        for (const SceneItem& item : items)
            words.push_back(item.key + item.text + (item.frame > 1 ? "@" + std::to_string(item.frame) : ""));
        return words;
    }

    /// With the pointer out of the way.
    Words row(Tab tab, int number) {
        open(tab);
        machine.movePointer(0, 0);
        run();
        return describe(reveal(tab, number));
    }

    /// The hero's level, health and armour follow the points and the coins.
    Words counters() const {
        std::vector<SceneItem> labels = findAll("");
        labels.resize(5);
        return describe(labels);
    }

    static ProgressRecord saved() {
        ProgressRecord stored;
        stored.fromList(Cookie(Main::STORE_NAME).get(Main::SAVE_KEY));
        return stored;
    }
};

/// A new player's record after a change.
inline ProgressRecord saveWith(const std::function<void(ProgressRecord&)>& change) {
    ProgressRecord save;
    change(save);
    return save;
}
