/*
 * Keeps animations by key and calls calcFrame only when the frame index changes. A switch replaces
 * the current animation, shows its first frame and then runs resetHelpers.
 */
#include "zelkor/ZelAnimated.h"

#include <stdexcept>

#include "zelkor/ZelMath.h"

void ZelAnimated::addAnimation(std::shared_ptr<const ZelAnimation> animation, std::string_view key,
                               bool switchTo) {
    if (key.empty()) key = animation->name;
    _animations.set(key, std::move(animation));
    if (switchTo) switchAnimation(key);
}

void ZelAnimated::addAnimationFromCache(std::string_view cacheKey, std::string_view key, bool switchTo) {
    addAnimation(ZelAnimation::fromCache(cacheKey), key, switchTo);
}

void ZelAnimated::switchAnimation(std::string_view key) {
    if (_curAnim && key == _curAnimName) return;
    auto next = _animations.get(key);
    // Throws before anything has changed, so the old animation stays current.
    if (!next) throw std::invalid_argument(missingAnimationMessage(std::string(key)));

    _curAnim = std::move(next);
    _curAnimName = key;
    // Matches no index, so the first frame is taken over even if the old animation stood on its
    // first too.
    _prevFrame = -1;
    ZelAnimated::switchFrame(1);
    resetHelpers();
}

void ZelAnimated::switchFrame(double frame) {
    if (!_curAnim || _curAnim->frames.empty()) return;
    // With 5 frames, frame 9 gives index 4, and frame 0 gives index 0.
    const int index = std::clamp(toInt(frame - 1), 0, static_cast<int>(_curAnim->frames.size()) - 1);
    if (index == _prevFrame) return;
    _prevFrame = index;
    calcFrame(index);
}

void ZelAnimated::dropAnimations() {
    _animations.clear();
    _curAnim.reset();
    _curAnimName.clear();
    _prevFrame = -1;
}
