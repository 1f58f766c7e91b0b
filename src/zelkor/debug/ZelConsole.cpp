/*
 * Turns key presses into a command line, runs it and shows the output in a log view.
 * `keyDownHandler` passes keys to `edit`, which changes the input line, scrolls the view or calls
 * `execute`; that splits the line into words for `dispatch`. Built-in names are matched first, and
 * others go to `command`, which looks them up in `_commands`, checks the words and calls the
 * function. Typing changes only `_input`; the visible field follows in `update`.
 */
#include "zelkor/debug/ZelConsole.h"

#include "platform/Platform.h"
#include "zelkor/ZelG.h"
#include "zelkor/debug/ZelDebugger.h"
#include "zelkor/debug/ZelMemory.h"

using platform::KeyEvent;

namespace {

constexpr int WIDTH = 618, HEIGHT = 180;
constexpr platform::Argb ECHO_COLOR = 0x80C4FC, INPUT_COLOR = 0xFFD200;

enum Character : char32_t { BACKSPACE = 8, ENTER = 13, ESCAPE = 27 };
enum KeyCode { PAGE_UP = 33, PAGE_DOWN = 34, UP = 38, DOWN = 40 };

/// The key's character; 0 while a modifier is held.
char32_t plainCharacter(const KeyEvent& key) {
    return key.ctrl || key.alt || key.shift ? 0 : key.charCode;
}

bool togglesOverlay(const KeyEvent& key) {
    // The backquote counts only without modifiers, the tilde only with Ctrl and Shift held and Alt
    // up.
    return plainCharacter(key) == U'`' || (key.charCode == U'~' && key.ctrl && key.shift && !key.alt);
}

/// Two blanks in a row have an empty word between them.
std::vector<std::string> wordsOf(const std::string& line) {
    // Starting with one empty word keeps the result from ever being empty, so `front` is valid
    // even for an empty line. "a b" gives "a" and "b"; " a" gives an empty word and "a".
    std::vector<std::string> words(1);
    for (const char letter : line) {
        if (letter == ' ') {
            words.emplace_back();
        } else {
            words.back() += letter;
        }
    }
    return words;
}

}  // namespace

ZelConsole::ZelConsole(platform::DisplayContainer& parent, int atX, int atY)
    : ZelWindow(parent, atX, atY, WIDTH, HEIGHT),
      _view(spawnChild<ZelLogView>(WIDTH, HEIGHT)),
      _inputField(addLabel(ZelLogView::TEXT_LEFT, HEIGHT - ZelLogView::FOOT_HEIGHT, INPUT_COLOR,
                           WIDTH - ZelLogView::TEXT_INSET)) {
    setTitle("Console");
    _inputField->selectable = true;
    clear();
}

void ZelConsole::log(const ZelValue& value, ZelLogKind kind) {
    // A kind without a colour of its own takes that of the current block.
    _view->append(": " + value.toString(), kind.color.value_or(_blockColor));
}

// Registered commands

void ZelConsole::registerCommand(const std::string& name, ZelListener function, std::string description) {
    addCommand(name, {std::move(function), std::nullopt, std::move(description)});
}

void ZelConsole::registerCommandWithArgs(const std::string& name, ZelListener function, ZelTypes types,
                                         std::string description) {
    addCommand(name, {std::move(function), std::move(types), std::move(description)});
}

void ZelConsole::addCommand(const std::string& name, ZelCommand added) {
    // A taken name keeps its first command until that is unregistered. An unregistered name counts
    // as free, though its key is still in the table.
    if (_commands.containsKey(name)) return log("Command '" + name + "' already rigistered.", ERROR);
    if (const auto error = added.declarationError(name)) return log(*error, ERROR);
    _commands.set(name, std::move(added));
}

void ZelConsole::unregisterCommand(const std::string& name) {
    if (!_commands.remove(name)) log("Command '" + name + "' not found.", ERROR);
}

void ZelConsole::unregisterCommand(const ZelListener& function) {
    for (const auto& [name, registered] : _commands) {
        // Unregistered commands remain as empty entries, hence the first test. As removal erases
        // no entry, `name`, a reference into the table, stays valid during the call.
        if (registered && registered.function == function) return unregisterCommand(name);
    }
    log("Command 'null' not found.", ERROR);
}

void ZelConsole::command(const std::string& name, const std::vector<std::string>& arguments) {
    const ZelCommand found = _commands.get(name);  // A copy, since it may unregister itself.
    if (!found) return log("Unknown command: " + name, ERROR);
    if (const auto error = found.argumentError(name, arguments)) return log(*error, ERROR);

    // Keeps a failing command from breaking the key handling that called it. A standard exception
    // adds its own message to the log; anything else leaves just the general line.
    try {
        found.function(std::vector<ZelValue>(arguments.begin(), arguments.end()));
    } catch (const std::exception& error) {
        log("Internal error.", ERROR);
        log(error.what(), ERROR);
    } catch (...) {
        log("Internal error.", ERROR);
    }
}

