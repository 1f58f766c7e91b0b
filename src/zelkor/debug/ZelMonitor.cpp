/*
 * Lists watched names and values in two parallel columns and fits the window's height to them. A
 * change always enters the registry, but redraws only while redrawing is allowed and the window is
 * visible; showing the window rebuilds the text, so nothing changed meanwhile is lost.
 */
#include "zelkor/debug/ZelMonitor.h"

#include "zelkor/ZelG.h"

namespace {

constexpr int WIDTH = 160;
constexpr int COLUMN_WIDTH = WIDTH / 2;
/// What the window is taller than its text.
constexpr int FRAME_HEIGHT = 20;

}  // namespace

ZelMonitor::ZelMonitor(platform::DisplayContainer& parent, int atX, int atY)
    : ZelWindow(parent, atX, atY, WIDTH, FRAME_HEIGHT),
      _names(addLabel(2, BAR_HEIGHT, GRAY, COLUMN_WIDTH)),
      _values(addLabel(COLUMN_WIDTH, BAR_HEIGHT, WHITE, COLUMN_WIDTH)) {
    setTitle("Monitor");
    updateDisplay();
}

void ZelMonitor::show() {
    updateDisplay();
    ZelWindow::show();
}

void ZelMonitor::watchValue(std::string_view name, const ZelValue& value) {
    if (!ZelG::debugMode()) return;
    // An empty value is stored as nothing, and updateDisplay passes over its row.
    _registry.set(name, value.isEmpty() ? std::nullopt : std::optional(value.toString()));
    onChange();
}

void ZelMonitor::endWatch() {
    // Only a call that turns redrawing back on refreshes; a second one in a row does nothing.
    if (!std::exchange(_canRedraw, true)) onChange();
}

void ZelMonitor::clear() {
    _registry.clear();
    if (_canRedraw) updateDisplay();
}

void ZelMonitor::onChange() {
    if (_canRedraw && visible) updateDisplay();
}

void ZelMonitor::updateDisplay() {
    std::string names, values;
    for (const auto& [watched, value] : _registry) {
        if (!value) continue;
        names += '\n' + watched;
        values += '\n' + *value;
    }
    // Drops the line break that precedes the first row.
    _names->setText(names.empty() ? "-" : names.substr(1));
    _values->setText(values.empty() ? "-" : values.substr(1));

    const int needed = FRAME_HEIGHT + platform::toInt(_names->textHeight());
    // The frame is redrawn only when the height changes: text 50 high needs 70.
    if (std::exchange(_height, needed) == needed) return;
    for (const auto& column : {_names, _values}) column->setSize(COLUMN_WIDTH, _height - BAR_HEIGHT);
    draw();
}
