#pragma once

#include <optional>

#include "platform/Alert.h"
#include "platform/display/Overlay.h"
#include "platform/display/Shape.h"

namespace platform {

/// An open alert: a panel in the middle of the screen, over a shade that covers the rest, with its buttons in
/// a row under the message. It keeps inside the screen with its title and buttons whole, whatever its text: a
/// message too long for it loses the middles of its paths, and then its end.
class AlertView : public Overlay {
public:
    AlertView(const Alert& alert, Alert::Answer onAnswer, const Rect& screen);

    /// The index of the button at that point of the screen, or none.
    std::optional<int> buttonAt(Point pointer) const;

    /// Lights the button under the pointer.
    PixelRect movePointer(Point pointer) override;
    void pressButton(PointerButton button, Point pointer) override;
    /// The release of the left button on the button that it pressed closes the alert with that answer.
    void releaseButton(PointerButton button, Point pointer) override;
    CursorShape cursorAt(Point pointer) const override;

private:
    struct Button {
        Rect area;  ///< In the panel's coordinates.
        std::shared_ptr<Shape> face;
    };

    void addTitle(const std::string& title, double width);
    void addButtons(const std::vector<std::string>& captions, double width, double top);
    /// Gives the pixels of the stage that it changed.
    PixelRect drawButton(std::size_t index, bool isLit);

    Alert::Answer _onAnswer;
    std::shared_ptr<DisplayContainer> _panel;
    std::vector<Button> _buttons;
    std::optional<int> _lit;
    std::optional<int> _pressed;
};

}  // namespace platform
