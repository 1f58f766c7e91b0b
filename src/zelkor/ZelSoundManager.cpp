/*
 * Starts sounds by name from two catalogues and reuses pool entries whose `exists` is false before
 * it builds new ones. `play` asks `recycle`, which tries `getAvailable` and only on a miss goes to
 * `load` and `add`; the sound is then revived and started. Stopping kills a sound but leaves it in
 * the pool, ready for the next `play` of that name. Sounds point back to their manager through
 * `parent`, which `add`, `remove` and `clear` keep in step with the pool.
 */
#include "zelkor/ZelSoundManager.h"

#include "platform/Platform.h"
#include "zelkor/ZelG.h"

namespace {

bool playsFrom(const ZelSound& sound, const ZelEntity* source) {
    // Sources are compared by address, so a sound without a source matches only when no source is
    // asked for.
    return sound.exists && (!source || sound.source().get() == source);
}

}  // namespace

std::shared_ptr<ZelEntity> ZelSoundManager::addListener(std::shared_ptr<ZelEntity> entity) {
    listeners.put(entity);
    return entity;
}

std::shared_ptr<ZelEntity> ZelSoundManager::removeListener(ZelEntity& entity, bool splice) {
    // Shares ownership with what `hold` returns while pointing at the entity. Taken before the
    // slot lets go, so that the entity outlives its removal and can be returned.
    std::shared_ptr<ZelEntity> held(entity.hold(), &entity);
    listeners.take(entity, splice);
    return held;
}

void ZelSoundManager::addEmbedded(const platform::Resource& file, std::string_view name) {
    _embedded.set(name.empty() ? file.name : name, file);
}

void ZelSoundManager::addStream(const std::string& path, std::string_view name) {
    _streams.set(name.empty() ? path : name, path);
}

std::shared_ptr<ZelSound> ZelSoundManager::add(std::shared_ptr<ZelSound> sound) {
    // The old pool has to let go first: its `remove` sets `parent` to null and would otherwise
    // undo the next line.
    if (sound->parent && sound->parent != this) sound->parent->remove(*sound);
    sound->parent = this;
    sounds.put(sound);
    return sound;
}

std::shared_ptr<ZelSound> ZelSoundManager::remove(ZelSound& sound, bool splice) {
    auto removed = sounds.take(sound, splice);
    if (removed) removed->parent = nullptr;
    return removed;
}

std::shared_ptr<ZelSound> ZelSoundManager::play(std::string_view name, double soundVolume,
                                                std::shared_ptr<ZelEntity> source, bool onlyIfNotPlaying,
                                                int repeats) {
    // Tested before `recycle`, so that a refused call neither loads data nor grows the pool.
    // `isPlaying` gets no source here, so a sound of that name from any source refuses the call.
    if (name.empty() || mute || volume <= 0 || (onlyIfNotPlaying && isPlaying(name))) return nullptr;
    auto sound = recycle(name);
    if (!sound) return nullptr;
    sound->revive();
    sound->play(std::move(source), 0, repeats, soundVolume);
    return sound;
}

void ZelSoundManager::stop(std::string_view name, const ZelEntity* source) {
    sounds.forEach([&](ZelSound& sound) {
        if (sound.name == name && playsFrom(sound, source)) sound.kill();
    });
}

void ZelSoundManager::stopAll(const ZelEntity* source) {
    sounds.forEach([&](ZelSound& sound) {
        if (playsFrom(sound, source)) sound.kill();
    });
}

bool ZelSoundManager::isPlaying(std::string_view name, const ZelEntity* source) const {
    return sounds.indexIf(
               [&](const ZelSound& sound) { return sound.name == name && playsFrom(sound, source); }) >= 0;
}

std::shared_ptr<ZelSound> ZelSoundManager::getAvailable(std::string_view name) const {
    return sounds.find([&](const ZelSound& sound) { return sound.name == name && !sound.exists; });
}

std::shared_ptr<ZelSound> ZelSoundManager::recycle(std::string_view name) {
    if (const auto available = getAvailable(name)) return available;
    auto data = load(name);
    return data ? add(std::make_shared<ZelSound>(std::string(name), std::move(data))) : nullptr;
}

int ZelSoundManager::numDead() const {
    return sounds.count([](const ZelSound& sound) { return !sound.alive; });
}

int ZelSoundManager::numLiving() const {
    return sounds.count([](const ZelSound& sound) { return sound.alive; });
}

void ZelSoundManager::clear() {
    listeners.clear();
    sounds.forEach([](ZelSound& sound) {
        // Cut first, so that a sound which someone still holds does not point to a manager that
        // has dropped it.
        sound.parent = nullptr;
        sound.destroy();
    });
    sounds.clear();
}

void ZelSoundManager::destroy() {
    clear();
    _embedded.clear();
    _streams.clear();
    _missing.clear();
}

void ZelSoundManager::tellExisting(void (ZelSound::*operation)()) {
    sounds.forEach([=](ZelSound& sound) {
        if (sound.exists) (sound.*operation)();
    });
}

std::shared_ptr<platform::Sound> ZelSoundManager::load(std::string_view name) {
    platform::Audio& audio = platform::Platform::current().audio();
    // An embedded file wins over a stream of the same name.
    if (const auto file = _embedded.get(name)) return audio.load(*file);
    if (const auto path = _streams.get(name)) return audio.stream(baseURL + *path);
    // `emplace` reports true only for a name that is new to the set, so repeated requests log one
    // warning until `destroy` clears it.
    if (_missing.emplace(name).second)
        ZelG::log("WARNING: Missing sound \"" + std::string(name) + "\".", "error");
    return nullptr;
}
