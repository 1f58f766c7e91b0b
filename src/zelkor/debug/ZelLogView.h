#pragma once

#include <deque>

#include "platform/display/DisplayContainer.h"
#include "platform/text/TextField.h"

/// The console's entries beside their numbers, seen through the band between its title and its input line.
class ZelLogView : public platform::DisplayContainer {
public:
    static constexpr int LINE_SPACING = -3;
    static constexpr int TEXT_LEFT = 46;
    /// By how much the text is narrower than the window.
    static constexpr int TEXT_INSET = 60;
    /// Left free at the bottom, for the input line.
    static constexpr int FOOT_HEIGHT = 20;
    /// At this many lines, wrapped ones counted, the oldest entries go.
    static constexpr int MAX_LINES = 1000;

    ZelLogView(int windowWidth, int windowHeight);

    /// Adds an entry under the next number, and shows the end of the log.
    void append(const std::string& entry, platform::Argb color);
    /// Numbering starts again from 1.
    void clear();
    /// Shows the end of the log.
    void refresh();
    void scrollUp();
    void scrollDown();

    const std::string& text() const { return _log->text(); }

private:
    struct Entry {
        int paragraphs;
        int lines;  ///< As they are displayed.
    };

    void dropOldest();
    void moveTo(double top) { _log->y = _numbers->y = top; }

    int _windowHeight;
    std::shared_ptr<platform::TextField> _log, _numbers;
    std::deque<Entry> _entries;
    int _lineCount = 0;
    std::int64_t _lastNumber = 0;
};
