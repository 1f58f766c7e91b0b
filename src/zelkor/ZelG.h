#pragma once

#include <string>

#include "zelkor/ZelBasic.h"
#include "zelkor/debug/ZelCommand.h"
#include "zelkor/debug/ZelLogKind.h"
#include "zelkor/debug/ZelMemory.h"

namespace platform {
class Stage;
}
class ZelDebugger;
class ZelKeyboard;
class Zelkor;
class ZelMouse;
class ZelPluginManager;
class ZelSoundManager;
class ZelState;

/// What every part of the framework and the game reaches without being handed it. The root fills it when it
/// reaches the stage, and it stays filled as long as the root lives.
class ZelG {
public:
    static constexpr std::string_view LIB_NAME = "Zelkor Alpha";
    static constexpr int LIB_MAJOR_VERSION = 0, LIB_MINOR_VERSION = 3, LIB_MAINTENANCE = 5;

    ZelG() = delete;

    static inline platform::Stage* stage = nullptr;
    static inline int width = 0, height = 0, widthHalf = 0, heightHalf = 0;

    static inline double timeScale = 1;  ///< Scales the frame's time and every animation.
    static inline double elapsed = 0;    ///< Seconds that this frame counts.
    static inline double maxElapsed = 0;
    static inline bool fixedElapsed = false;  ///< Whether every frame counts `maxElapsed`.

    static ZelCameraList cameras;
    static std::shared_ptr<ZelCamera> camera;  ///< The one added last, until it is removed.
    static std::unique_ptr<ZelPluginManager> plugins;
    static std::unique_ptr<ZelMouse> mouse;
    static std::unique_ptr<ZelKeyboard> keys;
    static std::unique_ptr<ZelSoundManager> sounds;
    static std::shared_ptr<ZelDebugger> debugger;

    static inline bool debugDraw = false;  ///< Whether entities' outlines are drawn.
    static inline bool lockExternalLinks = false;
    static inline std::string waterMark = "Development Build";

    static void init(Zelkor& root);
    /// Lets go of all that `init` made.
    static void shutDown();
    /// Cameras keep their size.
    static void setScreenSize(int newWidth, int newHeight);
    static void resetInput();
    static void updateInput();

    static void createDefaultCamera(int cameraWidth = 0, int cameraHeight = 0);
    /// Shows it in the running state and makes it current; throws while no state runs.
    static std::shared_ptr<ZelCamera> addCamera(std::shared_ptr<ZelCamera> added);
    static std::shared_ptr<ZelCamera> removeCamera(ZelCamera& removed, bool splice = false);
    /// The one in that slot, or null; −1 gives the current one.
    static std::shared_ptr<ZelCamera> getCamera(int index = -1);

    static std::shared_ptr<ZelState> switchState(std::shared_ptr<ZelState> next);
    /// In the browser, unless `lockExternalLinks`.
    static void openUrl(const std::string& url, const std::string& target = "_blank");

    /// Whether the developer tools work; they do until it is switched off.
    static bool debugMode() { return _debugMode; }
    static void setDebugMode(bool on);
    static bool useSystemCursor();
    static void setUseSystemCursor(bool on);
    static double frameRate();
    static void setFrameRate(double framesPerSecond);
    /// Both are null while there is none.
    static ZelState* state();
    static Zelkor* zelkor() { return _zelkor; }

    /// Entities of the last frame: updated, visited for drawing, and drawn.
    static int numOfActive() { return ZelBasic::NUM_OF_ACTIVE; }
    static int numOfVisible() { return ZelBasic::NUM_OF_VISIBLE; }
    static int numOnScreen() { return ZelBasic::NUM_ON_SCREEN; }

    /// A line in the developer console, shown or not.
    static void log(const ZelValue& value, ZelLogKind kind = {});
    /// Commands for the console; see `ZelConsole`. One that calls an object must go before the object does.
    static void registerCommand(const std::string& name, ZelListener function, std::string description = {});
    static void registerCommandWithArgs(const std::string& name, ZelListener function, ZelTypes types,
                                        std::string description = {});
    static void unregisterCommand(const std::string& name);
    static void unregisterCommand(const ZelListener& function);
    /// Values for the monitor; see `ZelMonitor`.
    static void watchValue(std::string_view name, const ZelValue& value);
    static void unwatchValue(std::string_view name);
    static void beginWatch();
    static void endWatch();
    /// The console's "-gc" lists the object for as long as it is in memory.
    template <class T>
    static void track(const std::shared_ptr<T>& object, std::string label = "?") {
        ZelMemory::track(object, std::move(label));
    }

private:
    static inline Zelkor* _zelkor = nullptr;
    static inline bool _debugMode = true;
};
