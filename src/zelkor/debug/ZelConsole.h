#pragma once

#include "zelkor/ZelStorage.h"
#include "zelkor/debug/ZelCommand.h"
#include "zelkor/debug/ZelInputLine.h"
#include "zelkor/debug/ZelLogKind.h"
#include "zelkor/debug/ZelLogView.h"
#include "zelkor/debug/ZelWindow.h"

/// The overlay's log and command line. Whatever goes wrong with a command is answered in the log.
class ZelConsole : public ZelWindow {
public:
    static constexpr std::string_view DEFAULT = "def", ERROR = "error", DATA = "data", RESULT = "result";
    /// Underlines the title of a report.
    static constexpr std::string_view RULE = "-------------------------------------------------------";

    ZelConsole(platform::DisplayContainer& parent, int atX, int atY);

    /// Adds a numbered line, whether the window is shown or not.
    void log(const ZelValue& value = {}, ZelLogKind kind = {});
    /// Between the two, lines without a kind of their own take this one.
    void beginLog(ZelLogKind kind = {}) { _blockColor = kind.color.value_or(WHITE); }
    void endLog() { _blockColor = WHITE; }
    /// The whole log, without its numbers.
    const std::string& text() const { return _view->text(); }

    void registerCommand(const std::string& name, ZelListener function, std::string description = {});
    /// The function gets the typed words as texts, once each reads as its type, and any further ones too.
    void registerCommandWithArgs(const std::string& name, ZelListener function, ZelTypes types,
                                 std::string description = {});
    void unregisterCommand(const std::string& name);
    void unregisterCommand(const ZelListener& function);

    /// The default commands: "-clear", "-help", "-regs", "-sys" and "-gc".
    void clear();
    void help();
    void registeredCommands();
    void systemInfo();
    void garbageCollector(std::vector<std::string> labels = {});

    /// Once a frame while it is shown.
    void update();
    /// Takes every key of the stage: the overlay's own key always, the others while the window is shown.
    void keyDownHandler(const platform::KeyEvent& key);

private:
    void addCommand(const std::string& name, ZelCommand added);
    void edit(const platform::KeyEvent& key);
    void execute();
    void dispatch(const std::string& name, const std::vector<std::string>& arguments);
    void command(const std::string& name, const std::vector<std::string>& arguments);
    void report(std::string_view title, const std::vector<std::string>& lines);

    std::shared_ptr<ZelLogView> _view;
    std::shared_ptr<platform::TextField> _inputField;
    ZelInputLine _input;
    ZelStorage<ZelCommand> _commands;
    platform::Argb _blockColor = WHITE;
};
