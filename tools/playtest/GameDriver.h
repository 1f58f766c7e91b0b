#pragma once

#include <optional>
#include <vector>

#include "com/shell/Main.h"
#include "platform/headless/HeadlessPlatform.h"
#include "zelkor/ZelDrawable.h"

/// A visible actor, button or label.
struct SceneItem {
    std::string key;   ///< Its animation's key in the cache; empty for a label.
    std::string text;  ///< A label's.
    int frame = 0;
    ZelRect box;  ///< On the screen.
    double alpha = 1;

    ZelPoint center() const { return {box.x + box.width / 2, box.y + box.height / 2}; }
};

/// The pointer during one frame.
struct PointerPose {
    ZelPoint place;
    bool isDown = false;
};

/// The pointer over some frames.
using Gesture = std::vector<PointerPose>;

inline Gesture clickAt(ZelPoint place) {
    return {{place}, {place, true}, {place}};
}

struct GameOptions {
    std::uint32_t seed = 1;
    std::filesystem::path saveFolder{};    ///< A fresh temporary one when it is empty.
    std::optional<ProgressRecord> save{};  ///< Written into that folder before the game starts.
    bool hasPortal = true;                 ///< Whether the portal's client arrives.
    bool isBranded = false;
    std::string moduleAddress{};  ///< Whence the game came; the headless platform's own when it is empty.
};

/// The whole game on the headless platform, started through the preloader and standing before the main menu's
/// first frame. Tools and tests look at it and play it through the pointer.
class GameDriver {
public:
    explicit GameDriver(const GameOptions& options = {});

    platform::HeadlessPlatform machine;

    static Main& record() { return *Main::getInstance(); }
    /// "menu", "camp" or "battle".
    std::string_view screen() const;
    /// In drawing order.
    std::vector<SceneItem> scene() const;
    /// The items of the scene that show that cached animation.
    std::vector<SceneItem> findAll(std::string_view key) const;
    bool shows(std::string_view key) const { return !findAll(key).empty(); }
    /// The first of them; throws when there is none.
    SceneItem find(std::string_view key) const;
    /// The effects and tracks started, and the achievements reported, since the last call.
    std::vector<std::string> takeSounds();
    std::vector<std::string> takeAchievements();

    void run(int frames = 1) { machine.runFrames(frames); }
    /// Runs frames until the condition holds, and answers how many; throws after `limit` of them.
    int runUntil(const std::function<bool()>& condition, int limit = 10'000);
    /// Presses or releases the button, unless it is so already.
    void setButton(bool isDown);
    /// Runs a frame for each pose.
    void perform(const Gesture& gesture);
    void click(ZelPoint place) { perform(clickAt(place)); }
    void click(std::string_view key) { click(find(key).center()); }
    /// Each presses Start, on the menu or in the camp, and stops in the frame of the switch.
    void enterCamp();
    void enterBattle();

private:
    bool _isButtonDown = false;
};
