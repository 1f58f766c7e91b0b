#pragma once

#include <functional>
#include <string>
#include <vector>

#include "zelkor/ZelSlots.h"
#include "zelkor/plugins/IPlugin.h"

/// Picks plug-ins by tag, by class or by identity. An empty key picks none.
class ZelPluginKey {
public:
    ZelPluginKey() = default;
    ZelPluginKey(const char* tag) : ZelPluginKey(std::string(tag)) {}
    ZelPluginKey(std::string tag)
        : _test([tag = std::move(tag)](const IPlugin& other) { return !tag.empty() && other.tag == tag; }) {}
    ZelPluginKey(const IPlugin& plugin)
        : _test([&plugin](const IPlugin& other) { return &other == &plugin; }) {}

    /// Derived classes count.
    template <class T>
    static ZelPluginKey of() {
        ZelPluginKey key;
        key._test = [](const IPlugin& other) { return dynamic_cast<const T*>(&other) != nullptr; };
        return key;
    }

    bool matches(const IPlugin& plugin) const { return _test && _test(plugin); }

private:
    std::function<bool(const IPlugin&)> _test;
};

/// The plug-ins that run and those that are held; each is in one list at most.
class ZelPluginManager {
public:
    using Keys = std::vector<ZelPluginKey>;

    ZelSlots<IPlugin*> listOfActive;
    ZelSlots<IPlugin*> listOfPaused;

    /// Does nothing for one that is in either list.
    IPlugin& add(IPlugin& plugin);
    IPlugin& addToPaused(IPlugin& plugin);
    IPlugin& remove(IPlugin& plugin, bool splice = false);
    IPlugin& removeFromPaused(IPlugin& plugin, bool splice = false);
    std::vector<IPlugin*> removeSeveral(const Keys& keys);

    bool contains(const IPlugin& plugin) const { return isActive(plugin) || isPaused(plugin); }
    bool isActive(const IPlugin& plugin) const { return listOfActive.contains(plugin); }
    bool isPaused(const IPlugin& plugin) const { return listOfPaused.contains(plugin); }
    /// Key by key, the active ones before the paused ones.
    std::vector<IPlugin*> get(const Keys& keys) const;

    /// Both answer how many they moved.
    int pause(const Keys& keys);
    int resume(const Keys& keys);

    void update();
    void draw(ZelCamera& camera);

    /// Slots, empty ones included.
    int numActive() const { return listOfActive.size(); }
    int numPaused() const { return listOfPaused.size(); }
    /// Plug-ins that really run.
    int numWorks() const;

private:
    int move(const Keys& keys, ZelSlots<IPlugin*>& from, IPlugin& (ZelPluginManager::*addTo)(IPlugin&));

    std::vector<IPlugin*> _updated;  ///< Those that have had their turn in the update under way.
};
