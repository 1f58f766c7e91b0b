/*
 * Builds, shows, hides and drags a titled window. show puts it under its parent and listens for
 * presses; a left press then subscribes to the stage's pointer moves and releases, and endDrag
 * cancels those two. The static helpers for labels and bars work without a window.
 */
#include "zelkor/debug/ZelWindow.h"

#include "platform/display/Stage.h"
#include "zelkor/ZelG.h"
#include "zelkor/debug/ZelSystemFont.h"

using platform::PointerButton;
using platform::PointerEvent;
using platform::TextField;

namespace {

constexpr platform::Argb BODY_COLOR = 0xB3000000;
constexpr platform::Argb BAR_COLOR = 0xE6000000;
constexpr int LABEL_HEIGHT = 16;

}  // namespace

ZelWindow::ZelWindow(platform::DisplayContainer& parent, int atX, int atY, int width, int height)
    : _width(width), _height(height), _home(parent) {
    x = atX;
    y = atY;
    visible = false;
    addChild(_title);
    addChild(_closeButton);
    // Closing goes through the virtual onClose, so a subclass can replace the plain hide.
    _closeButton->onClick = [this](ZelSysButton& button) { onClose(button); };
    // No subclass's draw can be reached during this constructor, so a subclass that paints more
    // must draw again in its own.
    ZelWindow::draw();
}

void ZelWindow::show() {
    if (parent() == &_home) return;
    _home.addChild(shared_from_this());
    _press = pointerDown.subscribe([this](const PointerEvent& press) { mouseDownHandler(press); });
    visible = true;
}

void ZelWindow::hide() {
    if (parent() != &_home) return;
    _press.cancel();
    // The drag listens on the stage, so leaving the parent would not end it; a hidden window would
    // go on following the pointer.
    endDrag();
    visible = false;
    ZelG::stage->focus.reset();
    removeFromParent();
}

platform::TextFormat ZelWindow::textFormat(platform::Argb color) {
    static const auto font = std::make_shared<const ZelSystemFont>();
    platform::registerFont(FONT_NAME, font);
    return {.font = FONT_NAME, .size = FONT_SIZE, .color = color};
}

std::shared_ptr<TextField> ZelWindow::makeLabel(int atX, int atY, const platform::TextFormat& format,
                                                int labelWidth) {
    auto label = std::make_shared<TextField>(format);
    label->x = atX;
    label->y = atY;
    label->setSize(labelWidth, LABEL_HEIGHT);
    return label;
}

std::shared_ptr<TextField> ZelWindow::addLabel(int atX, int atY, platform::Argb color, int labelWidth) {
    auto label = makeLabel(atX, atY, textFormat(color), labelWidth);
    addChild(label);
    return label;
}

std::shared_ptr<TextField> ZelWindow::makeTitle(std::string_view title, int titleWidth) {
    auto label = makeLabel(2, -2, textFormat(WHITE));
    label->setSize(titleWidth, BAR_HEIGHT);
    label->setText(title);
    return label;
}

void ZelWindow::drawBar(platform::Shape& background, int barWidth) {
    background.drawRect(platform::PixelRect{0, 0, barWidth, BAR_HEIGHT}.toRect(), {.fill = BAR_COLOR});
}

void ZelWindow::draw() {
    _background->clear();
    _background->drawRect(platform::PixelRect{0, 0, _width, _height}.toRect(), {.fill = BODY_COLOR});
    drawBar(*_background, _width);
    // At a width of 448 the button spans 434 to 446, and its 12 pixels of height leave one above
    // and one below in the bar.
    _closeButton->x = _width - BUTTON_PITCH;
    _closeButton->y = 1;
}

void ZelWindow::mouseDownHandler(const PointerEvent& press) {
    // _move doubles as the mark of a running drag, so a second press does not restart it.
    if (_move || press.button != PointerButton::LEFT) return;
    _home.addChild(shared_from_this());

    // The point of grip stays fixed: pressed at 130 with x at 100, the offset is 30, and a move to
    // 150 puts x at 120.
    const platform::Point offset{press.position.x - x, press.position.y - y};
    _move = ZelG::stage->pointerMove.subscribe([this, offset](const PointerEvent& move) {
        x = move.position.x - offset.x;
        y = move.position.y - offset.y;
    });
    // Anywhere on the stage, since a window may shrink away from under the pointer.
    _release = ZelG::stage->pointerUp.subscribe([this](const PointerEvent& release) {
        if (release.button == PointerButton::LEFT) endDrag();
    });
}

void ZelWindow::endDrag() {
    _move.cancel();
    _release.cancel();
}
