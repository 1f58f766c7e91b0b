/*
 * Shows an alert over a shaded screen and answers with the button that was clicked. The
 * constructor measures before it draws: the message sets the size of the panel, the panel limits
 * the title and the captions, and the captions set the widths of the buttons. Everything on the
 * panel is laid out from the panel's own top left corner, and the panel is placed on the screen
 * last. The pointer methods share `_lit` and `_pressed`, and `movePointer` returns the area that
 * it has redrawn.
 */
#include "platform/display/AlertView.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

constexpr Argb INK = 0xFF1D1526;
constexpr Argb SHADE = 0xA81D1526;
constexpr Argb PLUM = 0xFF4A3D5C;
constexpr Argb PLUM_GLEAM = 0xFF62527D;
constexpr Argb WELL = 0xFF2A2138;
constexpr Argb MESSAGE_COLOR = 0xD9CDEE;
constexpr Argb CAPTION_COLOR = 0xFFFFFF;
constexpr Glow OUTLINE{.color = INK, .blurX = 4, .blurY = 4, .strength = 8};
constexpr double INK_WIDTH = 3;

/// A raised slab, as the game's buttons and banners are: a face, a shade along its foot and a gleam along its
/// top.
struct Slab {
    Argb face;
    Argb lit;  ///< The face under the pointer.
    Argb foot;
    Argb gleam;
};
constexpr Slab BANNER{0xFF4A9BC6, 0xFF4A9BC6, 0xFF2F749E, 0xFF77B4D5};
constexpr Slab FIRST_BUTTON{0xFF7FB93F, 0xFF92CC50, 0xFF537133, 0xFFC2DDA4};
constexpr Slab OTHER_BUTTON{0xFFEDA03A, 0xFFF7B65A, 0xFF916331, 0xFFF7D2A1};
// How much of a slab's height its foot takes. Captions are centred on the face above it, which is
// why their middles lie half of this higher.
constexpr double FOOT = 6;

constexpr double SCREEN_MARGIN = 16;
constexpr double NARROWEST_PANEL = 400;
constexpr double WIDEST_PANEL = 520;
constexpr double PANEL_RADIUS = 16;
constexpr double PADDING = 22;
constexpr double BANNER_HEIGHT = 48;
constexpr double BANNER_PADDING = 36;
constexpr int TITLE_SIZE = 26;
// Leaves room for the lower half of the banner and a gap, 24 + 14 = 38, and is the same without a
// title.
constexpr double WELL_TOP = BANNER_HEIGHT / 2 + 14;
constexpr double WELL_PADDING = 14;
constexpr int MESSAGE_SIZE = 17;
constexpr double BUTTON_HEIGHT = 48;
constexpr double BUTTON_MIN_WIDTH = 132;
constexpr double BUTTON_PADDING = 30;
constexpr double BUTTON_GAP = 20;
constexpr int CAPTION_SIZE = 24;

