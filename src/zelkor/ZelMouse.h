#pragma once

#include <map>

#include "zelkor/ZelMouseButton.h"
#include "zelkor/ZelPoint.h"

class ZelActor;
class ZelCamera;

/// The pointer as of this frame. Its own `x` and `y` are its place in the current camera's world.
class ZelMouse : public ZelPoint {
public:
    virtual ~ZelMouse() = default;

    int wheelDelta = 0;            ///< Of the last turn; above 0 is up.
    int screenX = 0, screenY = 0;  ///< On the current camera's view.
    std::shared_ptr<ZelActor> cursor;
    std::string defCursorAnim;
    ZelMouseButton leftButton{ZelMouseButton::LEFT_BUTTON};
    ZelMouseButton middleButton{ZelMouseButton::MIDDLE_BUTTON};
    ZelMouseButton rightButton{ZelMouseButton::RIGHT_BUTTON};
    std::shared_ptr<platform::ContextMenu> contextMenu = std::make_shared<platform::ContextMenu>();

    /// Enables the left button only.
    void init(platform::Stage& stage);
    void update(int stageX, int stageY);
    /// Draws the custom cursor into every camera.
    void draw();
    void reset();

    /// These five are the left button's.
    bool isDown() const { return leftButton.isDown(); }
    bool isPressed() const { return leftButton.isPressed(); }
    bool isReleased() const { return leftButton.isReleased(); }
    std::shared_ptr<platform::DisplayObject> target() const { return leftButton.target.lock(); }
    std::shared_ptr<platform::DisplayObject> currentTarget() const { return leftButton.currentTarget.lock(); }
    /// A turn shows for two frames.
    bool isWheelDown() const { return _currentWheel < 0; }
    bool isWheelUp() const { return _currentWheel > 0; }

    /// A null camera is the current one.
    ZelPoint getScreenPosition(const ZelCamera* camera = nullptr) const;
    ZelPoint getWorldPosition(const ZelCamera* camera = nullptr) const;

    /// Gives the custom cursor a cached animation; the first is its default look.
    void makeCursor(std::string_view animKey, int offsetX = 0, int offsetY = 0);
    void show();
    void hide();
    /// Without a key, back to the default look.
    void changeCursor(std::string_view animKey = {});

    void hideDefaultContextMenu() { contextMenu->showsBuiltInItems = false; }
    /// Items with the same caption all run the handler of the first.
    void addMenuItem(std::string caption, std::function<void()> handler, bool enabled = true);
    /// The first with that caption.
    void removeMenuItem(std::string caption);
    /// All with that caption.
    void enableMenuItem(std::string_view caption, bool enabled);
    void clearContextMenu();

protected:
    virtual void updateCursor();
    virtual void updateButtons();
    virtual void updateWheel();
    virtual void onMouseWheel(int delta);

private:
    void bindMenuItems(const std::string& caption);

    std::multimap<std::string, std::function<void()>> _menuHandlers;  ///< By caption, the oldest first.
    platform::Subscription _wheel;
    ZelPoint _cursorOffset;
    ZelPoint _globalScreenPos;
    int _currentWheel = 0;
    int _lastWheel = 0;
};
