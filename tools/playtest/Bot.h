#pragma once

#include "playtest/Tactician.h"

/// Plays the game from wherever it stands, through the pointer alone.
class Bot {
public:
    explicit Bot(GameDriver& game) : _game(game) {}

    void play(int frames = 1);

private:
    /// Never empty.
    Gesture nextGesture();
    Gesture campGesture();
    Gesture battleGesture(const GameState& battle);
    /// A click on that button once it has faded in, and until then a frame of waiting.
    Gesture clickWhenShown(std::string_view key) const;

    GameDriver& _game;
    Gesture _gesture;  ///< What is left of the one under way.
    std::weak_ptr<ZelState> _screen;
    Tactician _tactician;
};
