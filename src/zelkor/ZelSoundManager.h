#pragma once

#include <set>

#include "zelkor/ZelSound.h"
#include "zelkor/ZelStorage.h"

/// Plays sounds by name from a pool that reuses the finished ones.
class ZelSoundManager {
public:
    ZelSoundManager() = default;
    ZelSoundManager(const ZelSoundManager&) = delete;
    ZelSoundManager& operator=(const ZelSoundManager&) = delete;
    ~ZelSoundManager() { clear(); }

    /// Who hears the sounds that have a source; without any slot, the cameras' centres do.
    ZelSlots<std::shared_ptr<ZelEntity>> listeners;
    double radius = 500;  ///< Pixels at which a source falls silent.
    bool mute = false;    ///< Silences the sounds that have a source, and refuses new ones.
    double volume = 1;
    std::string baseURL;  ///< Goes in front of each stream's path.
    ZelSlots<std::shared_ptr<ZelSound>> sounds;

    std::shared_ptr<ZelEntity> addListener(std::shared_ptr<ZelEntity> entity);
    std::shared_ptr<ZelEntity> removeListener(ZelEntity& entity, bool splice = false);
    bool containsListener(const ZelEntity& entity) const { return listeners.contains(entity); }

    /// Under the file's own name or path unless a name is given.
    void addEmbedded(const platform::Resource& file, std::string_view name = {});
    void addStream(const std::string& path, std::string_view name = {});

    std::shared_ptr<ZelSound> add(std::shared_ptr<ZelSound> sound);
    /// Null when it is not in the pool.
    std::shared_ptr<ZelSound> remove(ZelSound& sound, bool splice = false);

    /// Null when nothing is started, as for a name that no catalogue has: that logs a warning the first time.
    std::shared_ptr<ZelSound> play(std::string_view name, double soundVolume = 1,
                                   std::shared_ptr<ZelEntity> source = nullptr, bool onlyIfNotPlaying = false,
                                   int repeats = 1);
    /// A null source stands for any.
    void stop(std::string_view name, const ZelEntity* source = nullptr);
    void stopAll(const ZelEntity* source = nullptr);
    bool isPlaying(std::string_view name, const ZelEntity* source = nullptr) const;

    /// A finished sound of that name, or null.
    std::shared_ptr<ZelSound> getAvailable(std::string_view name) const;
    /// A finished sound of that name, or else a new one in the pool; null for a name that no catalogue has.
    std::shared_ptr<ZelSound> recycle(std::string_view name);

    void pause() { tellExisting(&ZelSound::pause); }
    void resume() { tellExisting(&ZelSound::resume); }
    void update() { tellExisting(&ZelSound::update); }

    /// Slots, empty ones included.
    int numSounds() const { return sounds.size(); }
    int numDead() const;
    int numLiving() const;

    /// Drops the listeners and destroys every sound.
    void clear();
    /// Drops the catalogues too, and forgets which missing names it has warned of.
    void destroy();

private:
    void tellExisting(void (ZelSound::*operation)());
    /// Null, with a warning the first time, for a name that no catalogue has.
    std::shared_ptr<platform::Sound> load(std::string_view name);

    ZelStorage<std::optional<platform::Resource>> _embedded;
    ZelStorage<std::optional<std::string>> _streams;
    std::set<std::string, std::less<>> _missing;  ///< Names that it has warned of.
};
