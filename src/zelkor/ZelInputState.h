#pragma once

/// One button or key. Events arrive between frames, and each edge shows for exactly one frame.
class ZelInputState {
public:
    void press() { _current = isDown() ? HELD : PRESSED; }
    void release() { _current = isDown() ? RELEASED : UP; }
    /// Ends a press without a release: no frame shows either edge.
    void cancel() { _current = UP; }

    /// Once at the start of each frame.
    void age() {
        if (_current == _last && _current == RELEASED) _current = UP;
        if (_current == _last && _current == PRESSED) _current = HELD;
        _last = _current;
    }

    bool isPressed() const { return _current == PRESSED; }
    bool isDown() const { return _current > UP; }
    bool isReleased() const { return _current == RELEASED; }

private:
    enum Value { RELEASED = -1, UP = 0, HELD = 1, PRESSED = 2 };

    Value _current = UP;
    Value _last = UP;
};
