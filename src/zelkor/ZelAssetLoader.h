#pragma once

#include "platform/Resources.h"
#include "platform/Timer.h"
#include "platform/clips/ClipLibrary.h"
#include "zelkor/ZelAtlas.h"
#include "zelkor/signals/ZelSignal.h"
#include "zelkor/utils/ZelWorkAhead.h"

/// Turns a queue of art into cached animations a few at a time, so that the screen stays alive meanwhile.
/// Each is cached under its key, which is the source's name unless one is given.
class ZelAssetLoader : public ZelObject {
public:
    /// Makes a fresh still drawing each time.
    struct SpriteSource {
        std::string name;
        std::function<std::shared_ptr<platform::DisplayObject>()> make;
    };
    struct GraphicSource {
        std::string name;
        ZelBitmapSource make;
    };

    ZelAssetLoader();
    ~ZelAssetLoader() override;

    /// Each carries the loader; `eventProcess` also the share done, after every step but the last.
    ZelSignal eventStart, eventProcess, eventComplete;
    int countPerStep = 10;
    /// Threads that build clips ahead of the steps, which still cache them in queue order; with none, each
    /// clip is built at its turn. Each clip's source is settled on the thread that built the clip, as soon as
    /// it is built.
    int workers = 0;

    /// Ends a run under way, and waits for the clips being built ahead; what is cached stays. A listener may
    /// call it.
    void destroy();

    void addSprite(const SpriteSource& source, std::string_view key = {});
    void addClip(const platform::ClipSource& source, std::string_view key = {});
    void addClips(std::span<const platform::ClipSource> sources);
    void addGraphic(const GraphicSource& source, std::string_view key = {}, const ZelSheet& sheet = {});
    /// The atlas stays with the loader, for `addGraphicFromAtlas` of later keys.
    void addAtlas(const GraphicSource& source, std::string xml, std::string_view key = {});
    void addAtlasA(const GraphicSource& source, const platform::Resource& xml, std::string_view key = {});
    void addGraphicFromAtlas(std::string atlasKey, std::string_view key, std::string framePrefix = {},
                             int originX = 0, int originY = 0);

    /// Begins building the clips queued so far on the workers, before the run starts. Nothing is cached by
    /// it.
    void buildAhead();
    /// Takes the first step at once and each further one a millisecond later. During a run it does nothing.
    /// An error in a step passes through, and leaves the loader idle with its queue as it was.
    void start();

protected:
    virtual void step();
    virtual void process(const std::string& key);

private:
    struct Entry {
        /// Builds what was queued under the key, and gives what caches it.
        std::function<ZelWorkAhead::Finish(const std::string& key)> build;
        bool mayGoAhead = false;  ///< Only clips: the rest is built on the game's thread, at its turn.
    };

    void enqueue(std::string_view key, std::string_view sourceName, Entry entry);
    void endRunOnError(const std::function<void()>& work);

    ZelStorage<std::shared_ptr<const Entry>> _contentStorage;
    ZelStorage<std::shared_ptr<ZelAtlas>> _atlasStorage;
    std::vector<std::string> _queue;
    std::size_t _index = 0;
    bool _isStarted = false;
    /// The entries built ahead, by queue index, for as long as they stay under their keys.
    std::vector<std::shared_ptr<const Entry>> _aheadEntries;
    std::unique_ptr<ZelWorkAhead> _ahead;
    platform::Timer _nextStep{1, 1, [this] { step(); }};
};
