#pragma once

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "zelkor/debug/ZelSysButton.h"

/// A tool window of the developer overlay, which the pointer drags by any point. It is a child of its parent
/// only while it is shown, so a `shared_ptr` must own it. A subclass adds its fields in its constructor.
class ZelWindow : public platform::DisplayContainer {
public:
    static constexpr const char* FONT_NAME = "system";
    static constexpr int FONT_SIZE = 8;
    static constexpr platform::Argb GRAY = 0x5E5F5F, WHITE = 0xFFFFFF;
    static constexpr int BAR_HEIGHT = 14;
    /// From one button of a bar to the next.
    static constexpr int BUTTON_PITCH = 14;

    /// It starts hidden.
    ZelWindow(platform::DisplayContainer& parent, int atX, int atY, int width, int height);

    virtual void show();
    /// Also ends a drag.
    virtual void hide();
    void toggle() { visible ? hide() : show(); }
    void setTitle(std::string_view title) { _title->setText(title); }

    int width() const { return _width; }
    int height() const { return _height; }

    /// The overlay's pixel font in that colour.
    static platform::TextFormat textFormat(platform::Argb color);
    /// One empty line, not yet added to anything.
    static std::shared_ptr<platform::TextField> makeLabel(int atX, int atY,
                                                          const platform::TextFormat& format,
                                                          int labelWidth = 100);
    /// The two halves of a title bar: its white text, not yet added, and its background.
    static std::shared_ptr<platform::TextField> makeTitle(std::string_view title, int titleWidth);
    static void drawBar(platform::Shape& background, int barWidth);

protected:
    /// Paints the background for the present size.
    virtual void draw();
    virtual void onClose(ZelSysButton&) { hide(); }
    /// Makes a label and adds it.
    std::shared_ptr<platform::TextField> addLabel(int atX, int atY, platform::Argb color, int labelWidth);

    int _width;
    int _height;

private:
    void mouseDownHandler(const platform::PointerEvent& press);
    void endDrag();

    platform::DisplayContainer& _home;
    std::shared_ptr<platform::Shape> _background = spawnChild<platform::Shape>();
    std::shared_ptr<platform::TextField> _title = makeTitle("Noname", 100);
    std::shared_ptr<ZelSysButton> _closeButton = std::make_shared<ZelSysButton>(ZelSysButton::CLOSE);
    platform::Subscription _press, _move, _release;
};
