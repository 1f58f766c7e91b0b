#pragma once

#include "zelkor/ZelAnimated.h"

/// Steps through the current animation. Actors and masks mix it in.
///
/// Frame numbers start at 1, and a loop of N frames plays 2 to N. Switching the animation neither starts nor
/// stops it.
class ZelTimeline : public ZelAnimated {
public:
    double currentFrame = 1;
    int totalFrames = 0;
    bool reverse = false;
    bool repeat = true;
    double animationSpeed = 1;  ///< Frames an update, before the time scale.

    void play() { _playing = true; }
    void stop() { _playing = false; }
    bool isPlaying() const { return _playing; }
    bool isOnLastFrame() const { return currentFrame == totalFrames; }

    /// Both hold the frame within the animation.
    void stopAtFrame(double frame);
    void playFromFrame(double frame);
    void playRandomFrame();
    /// By one frame, or by the speed. `currentFrame` may leave the animation; the frame shown does not.
    void nextFrame(bool useSpeed = false) { moveBy(useSpeed ? stepLength() : 1); }
    void prevFrame(bool useSpeed = false) { moveBy(useSpeed ? -stepLength() : -1); }

protected:
    ~ZelTimeline() = default;

    void resetHelpers() override;
    virtual void updateAnimation();
    /// Runs in each update that reaches the animation's end.
    virtual void animComplete();

private:
    double stepLength() const;
    void moveBy(double frames);
    void jumpTo(double frame);

    bool _playing = false;
};
