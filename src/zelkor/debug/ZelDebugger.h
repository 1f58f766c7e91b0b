#pragma once

#include "platform/display/DisplayContainer.h"
#include "zelkor/debug/ZelLogKind.h"
#include "zelkor/signals/ZelValue.h"
#include "zelkor/utils/ZelRating.h"

class ZelConsole {
public:
    void log(const ZelValue& value, ZelLogKind = {}) { _text += ": " + value.toString() + "\n"; }
    void keyDownHandler(const platform::KeyEvent&) {}
    /// The whole log.
    const std::string& text() const { return _text; }

private:
    std::string _text;
};

class ZelPerfomance {
public:
    ZelRating ratingTotal{30}, ratingUpdate{30}, ratingRender{30}, ratingPlugins{30};
    void start() {}
};

/// The developer overlay.
class ZelDebugger : public platform::DisplayContainer {
public:
    ZelDebugger() { visible = false; }

    std::shared_ptr<ZelConsole> console = std::make_shared<ZelConsole>();
    std::shared_ptr<ZelPerfomance> perfomance = std::make_shared<ZelPerfomance>();

    void update() {}
    void hide() {}
};