// Default commands

void ZelConsole::clear() {
    _view->clear();
    log("Type \"-help\" to view list of defaults commands.");
}

void ZelConsole::help() {
    report("  Default commands",
           {
               "  -clear - clear console window;",
               "  -help - shows this information;",
               "  -regs - show registered commands;",
               "  -sys - shows system information;",
               "  -gc - activate garbage collector and show results about tracked objects;",
               "",
               "  Use \"PageUp\" & \"PageDown\" to scroll console.",
           });
}

void ZelConsole::registeredCommands() {
    std::vector<std::string> lines;
    for (const auto& [name, registered] : _commands) {
        if (registered) lines.push_back(registered.listing(name));
    }
    if (lines.empty()) lines.emplace_back("  no registered commands");
    report("  Registered commands", lines);
}

void ZelConsole::systemInfo() {
    using platform::toText;
    const platform::SystemInfo info = platform::Platform::current().systemInfo();
    report("  System Information",
           {
               "  Language: " + info.language,
               "  OS: " + info.os,
               "  Pixel aspect ratio: " + toText(info.pixelAspectRatio),
               "  Player type: " + info.runtime,
               "  Screen DPI: " + toText(info.screenDpi),
               "  Screen resolution: " + toText(info.screenWidth) + " x " + toText(info.screenHeight),
               "  Version: " + info.version,
               "  Debugger: " + ZelValue(info.isDebugBuild).toString(),
               "",
               "  Memory usage: " + toText(static_cast<double>(platform::bytesInUse()) / 1024) + " Kb",
           });
}

void ZelConsole::garbageCollector(std::vector<std::string> labels) {
    ZelMemory::callGarbageCollector(std::move(labels));
}

void ZelConsole::report(std::string_view title, const std::vector<std::string>& lines) {
    beginLog(DATA);
    log(title);
    log(RULE);
    for (const std::string& line : lines) log(line);
    log("");
    endLog();
}

// Typing

void ZelConsole::update() {
    const std::string shown = _input.shownText();
    // Writes the field only when the text differs. As the text is read before `blink` runs, a
    // change made there shows at the next update at the earliest.
    if (shown != _inputField->text()) _inputField->setText(shown);
    _input.blink(ZelG::elapsed);
}

void ZelConsole::keyDownHandler(const KeyEvent& key) {
    // Tested before `visible`, or the key could not bring back a hidden overlay. It also keeps the
    // toggling key out of the input line.
    if (togglesOverlay(key)) {
        ZelG::debugger->visible ? ZelG::debugger->hide() : ZelG::debugger->show();
    } else if (visible) {
        edit(key);
    }
}

void ZelConsole::edit(const KeyEvent& key) {
    switch (plainCharacter(key)) {
        case ENTER:
            return execute();
        case BACKSPACE:
            return _input.backspace();
        case ESCAPE:
            return hide();
    }
    // These keys are told by key code and so work with modifiers held too, unlike the three above,
    // for which `plainCharacter` has to be non-zero.
    switch (key.keyCode) {
        case UP:
            return _input.prevCommand();
        case DOWN:
            return _input.nextCommand();
        case PAGE_UP:
            return _view->scrollUp();
        case PAGE_DOWN:
            return _view->scrollDown();
    }
    // Takes the raw character, not `plainCharacter`, so that letters typed with Shift arrive. Keys
    // without a character are dropped.
    if (key.charCode != 0) _input.type(key.charCode);
}

void ZelConsole::execute() {
    // A copy, so that the echo below does not depend on what `submit` does to the input.
    const std::string line = _input.text();
    const std::vector<std::string> words = wordsOf(line);
    // An empty line, or one that begins with a blank, runs nothing and stays in the input, since
    // `submit` is not reached.
    if (words.front().empty()) return;

    const auto held = shared_from_this();  // A command may end the framework.
    _input.submit();
    _view->append("> " + line, ECHO_COLOR);
    dispatch(words.front(), {words.begin() + 1, words.end()});
    // Touches `_view` after the command has run, which relies on `held` if the command released
    // the console's other owners.
    _view->refresh();
}

void ZelConsole::dispatch(const std::string& name, const std::vector<std::string>& arguments) {
    // Built-in names come before the table, so a registered command called "-help" is not reached
    // from here. Of the built-in ones, only "-gc" uses its arguments.
    if (name == "-clear") return clear();
    if (name == "-help") return help();
    if (name == "-regs") return registeredCommands();
    if (name == "-gc") return garbageCollector(arguments);
    if (name == "-sys") return systemInfo();
    command(name, arguments);
}
