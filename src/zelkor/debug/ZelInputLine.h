#pragma once

#include <string>
#include <vector>

/// The command being typed into the console, with its blinking cursor and the commands typed before it.
class ZelInputLine {
public:
    std::string text() const;
    /// With the prompt and the cursor.
    std::string shownText() const { return "> " + text() + (_isCursorVisible ? "_" : ""); }

    void type(char32_t character);
    void backspace();
    /// Empties the line; the history takes what it held, unless that is there already.
    void submit();
    /// Both walk the history in a ring, which has an empty line between the newest and the oldest entry.
    void prevCommand() { recall(_historyIndex + _history.size()); }
    void nextCommand() { recall(_historyIndex + 1); }
    void blink(double seconds);

private:
    void recall(std::size_t position);
    void showCursor(bool shown);

    std::u32string _input;
    std::vector<std::u32string> _history;
    std::size_t _historyIndex = 0;
    bool _isCursorVisible = true;
    double _untilBlink = 0;
};
