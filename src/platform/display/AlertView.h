#pragma once

#include <optional>

#include "platform/Alert.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Shape.h"

namespace platform {

/// An open alert: a panel in the middle of the screen, over a shade that covers the rest, with its buttons in
/// a row under the message.
class AlertView : public DisplayContainer {
public:
    AlertView(const Alert& alert, Alert::Answer onAnswer, const Rect& screen);

    /// The index of the button at that point of the screen, or none.
    std::optional<int> buttonAt(Point pointer) const;
    void highlightButtonAt(Point pointer);
    /// Takes a press of the left button at that point.
    void press(Point pointer);
    /// Gives the button that was pressed and is now released, which answers the alert.
    std::optional<int> release(Point pointer);

    const Alert::Answer onAnswer;

private:
    struct Button {
        Rect area;  ///< In the panel's coordinates.
        std::shared_ptr<Shape> face;
    };

    void addTitle(const std::string& title, double width);
    void addButtons(const std::vector<std::string>& captions, double width, double top);
    void drawButton(std::size_t index, bool isLit);

    std::shared_ptr<DisplayContainer> _panel;
    std::vector<Button> _buttons;
    std::optional<int> _lit;
    std::optional<int> _pressed;
};

}  // namespace platform
