#pragma once

#include <functional>
#include <string>
#include <vector>

#include "zelkor/ZelObject.h"

/// Finds leaks: the console's "-gc" lists the tracked objects that are still in memory.
class ZelMemory {
public:
    ZelMemory() = delete;

    /// Never keeps the object alive. Tracking it again replaces its label.
    template <class T>
    static void track(const std::shared_ptr<T>& object, std::string label = "?") {
        if (!object) return;
        add({object, std::move(label), [&tracked = *object] {
                 if constexpr (std::derived_from<T, ZelObject>) {
                     return tracked.toString();
                 } else {
                     return "[object " + className(typeid(tracked)) + "]";
                 }
             }});
    }

    /// Writes the report to the log three frames and 40 ms from now, when what is on its way out has gone.
    /// Lines that contain one of the labels are highlighted.
    static void callGarbageCollector(std::vector<std::string> labels = {});
    /// Forgets every object, and a request under way.
    static void reset();

private:
    struct Tracked {
        std::weak_ptr<const void> object;
        std::string label;
        std::function<std::string()> text;  ///< Only while the object lives.
    };
    struct State;

    static State& state();
    static void add(Tracked added);
    static void forgetFreed();
    static void enterFrameHandler();
    static void callLastGarbageCollector();
};
