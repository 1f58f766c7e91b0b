#pragma once

#include "zelkor/ZelAnimation.h"
#include "zelkor/ZelStorage.h"

/// A set of named animations, of which one frame is shown. Actors, buttons and masks mix it in.
class ZelAnimated {
public:
    /// Under the animation's name unless a key is given.
    void addAnimation(std::shared_ptr<const ZelAnimation> animation, std::string_view key = {},
                      bool switchTo = true);
    /// Throws when the cache lacks it.
    void addAnimationFromCache(std::string_view cacheKey, std::string_view key = {}, bool switchTo = true);
    /// Shows its first frame, unless it is current already; throws for a key that the set lacks.
    void switchAnimation(std::string_view key);
    /// The current animation stays shown through both.
    void removeAnimation(std::string_view key) { _animations.remove(key); }
    void clearAnimations() { _animations.clear(); }

    /// Its key in the set.
    const std::string& currentAnimation() const { return _curAnimName; }
    /// Null while there is none.
    const ZelAnimation* animation() const { return _curAnim.get(); }
    /// From 1; 0 while there is no animation.
    int shownFrame() const { return _prevFrame + 1; }

protected:
    ~ZelAnimated() = default;

    /// Shows the frame of that number, held within the animation.
    virtual void switchFrame(double frame);
    /// Takes over a frame of the current animation, by its index from 0.
    virtual void calcFrame(int index) = 0;
    /// Runs when another animation has become current and shows its first frame.
    virtual void resetHelpers() = 0;
    virtual std::string missingAnimationMessage(const std::string& key) const = 0;
    void dropAnimations();

private:
    ZelStorage<std::shared_ptr<const ZelAnimation>> _animations;
    std::shared_ptr<const ZelAnimation> _curAnim;
    std::string _curAnimName;
    int _prevFrame = -1;
};
