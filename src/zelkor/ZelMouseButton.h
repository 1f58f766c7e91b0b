#pragma once

#include "platform/display/Stage.h"
#include "zelkor/ZelInputState.h"
#include "zelkor/signals/ZelSignal.h"

/// One button of the mouse; it reports nothing until it is enabled.
class ZelMouseButton {
public:
    static constexpr std::string_view LEFT_BUTTON = "leftButton";
    static constexpr std::string_view MIDDLE_BUTTON = "middleButton";
    static constexpr std::string_view RIGHT_BUTTON = "rightButton";

    explicit ZelMouseButton(std::string_view name) : _name(name) {}
    virtual ~ZelMouseButton() = default;

    /// The display objects that took the last press.
    std::weak_ptr<platform::DisplayObject> target, currentTarget;
    /// They come with the platform's event, between frames, and carry nothing.
    ZelSignal eventDown, eventUp;

    void init(platform::Stage& stage) { _stage = &stage; }
    bool enabled() const { return static_cast<bool>(_pressing); }
    /// After `init`; a button with an unknown name stays disabled.
    void setEnabled(bool enabled);
    void reset();
    void update();

    bool isPressed() const { return _state.isPressed(); }
    bool isDown() const { return _state.isDown(); }
    bool isReleased() const { return _state.isReleased(); }

protected:
    virtual void onMouseDown(const platform::PointerEvent& event);
    virtual void onMouseUp(const platform::PointerEvent& event);

private:
    std::string _name;
    platform::Stage* _stage = nullptr;
    platform::Subscription _pressing, _releasing;
    ZelInputState _state;
};
