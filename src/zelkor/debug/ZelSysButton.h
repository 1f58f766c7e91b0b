#pragma once

#include <functional>

#include "platform/display/BitmapView.h"
#include "platform/display/DisplayContainer.h"

/// An icon button of the developer overlay. Its kind names a row of assets/debug/buttons.xml; any other kind
/// shows a white square.
class ZelSysButton : public platform::DisplayContainer {
public:
    using Handler = std::function<void(ZelSysButton&)>;

    static constexpr int SIZE = 12;
    static constexpr std::string_view CLOSE = "Close", CONSOLE = "Console", PERFOMANCE = "Perfomance",
                                      MONITOR = "Monitor", SOUND_ON = "SoundOn", SOUND_OFF = "SoundOff",
                                      MUSIC_ON = "MusicOn", MUSIC_OFF = "MusicOff",
                                      DEBUGDRAW_ON = "DebugdrawOn", DEBUGDRAW_OFF = "DebugdrawOff";
    static constexpr std::string_view MOVE_UP = "MoveUp", MOVE_UP_RIGHT = "MoveUpRight",
                                      MOVE_RIGHT = "MoveRight", MOVE_DOWN_RIGHT = "MoveDownRight",
                                      MOVE_DOWN = "MoveDown", MOVE_DOWN_LEFT = "MoveDownLeft",
                                      MOVE_LEFT = "MoveLeft", MOVE_UP_LEFT = "MoveUpLeft";
    static constexpr std::string_view ADD = "Add", DEL = "Del", CLEAR = "Clear", EXIT = "Exit",
                                      CURSOR = "Cursor", OPTIONS = "Options", PAUSE = "Pause", PLAY = "Play",
                                      PRINT = "Print", SAVE = "Save", LOAD = "Load", WARNING = "Warning",
                                      ZEL = "Zel", BUG = "Bug";

    explicit ZelSysButton(std::string_view kind = CLOSE);

    /// It may destroy the button.
    Handler onClick;

    /// Leaves its parent, frees its pictures and stops listening.
    void destroy();

    const std::string& kind() const { return _kind; }
    void setKind(std::string_view kind);
    /// Cuts the icon from the sheet even when the kind stays the same.
    void rebuildButton(std::string_view kind);

private:
    void addHandlers();
    void updateVisual(bool isOver);

    std::string _kind;
    std::shared_ptr<platform::Bitmap> _normal = std::make_shared<platform::Bitmap>(SIZE, SIZE);
    std::shared_ptr<platform::Bitmap> _hover = std::make_shared<platform::Bitmap>(SIZE, SIZE);
    std::shared_ptr<platform::BitmapView> _view = spawnChild<platform::BitmapView>(_normal);
    std::vector<platform::Subscription> _handlers;
};