/// The outline of a box with rounded corners, clockwise from the top left.
std::vector<Point> roundedBox(const Rect& box, double radius) {
    constexpr int STEPS = 8;
    const std::array<Point, 4> centres{{{box.right() - radius, box.y + radius},
                                        {box.right() - radius, box.bottom() - radius},
                                        {box.x + radius, box.bottom() - radius},
                                        {box.x + radius, box.y + radius}}};
    std::vector<Point> corners;
    for (std::size_t corner = 0; corner < centres.size(); ++corner) {
        for (int step = 0; step <= STEPS; ++step) {
            // The corners start at the top right, which turns from -90 to 0 degrees; y grows
            // downwards, so this runs clockwise. The cast comes before the subtraction because an
            // unsigned 0 - 1 would wrap around. Each corner gives nine points, and the straight
            // sides arise between one corner's last point and the next one's first.
            const double angle =
                (static_cast<double>(corner) - 1 + step / double{STEPS}) * std::numbers::pi / 2;
            corners.push_back(
                {centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
        }
    }
    return corners;
}

// The layers go from back to front: the foot over the full height, the shorter face that leaves a
// strip of it showing, the gleam, and the ink last, over the edges of them all.
void drawSlab(Shape& shape, const Rect& box, const Slab& slab, bool isLit) {
    const double radius = std::min(12.0, box.height / 3);
    const auto outline = roundedBox(box, radius);
    shape.drawPolygon(outline, {.fill = slab.foot});
    shape.drawPolygon(roundedBox({box.x, box.y, box.width, box.height - FOOT}, radius),
                      {.fill = isLit ? slab.lit : slab.face});
    const std::array<Point, 2> gleam{{{box.x + radius, box.y + 6}, {box.right() - radius, box.y + 6}}};
    shape.drawPolyline(gleam, {.line = slab.gleam, .thickness = 2});
    shape.drawPolygon(outline, {.line = INK, .thickness = INK_WIDTH});
}

const TextFormat MESSAGE_FORMAT{
    .font = {}, .size = MESSAGE_SIZE, .color = MESSAGE_COLOR, .align = TextAlign::CENTER, .leading = 2};
constexpr std::u32string_view ELLIPSIS = U"\u2026";

/// Gives the field the text where it `fits` so; otherwise as much of the start of `head` as fits with an
/// ellipsis after it and `tail` after that, or none of it when nothing fits.
void setCutText(TextField& field, std::u32string_view head, std::u32string_view tail,
                const std::function<bool()>& fits) {
    field.setText(encodeUtf8(std::u32string(head) + std::u32string(tail)));
    if (fits()) return;
    const auto cut = [&](std::size_t kept) {
        // Drops spaces at the cut, so that the ellipsis follows a word directly.
        std::u32string_view start = head.substr(0, kept);
        while (!start.empty() && start.back() <= U' ') start.remove_suffix(1);
        field.setText(encodeUtf8(std::u32string(start) + std::u32string(ELLIPSIS) + std::u32string(tail)));
    };
    // Cut after `low` characters it fits, or nothing does; after `high` it does not.
    std::size_t low = 0;
    std::size_t high = head.size();
    // Halves the range, which needs a `fits` that stays false once more text has made it so. With
    // 10 characters of which 6 fit, it tries 5, 7 and 6 and ends with 6 kept.
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        cut(middle);
        (fits() ? low : high) = middle;
    }
    // The last try may have been one that did not fit, so the best cut is set again. With nothing
    // kept this leaves the ellipsis and the tail, even if they are too wide.
    cut(low);
}

/// The text with each path that is wider than `width` shortened in its middle until it fits, keeping its
/// start and the name after its last slash. A path is a word with a slash in it.
std::u32string withShortPaths(std::u32string_view text, double width) {
    // A field outside the display, used only to measure. It does not wrap, so its width is that of
    // the word in one line.
    TextField measure(MESSAGE_FORMAT);
    measure.setAutoSize(true);
    const auto fits = [&] { return measure.width() <= width; };
    std::u32string shortened;
    std::size_t start = 0;
    while (start < text.size()) {
        // Two separators in a row give an empty word, which adds nothing; the last word ends with
        // the text.
        const std::size_t end = std::min(text.find_first_of(U" \t\n\r", start), text.size());
        const std::u32string_view word = text.substr(start, end - start);
        const std::size_t slash = word.rfind(U'/');
        // A word whose only slash is its first character has no start to shorten and is left
        // whole.
        if (slash != std::u32string_view::npos && slash > 0) {
            // "/data/maps/level.txt" splits into "/data/maps" and "/level.txt", and only the first
            // part loses characters.
            setCutText(measure, word.substr(0, slash), word.substr(slash), fits);
            shortened += decodeUtf8(measure.text());
        } else {
            shortened += word;
        }
        // The separator itself is copied, which preserves line breaks and runs of spaces.
        if (end < text.size()) shortened += text[end];
        start = end + 1;
    }
    return shortened;
}

/// Gives the wrapping field as much of the text as fits in `height`: all of it, or with its paths
/// shortened, or cut with an ellipsis after that.
void setMessage(TextField& field, const std::string& text, double height) {
    const auto fits = [&] { return field.height() <= height; };
    field.setText(text);
    if (fits()) return;
    // If shorter paths are enough, the text is set whole and gets no ellipsis at its end.
    setCutText(field, withShortPaths(decodeUtf8(text), field.width()), {}, fits);
}

/// White words with the ink around them, as on the game's buttons, centred on `centre`; cut with an
/// ellipsis where they would be wider than `widest`.
std::shared_ptr<TextField> addCaption(DisplayContainer& parent, const std::string& text, int size,
                                      Point centre, double widest) {
    const auto caption =
        parent.spawnChild<TextField>(TextFormat{.font = {}, .size = size, .color = CAPTION_COLOR});
    caption->setAutoSize(true);
    caption->setFilters({OUTLINE});
    setCutText(*caption, decodeUtf8(text), {}, [&] { return caption->width() <= widest; });
    // Placed only after the cut, as the size follows the text that is left.
    caption->x = std::round(centre.x - caption->width() / 2);
    caption->y = std::round(centre.y - caption->height() / 2);
    return caption;
}

std::string inCapitals(std::string text) {
    // Works byte by byte. The unsigned parameter keeps bytes above 127 valid for `toupper`, and in
    // the "C" locale those bytes, which make up the other letters in UTF-8, stay as they are.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

AlertView::AlertView(const Alert& alert, Alert::Answer onAnswer, const Rect& screen)
    : _onAnswer(std::move(onAnswer)) {
    spawnChild<Shape>()->drawRect(screen, {.fill = SHADE});
    _panel = spawnChild<DisplayContainer>();
    const auto back = _panel->spawnChild<Shape>();
    const auto message = _panel->spawnChild<TextField>(MESSAGE_FORMAT);
    message->setAutoSize(true);
    // Set in full and without wrapping first, to learn the width of its longest line.
    message->setText(alert.message);
    // As wide as the message in one line, within bounds; a longer one wraps.
    constexpr double AROUND_MESSAGE = 2 * (PADDING + WELL_PADDING);
    const double widest = std::min(WIDEST_PANEL, screen.width - 2 * SCREEN_MARGIN);
    // The lower bound is cut to the upper one, because `clamp` needs them in order: a screen 300
    // wide allows 268, less than the narrowest panel. On a wide screen, a message 300 wide needs
    // 300 + 72 = 372 and gets 400.
    const double width =
        std::clamp(message->width() + AROUND_MESSAGE, std::min(NARROWEST_PANEL, widest), widest);
    message->setWordWrap(true);
    message->setSize(width - AROUND_MESSAGE, 0);
    // The banner stands half above the panel.
    const double above = alert.title.empty() ? 0 : BANNER_HEIGHT / 2;
    constexpr double AROUND_WELL = WELL_TOP + PADDING + BUTTON_HEIGHT + PADDING;
    // What the margins, the banner, the buttons and the paddings leave. A screen 600 high with a
    // title leaves 600 - 32 - 24 - 130 - 28 = 386 for the text.
    setMessage(*message, alert.message,
               screen.height - 2 * SCREEN_MARGIN - above - AROUND_WELL - 2 * WELL_PADDING);
    const Rect well{PADDING, WELL_TOP, width - 2 * PADDING, message->height() + 2 * WELL_PADDING};
    message->x = well.x + WELL_PADDING;
    message->y = well.y + WELL_PADDING;

    const double buttonsTop = well.bottom() + PADDING;
    const double height = buttonsTop + BUTTON_HEIGHT + PADDING;
    const Rect box{0, 0, width, height};
    // The plum lies inside the gleam and leaves a rim of it, 5 at the top and 3 on the other
    // sides. The ink is drawn after both, since it covers the outer part of that rim.
    back->drawPolygon(roundedBox(box, PANEL_RADIUS), {.fill = PLUM_GLEAM});
    back->drawPolygon(roundedBox({3, 5, width - 6, height - 8}, PANEL_RADIUS - 3), {.fill = PLUM});
    back->drawPolygon(roundedBox(box, PANEL_RADIUS), {.line = INK, .thickness = INK_WIDTH});
    back->drawPolygon(roundedBox(well, 10), {.fill = WELL, .line = INK, .thickness = 2});
    if (!alert.title.empty()) addTitle(alert.title, width);
    addButtons(alert.buttons, width, buttonsTop);

    _panel->x = std::round(screen.x + (screen.width - width) / 2);
    // Centres the panel and the part of the banner above it as one. On a screen 600 high, a panel
    // of 300 with 24 above it starts at 162, which leaves 138 free over the banner and under the
    // panel.
    _panel->y = std::round(screen.y + (screen.height - height + above) / 2);
}

void AlertView::addTitle(const std::string& title, double width) {
    // Made before the caption, to come before it among the panel's children, but drawn after it,
    // because the banner's width follows the caption's.
    const auto banner = _panel->spawnChild<Shape>();
    const double widest = width - 2 * (PADDING + BANNER_PADDING);
    const auto caption = addCaption(*_panel, inCapitals(title), TITLE_SIZE, {width / 2, -FOOT / 2}, widest);
    const double bannerWidth = std::min(width - 2 * PADDING, caption->width() + 2 * BANNER_PADDING);
    drawSlab(*banner, {(width - bannerWidth) / 2, -BANNER_HEIGHT / 2, bannerWidth, BANNER_HEIGHT}, BANNER,
             false);
}

void AlertView::addButtons(const std::vector<std::string>& captions, double width, double top) {
    std::vector<std::shared_ptr<TextField>> fields;
    const auto count = static_cast<double>(captions.size());
    // An equal share of the row for each button, less its padding: two buttons on a panel 400 wide
    // get 168 each, with 108 for the caption.
    const double widest = (width - 2 * PADDING - (count - 1) * BUTTON_GAP) / count - 2 * BUTTON_PADDING;
    double rowWidth = 0;
    // The row is laid out from 0 first, since its full width is known only when every caption has
    // been measured. Captions are centred on 0 until then. Each pass adds one field and one
    // button, so an index means the same in both lists.
    for (const std::string& text : captions) {
        const auto face = _panel->spawnChild<Shape>();
        fields.push_back(
            addCaption(*_panel, text, CAPTION_SIZE, {0, top + (BUTTON_HEIGHT - FOOT) / 2}, widest));
        const double buttonWidth = std::max(BUTTON_MIN_WIDTH, fields.back()->width() + 2 * BUTTON_PADDING);
        _buttons.push_back({{rowWidth, top, buttonWidth, BUTTON_HEIGHT}, face});
        rowWidth += buttonWidth + BUTTON_GAP;
    }
    // `rowWidth` ends with a gap that no button follows, so it is taken off. Two buttons of 132
    // make 284, and on a panel 400 wide they move by 58.
    const double shift = (width - (rowWidth - BUTTON_GAP)) / 2;
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        Rect& area = _buttons[i].area;
        area.x = std::round(area.x + shift);
        // The caption's x is minus half its width so far, so adding the middle of the button
        // centres it there.
        fields[i]->x += std::round(area.x + area.width / 2);
        drawButton(i, false);
    }
}

// Draws the button anew and gives the area to refresh, grown by the ink that reaches over its
// edge. The area includes the panel's position; `addButtons` calls this before the panel is placed
// and ignores the result.
PixelRect AlertView::drawButton(std::size_t index, bool isLit) {
    const Button& button = _buttons[index];
    button.face->clear();
    drawSlab(*button.face, button.area, index == 0 ? FIRST_BUTTON : OTHER_BUTTON, isLit);
    const Rect& area = button.area;
    return PixelRect::around({_panel->x + area.x, _panel->y + area.y, area.width, area.height})
        .grown(toInt(std::ceil(INK_WIDTH)));
}

std::optional<int> AlertView::buttonAt(Point pointer) const {
    // The areas are relative to the panel, so the pointer must be as well.
    const Point local = _panel->globalToLocal(pointer);
    const auto found =
        std::ranges::find_if(_buttons, [&](const Button& button) { return button.area.contains(local); });
    if (found == _buttons.end()) return std::nullopt;
    return static_cast<int>(found - _buttons.begin());
}

PixelRect AlertView::movePointer(Point pointer) {
    const std::optional<int> lit = buttonAt(pointer);
    // Moving within one button, or outside them all, redraws nothing and gives an empty area.
    if (lit == _lit) return {};
    PixelRect changed;
    // The old button is redrawn plain and the new one lit. Going straight from one to the other
    // changes both, so their areas are joined.
    if (_lit) changed = drawButton(static_cast<std::size_t>(*_lit), false);
    if (lit) changed = changed.united(drawButton(static_cast<std::size_t>(*lit), true));
    _lit = lit;
    return changed;
}

void AlertView::pressButton(PointerButton button, Point pointer) {
    // A press outside the buttons clears the memory of an earlier one.
    if (button == PointerButton::LEFT) _pressed = buttonAt(pointer);
}

void AlertView::releaseButton(PointerButton button, Point pointer) {
    if (button != PointerButton::LEFT) return;
    // Forgotten on each release of the left button, so that one press gives one answer at most.
    const std::optional<int> pressed = std::exchange(_pressed, std::nullopt);
    // Press and release must be on the same button, so dragging away cancels. The first test is
    // needed because two empty optionals are equal: a press and release beside the buttons would
    // otherwise pass.
    if (!pressed || pressed != buttonAt(pointer)) return;
    close();
    // The answer is the button's place in the row as text, starting with "0", not its caption.
    if (_onAnswer) _onAnswer(std::to_string(*pressed));
}

CursorShape AlertView::cursorAt(Point pointer) const {
    return buttonAt(pointer) ? CursorShape::HAND : CursorShape::AUTO;
}

}  // namespace platform
