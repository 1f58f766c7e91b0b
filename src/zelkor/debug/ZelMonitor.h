#pragma once

#include "zelkor/ZelStorage.h"
#include "zelkor/debug/ZelWindow.h"
#include "zelkor/signals/ZelValue.h"

/// Lists names with the values last handed over for them, and is as tall as that list.
class ZelMonitor : public ZelWindow {
public:
    ZelMonitor(platform::DisplayContainer& parent, int atX, int atY);

    void show() override;

    /// Both do nothing outside developer mode. An empty value takes the name off the list.
    void watchValue(std::string_view name, const ZelValue& value);
    void unwatchValue(std::string_view name) { watchValue(name, {}); }
    /// Between the two, changes are shown not one by one but once at the end.
    void beginWatch() { _canRedraw = false; }
    void endWatch();
    void clear();

private:
    void onChange();
    void updateDisplay();

    std::shared_ptr<platform::TextField> _names, _values;
    ZelStorage<std::optional<std::string>> _registry;
    bool _canRedraw = true;
};
