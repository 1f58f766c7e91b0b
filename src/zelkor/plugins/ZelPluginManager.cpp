/*
 * Keeps plug-ins in an active and a paused list and runs the active ones each frame. pause and
 * resume look the keys up with get, take each match from one list and hand it to the other through
 * addToPaused or add. Only pointers are kept, so a plug-in must be removed before it is freed.
 */
#include "zelkor/plugins/ZelPluginManager.h"

IPlugin& ZelPluginManager::add(IPlugin& plugin) {
    if (contains(plugin)) return plugin;
    listOfActive.put(&plugin);
    // Sorted only here, so a tag changed later counts from the next add on.
    listOfActive.sort([](const IPlugin& a, const IPlugin& b) { return a.tag < b.tag; }, /*descending=*/true);
    _updated.reserve(listOfActive.size());
    return plugin;
}

IPlugin& ZelPluginManager::addToPaused(IPlugin& plugin) {
    if (!contains(plugin)) listOfPaused.put(&plugin);
    return plugin;
}

IPlugin& ZelPluginManager::remove(IPlugin& plugin, bool splice) {
    listOfActive.take(plugin, splice);
    return removeFromPaused(plugin, splice);
}

IPlugin& ZelPluginManager::removeFromPaused(IPlugin& plugin, bool splice) {
    listOfPaused.take(plugin, splice);
    return plugin;
}

std::vector<IPlugin*> ZelPluginManager::removeSeveral(const Keys& keys) {
    std::vector<IPlugin*> removed;
    for (const ZelPluginKey& key : keys) {
        // get returns its own vector of matches, so remove is free to change the lists, and a
        // plug-in that fits two keys is reported once.
        for (IPlugin* plugin : get({key})) removed.push_back(&remove(*plugin));
    }
    return removed;
}

std::vector<IPlugin*> ZelPluginManager::get(const Keys& keys) const {
    std::vector<IPlugin*> found;
    for (const ZelPluginKey& key : keys) {
        const auto collect = [&](IPlugin& plugin) {
            if (key.matches(plugin)) found.push_back(&plugin);
        };
        listOfActive.forEach(collect);
        listOfPaused.forEach(collect);
    }
    return found;
}

int ZelPluginManager::pause(const Keys& keys) {
    return move(keys, listOfActive, &ZelPluginManager::addToPaused);
}

int ZelPluginManager::resume(const Keys& keys) {
    return move(keys, listOfPaused, &ZelPluginManager::add);
}

int ZelPluginManager::move(const Keys& keys, ZelSlots<IPlugin*>& from,
                           IPlugin& (ZelPluginManager::*addTo)(IPlugin&)) {
    int moved = 0;
    for (IPlugin* plugin : get(keys)) {
        // Taking comes first, because addTo ignores a plug-in that is still in a list. One that is
        // already on the other side, or that two keys found, fails here and is not counted.
        if (!from.take(*plugin)) continue;
        (this->*addTo)(*plugin);
        ++moved;
    }
    return moved;
}

void ZelPluginManager::update() {
    // A plug-in that joins during the walk sorts the list under it, which must not give another two turns.
    _updated.clear();
    listOfActive.forEach([this](IPlugin& plugin) {
        if (std::ranges::count(_updated, &plugin) > 0) return;
        _updated.push_back(&plugin);
        plugin.update();
    });
}

void ZelPluginManager::draw(ZelCamera& camera) {
    listOfActive.forEach([&](IPlugin& plugin) { plugin.draw(camera); });
}

int ZelPluginManager::numWorks() const {
    return listOfActive.count([](const IPlugin&) { return true; });
}
