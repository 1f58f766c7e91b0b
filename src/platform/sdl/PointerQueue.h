#pragma once

#include <deque>

#include "platform/display/Stage.h"

namespace platform {

/// Hands the pointer's doings to the stage at a pace at which a game that looks once a frame misses none:
/// each press and each release gets a frame of its own, with the pointer where it happened.
class PointerQueue {
public:
    enum class Action { MOVE, PRESS, RELEASE };

    void push(Action action, Point position, PointerButton button = PointerButton::LEFT);
    /// Call it before each frame.
    void deliver(Stage& stage);

private:
    struct Entry {
        Action action;
        Point position;
        PointerButton button;
    };

    std::deque<Entry> _entries;
};

}  // namespace platform
