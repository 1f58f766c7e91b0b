#pragma once

#include "zelkor/ZelActor.h"

/// What most things in the battle gain or lose of their alpha in a frame: twenty frames for the whole way.
inline constexpr double FADE_STEP = 0.05;

inline void fadeBy(ZelDrawable& picture, double amount) {
    picture.setAlpha(picture.alpha() + amount);
}

/// Lets the current animation run to its last frame and rest there.
inline void playOnce(ZelActor& actor) {
    actor.repeat = false;
    actor.play();
}

/// How a thing leaves the battle: it lingers for some frames, and then fades.
class FadeOut {
public:
    explicit constexpr FadeOut(int lingerFrames) : _framesLeft(lingerFrames) {}

    /// One frame of it; answers whether the picture has faded in this one.
    bool step(ZelDrawable& picture) {
        if (_framesLeft > 0) {
            --_framesLeft;
            return false;
        }
        fadeBy(picture, -FADE_STEP);
        return true;
    }

private:
    int _framesLeft;
};
