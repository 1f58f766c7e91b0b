/*
 * Keeps the log and its numbers in two text fields that move together behind a fixed clip
 * rectangle. Each append writes to both, records how much room the entry took, drops the oldest
 * entries at the limit and scrolls to the end. Those records tell how much to cut from either
 * field later.
 */
#include "zelkor/debug/ZelLogView.h"

#include <algorithm>

#include "zelkor/debug/ZelSystemFont.h"
#include "zelkor/debug/ZelWindow.h"

namespace {

constexpr int LINE_PITCH = ZelSystemFont::LINE.height + ZelLogView::LINE_SPACING;
constexpr int NUMBERS_WIDTH = 40;
constexpr int BAND_BOTTOM_MARGIN = 16;
constexpr int PAGE_STEP = 44;

platform::TextFormat logFormat(platform::Argb color, platform::TextAlign align = platform::TextAlign::LEFT) {
    platform::TextFormat format = ZelWindow::textFormat(color);
    format.leading = ZelLogView::LINE_SPACING;
    format.align = align;
    return format;
}

platform::TextFormat numberFormat() {
    return logFormat(ZelWindow::GRAY, platform::TextAlign::RIGHT);
}

}  // namespace

ZelLogView::ZelLogView(int windowWidth, int windowHeight)
    : _windowHeight(windowHeight),
      _log(ZelWindow::makeLabel(TEXT_LEFT, 0, logFormat(ZelWindow::WHITE), windowWidth - TEXT_INSET)),
      _numbers(ZelWindow::makeLabel(0, 0, numberFormat(), NUMBERS_WIDTH)) {
    const int bandHeight = windowHeight - ZelWindow::BAR_HEIGHT - BAND_BOTTOM_MARGIN;
    clipRect = platform::PixelRect{0, ZelWindow::BAR_HEIGHT, windowWidth, bandHeight}.toRect();
    _log->selectable = true;
    _log->setWordWrap(true);
    _log->setAutoSize(true);
    addChild(_log);
    addChild(_numbers);
}

void ZelLogView::append(const std::string& entry, platform::Argb color) {
    _log->appendText(entry + '\n', logFormat(color));
    // The field counts the nothing behind the last line break as a line.
    const int lines = _log->numLines() - 1 - _lineCount;
    // The two counts differ when text wraps: an entry with one break whose second part wraps once
    // has 2 paragraphs but 3 lines. The log is cut by paragraphs, the numbers by displayed lines.
    const auto breaks = std::ranges::count_if(entry, platform::TextLayout::isLineBreak);
    _entries.push_back({static_cast<int>(breaks) + 1, lines});
    _lineCount += lines;
    // A number takes as many lines as its entry, so that the two columns stay level.
    _numbers->appendText(std::to_string(++_lastNumber) + std::string(lines, '\n'), numberFormat());

    while (_lineCount >= MAX_LINES && _entries.size() > 1) dropOldest();
    refresh();
}

// Append never drops the last entry, so a single one longer than MAX_LINES stays whole.
void ZelLogView::dropOldest() {
    const Entry oldest = _entries.front();
    _entries.pop_front();
    _lineCount -= oldest.lines;
    for (int i = 0; i < oldest.paragraphs; ++i) _log->removeFirstLine();
    for (int i = 0; i < oldest.lines; ++i) _numbers->removeFirstLine();
}

void ZelLogView::clear() {
    _log->setText("");
    _numbers->setText("");
    _entries.clear();
    // This has to be zeroed with the text, because append finds an entry's lines as the difference
    // from it.
    _lineCount = 0;
    _lastNumber = 0;
}

void ZelLogView::refresh() {
    _numbers->setSize(NUMBERS_WIDTH, _log->height());
    const double textHeight = _log->height() - LINE_PITCH;  // Without the empty last line.
    // In a window 200 high, text of 300 gets its top at -120 and ends at 180, above the input
    // line. A text of 50 starts at 130, so a short log sits at the bottom.
    moveTo(_windowHeight - textHeight - FOOT_HEIGHT);
}

void ZelLogView::scrollUp() {
    // The test precedes the step, so the top can pass 0: from 0 it moves to 44 and stops there.
    if (_log->y <= 0) moveTo(_log->y + PAGE_STEP);
}

void ZelLogView::scrollDown() {
    if (_log->y + _log->height() > _windowHeight) moveTo(_log->y - PAGE_STEP);
}
