#include "platform/display/AlertView.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/text/TextField.h"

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
constexpr double FOOT = 6;

constexpr double SCREEN_MARGIN = 16;
constexpr double NARROWEST_PANEL = 400;
constexpr double WIDEST_PANEL = 520;
constexpr double PANEL_RADIUS = 16;
constexpr double PADDING = 22;
constexpr double BANNER_HEIGHT = 48;
constexpr double BANNER_PADDING = 36;
constexpr int TITLE_SIZE = 26;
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
            const double angle =
                (static_cast<double>(corner) - 1 + step / double{STEPS}) * std::numbers::pi / 2;
            corners.push_back(
                {centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
        }
    }
    return corners;
}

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

/// White words with the ink around them, as on the game's buttons, centred on `centre`.
std::shared_ptr<TextField> addCaption(DisplayContainer& parent, const std::string& text, int size,
                                      Point centre) {
    const auto caption =
        parent.spawnChild<TextField>(TextFormat{.font = {}, .size = size, .color = CAPTION_COLOR});
    caption->setAutoSize(true);
    caption->setFilters({OUTLINE});
    caption->setText(text);
    caption->x = std::round(centre.x - caption->width() / 2);
    caption->y = std::round(centre.y - caption->height() / 2);
    return caption;
}

std::string inCapitals(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

AlertView::AlertView(const Alert& alert, Alert::Answer onAnswer, const Rect& screen)
    : onAnswer(std::move(onAnswer)) {
    spawnChild<Shape>()->drawRect(screen, {.fill = SHADE});
    _panel = spawnChild<DisplayContainer>();
    const auto back = _panel->spawnChild<Shape>();
    const auto message = _panel->spawnChild<TextField>(TextFormat{
        .font = {}, .size = MESSAGE_SIZE, .color = MESSAGE_COLOR, .align = TextAlign::CENTER, .leading = 2});
    message->setAutoSize(true);
    message->setText(alert.message);
    // As wide as the message in one line, within bounds; a longer one wraps.
    constexpr double AROUND_MESSAGE = 2 * (PADDING + WELL_PADDING);
    const double widest = std::min(WIDEST_PANEL, screen.width - 2 * SCREEN_MARGIN);
    const double width =
        std::clamp(message->width() + AROUND_MESSAGE, std::min(NARROWEST_PANEL, widest), widest);
    message->setWordWrap(true);
    message->setSize(width - AROUND_MESSAGE, 0);
    const Rect well{PADDING, WELL_TOP, width - 2 * PADDING, message->height() + 2 * WELL_PADDING};
    message->x = well.x + WELL_PADDING;
    message->y = well.y + WELL_PADDING;

    const double buttonsTop = well.bottom() + PADDING;
    const double height = buttonsTop + BUTTON_HEIGHT + PADDING;
    const Rect box{0, 0, width, height};
    back->drawPolygon(roundedBox(box, PANEL_RADIUS), {.fill = PLUM_GLEAM});
    back->drawPolygon(roundedBox({3, 5, width - 6, height - 8}, PANEL_RADIUS - 3), {.fill = PLUM});
    back->drawPolygon(roundedBox(box, PANEL_RADIUS), {.line = INK, .thickness = INK_WIDTH});
    back->drawPolygon(roundedBox(well, 10), {.fill = WELL, .line = INK, .thickness = 2});
    if (!alert.title.empty()) addTitle(alert.title, width);
    addButtons(alert.buttons, width, buttonsTop);

    // The banner stands half above the panel.
    _panel->x = std::round(screen.x + (screen.width - width) / 2);
    _panel->y = std::round(screen.y + (screen.height - height + BANNER_HEIGHT / 2) / 2);
}

void AlertView::addTitle(const std::string& title, double width) {
    const auto banner = _panel->spawnChild<Shape>();
    const auto caption = addCaption(*_panel, inCapitals(title), TITLE_SIZE, {width / 2, -FOOT / 2});
    const double bannerWidth = std::min(width - 2 * PADDING, caption->width() + 2 * BANNER_PADDING);
    drawSlab(*banner, {(width - bannerWidth) / 2, -BANNER_HEIGHT / 2, bannerWidth, BANNER_HEIGHT}, BANNER,
             false);
}

void AlertView::addButtons(const std::vector<std::string>& captions, double width, double top) {
    std::vector<std::shared_ptr<TextField>> fields;
    double rowWidth = 0;
    for (const std::string& text : captions) {
        const auto face = _panel->spawnChild<Shape>();
        fields.push_back(addCaption(*_panel, text, CAPTION_SIZE, {0, top + (BUTTON_HEIGHT - FOOT) / 2}));
        const double buttonWidth = std::max(BUTTON_MIN_WIDTH, fields.back()->width() + 2 * BUTTON_PADDING);
        _buttons.push_back({{rowWidth, top, buttonWidth, BUTTON_HEIGHT}, face});
        rowWidth += buttonWidth + BUTTON_GAP;
    }
    const double shift = (width - (rowWidth - BUTTON_GAP)) / 2;
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        Rect& area = _buttons[i].area;
        area.x = std::round(area.x + shift);
        fields[i]->x += std::round(area.x + area.width / 2);
        drawButton(i, false);
    }
}

void AlertView::drawButton(std::size_t index, bool isLit) {
    const Button& button = _buttons[index];
    button.face->clear();
    drawSlab(*button.face, button.area, index == 0 ? FIRST_BUTTON : OTHER_BUTTON, isLit);
}

std::optional<int> AlertView::buttonAt(Point pointer) const {
    const Point local = _panel->globalToLocal(pointer);
    const auto found =
        std::ranges::find_if(_buttons, [&](const Button& button) { return button.area.contains(local); });
    if (found == _buttons.end()) return std::nullopt;
    return static_cast<int>(found - _buttons.begin());
}

void AlertView::highlightButtonAt(Point pointer) {
    const std::optional<int> lit = buttonAt(pointer);
    if (lit == _lit) return;
    if (_lit) drawButton(static_cast<std::size_t>(*_lit), false);
    if (lit) drawButton(static_cast<std::size_t>(*lit), true);
    _lit = lit;
}

void AlertView::press(Point pointer) {
    _pressed = buttonAt(pointer);
}

std::optional<int> AlertView::release(Point pointer) {
    const std::optional<int> pressed = std::exchange(_pressed, std::nullopt);
    return pressed && pressed == buttonAt(pointer) ? pressed : std::nullopt;
}

}  // namespace platform
