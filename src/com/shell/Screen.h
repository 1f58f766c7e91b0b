#pragma once

#include "zelkor/ZelButton.h"
#include "zelkor/ZelState.h"

inline constexpr int SCREEN_WIDTH = 720;
inline constexpr int SCREEN_HEIGHT = 480;
inline constexpr ZelPoint SCREEN_CENTER{SCREEN_WIDTH / 2.0, SCREEN_HEIGHT / 2.0};

/// A state that is seen through one camera of its own, which fills the screen.
class Screen : public ZelState {
public:
    /// Adds the camera; build the rest after it, so that buttons take this camera and not the last screen's.
    void create() override;
    void destroy() override;
    /// Puts into the record what the screen keeps apart from it until it is left, as its own way out would.
    virtual void keepProgress() {}
    /// Where pop-ups go, each over those already there: the root, unless the screen keeps a layer for them.
    virtual ZelEntity& overlays() { return *defGroup; }
};

/// The running screen's `overlays`, or the running state's root.
ZelEntity& screenOverlays();

/// A button as the game has them: it leaves the system's pointer as it is.
class GameButton : public ZelButton {
public:
    GameButton(std::string_view cacheKey, double atX, double atY) : ZelButton(cacheKey, atX, atY) {
        useSystemCursor = false;
    }
};
