/*
 * Edits the line as whole code points, so backspace never splits a UTF-8 sequence, and restarts
 * the blink with a visible cursor after each edit.
 */
#include "zelkor/debug/ZelInputLine.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace {

constexpr double BLINK_SECONDS = 0.25;

}  // namespace

std::string ZelInputLine::text() const {
    return platform::encodeUtf8(_input);
}

void ZelInputLine::type(char32_t character) {
    _input += character;
    showCursor(true);
}

void ZelInputLine::backspace() {
    if (_input.empty()) return;
    _input.pop_back();
    showCursor(true);
}

void ZelInputLine::submit() {
    // A repeated line leaves the history position where it was.
    if (std::ranges::find(_history, _input) == _history.end()) {
        _history.push_back(_input);
        _historyIndex = _history.size();
    }
    _input.clear();
}

void ZelInputLine::recall(std::size_t position) {
    if (_history.empty()) return;
    // The extra place is the empty line. With 3 entries, stepping back from it gives (3 + 3) % 4 =
    // 2, the newest.
    _historyIndex = position % (_history.size() + 1);
    _input = _historyIndex < _history.size() ? _history[_historyIndex] : U"";
}

void ZelInputLine::blink(double seconds) {
    _untilBlink -= seconds;
    if (_untilBlink <= 0) showCursor(!_isCursorVisible);
}

void ZelInputLine::showCursor(bool shown) {
    _isCursorVisible = shown;
    _untilBlink = BLINK_SECONDS;
}
