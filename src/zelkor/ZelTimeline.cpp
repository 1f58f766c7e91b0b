/*
 * Advances `currentFrame` by a step that may be fractional, shows it through `switchFrame`, and
 * wraps or stops at the animation's end.
 */
#include "zelkor/ZelTimeline.h"

#include "zelkor/ZelG.h"
#include "zelkor/ZelMath.h"

void ZelTimeline::stopAtFrame(double frame) {
    jumpTo(frame);
    stop();
}

void ZelTimeline::playFromFrame(double frame) {
    jumpTo(frame);
    play();
}

void ZelTimeline::playRandomFrame() {
    playFromFrame(ZelMath::randomRangeInt(1, totalFrames));
}

void ZelTimeline::resetHelpers() {
    currentFrame = 1;
    totalFrames = animation()->totalFrames;
}

void ZelTimeline::updateAnimation() {
    if (!_playing || !animation()) return;

    const double first = reverse ? totalFrames : 1;
    const double last = reverse ? 1 : totalFrames;
    const auto hasReachedEnd = [&](double frame) { return reverse ? frame <= last : frame >= last; };

    // Wraps before the step: with 4 frames at speed 1, frame 4 goes back to 1 and is moved on to 2
    // before anything is shown.
    if (hasReachedEnd(currentFrame)) currentFrame = first;
    moveBy(reverse ? -stepLength() : stepLength());
    // The floor decides: of 4 frames, 3.9 is not yet the end, while in reverse 1.5 already is.
    if (!hasReachedEnd(ZelMath::floor(currentFrame))) return;
    currentFrame = last;
    animComplete();
}

void ZelTimeline::animComplete() {
    if (!repeat) stop();
}

double ZelTimeline::stepLength() const {
    return animationSpeed * ZelG::timeScale;
}

void ZelTimeline::moveBy(double frames) {
    currentFrame += frames;
    switchFrame(currentFrame);
}

void ZelTimeline::jumpTo(double frame) {
    currentFrame = frame > 0 ? std::min<double>(frame, totalFrames) : 1;
    switchFrame(currentFrame);
}
