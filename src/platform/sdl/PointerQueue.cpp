#include "platform/sdl/PointerQueue.h"

namespace platform {

void PointerQueue::push(Action action, Point position, PointerButton button) {
    if (!_entries.empty() && _entries.back().action == Action::MOVE) _entries.pop_back();
    _entries.push_back({action, position, button});
}

// A move stands only last in the queue, so one entry a frame leaves nothing but edges waiting.
void PointerQueue::deliver(Stage& stage) {
    if (_entries.empty()) return;
    const Entry entry = _entries.front();
    _entries.pop_front();

    stage.movePointer(entry.position);
    if (entry.action == Action::PRESS) stage.pressButton(entry.button);
    if (entry.action == Action::RELEASE) stage.releaseButton(entry.button);
}

}  // namespace platform
