#pragma once

#include <sstream>

#include "platform/text/Utf8.h"
#include "support/FrameworkTest.h"
#include "zelkor/debug/ZelDebugger.h"

using Lines = std::vector<std::string>;

inline Lines linesOf(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// The text fields in and under the container, in drawing order.
inline std::vector<platform::TextField*> fieldsOf(const platform::DisplayContainer& container) {
    std::vector<platform::TextField*> fields;
    for (const auto& child : container.children()) {
        if (auto* field = dynamic_cast<platform::TextField*>(child.get())) fields.push_back(field);
        if (auto* inner = dynamic_cast<platform::DisplayContainer*>(child.get())) {
            std::ranges::copy(fieldsOf(*inner), std::back_inserter(fields));
        }
    }
    return fields;
}

inline Lines textsOf(const platform::DisplayContainer& container) {
    Lines texts;
    for (const platform::TextField* field : fieldsOf(container)) texts.push_back(field->text());
    return texts;
}

/// The framework in developer mode, with the overlay open.
class OverlayTest : public FrameworkTest {
protected:
    OverlayTest() {
        ZelG::setDebugMode(true);
        type("`");
    }

    static ZelDebugger& overlay() { return *ZelG::debugger; }
    static ZelConsole& console() { return *overlay().console; }

    void type(const std::string& text) {
        for (const char32_t character : platform::decodeUtf8(text)) machine.keyDown({.charCode = character});
    }

    /// Types the line and Enter, and gives what the log gains after the echo.
    Lines enter(const std::string& line) {
        console().clear();
        type(line + '\r');
        return answer();
    }

    /// The log after its last echo, without the prefixes.
    static Lines answer() {
        Lines lines;
        for (const std::string& line : linesOf(console().text())) {
            if (line.starts_with("> ")) lines.clear();
            if (line.starts_with(": ")) lines.push_back(line.substr(2));
        }
        return lines;
    }

    /// Of the console's newest lines, oldest first, as the screen shows their prefixes.
    std::vector<platform::Argb> lastColors(int count) {
        const platform::Bitmap& screen = machine.screen();
        std::vector<platform::Argb> colors;
        for (int above = count - 1; above >= 0; --above)
            colors.push_back(screen.pixel(58, 177 - 11 * above) & 0xFFFFFF);
        return colors;
    }
};
