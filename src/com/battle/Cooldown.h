#pragma once

/// The wait between two uses of something: it is ready again on the tick after `frames` of them.
class Cooldown {
public:
    explicit constexpr Cooldown(int frames, bool isReady = true) : _frames(frames), _isReady(isReady) {}

    bool isReady() const { return _isReady; }
    /// Answers whether it was ready, and then starts the wait.
    bool use() {
        if (!_isReady) return false;
        restart();
        return true;
    }
    void restart() {
        _isReady = false;
        _count = 0;
    }
    void finish() { _isReady = true; }
    void tick() {
        if (!_isReady) _isReady = ++_count > _frames;
    }

private:
    int _frames;
    bool _isReady;
    int _count = 0;
};
