/*
 * Runs queued recipes for animations and atlases a few keys per step. The add methods lead to
 * `enqueue`; `start` announces the run and takes the first step, and each step arms the timer
 * again until the queue is used up. Worker threads may build clips early, and `process` then only
 * runs the finish that caches them. The queue, `_index`, `_aheadEntries` and the jobs are matched
 * by position, so during a run keys may be appended but not reordered.
 */
#include "zelkor/ZelAssetLoader.h"

#include <stdexcept>

namespace {

/// Builds an animation with `fill`, and gives what caches it.
ZelWorkAhead::Finish built(const std::string& key, const std::function<void(ZelAnimation&)>& fill) {
    auto animation = std::make_shared<ZelAnimation>(key);
    fill(*animation);
    // The cache is touched only in this returned function, which `process` calls at the entry's
    // turn, so a worker running `fill` never reaches it.
    return [animation = std::move(animation)] { ZelAnimation::toCache(animation); };
}

}  // namespace

ZelAssetLoader::ZelAssetLoader()
    : eventStart{typeOf<ZelAssetLoader>()},
      eventProcess{typeOf<ZelAssetLoader>(), typeOf<double>()},
      eventComplete{typeOf<ZelAssetLoader>()} {}

ZelAssetLoader::~ZelAssetLoader() = default;

void ZelAssetLoader::destroy() {
    _nextStep.stop();
    _isStarted = false;
    _ahead.reset();
    _aheadEntries.clear();
    _contentStorage.clear();
    _atlasStorage.clear();
    _queue.clear();
    for (ZelSignal* signal : {&eventStart, &eventProcess, &eventComplete}) signal->destroy();
}

void ZelAssetLoader::addSprite(const SpriteSource& source, std::string_view key) {
    enqueue(key, source.name, {[source](const std::string& name) {
                return built(name,
                             [&](ZelAnimation& animation) { animation.makeFromSprite(*source.make()); });
            }});
}

void ZelAssetLoader::addClip(const platform::ClipSource& source, std::string_view key) {
    enqueue(key, source.name,
            {[source](const std::string& name) {
                 auto finish =
                     built(name, [&](ZelAnimation& animation) { animation.makeFromClip(*source.make()); });
                 // Here, so that threads that run far ahead of the loader's steps stay within the budget too.
                 if (source.settle) source.settle();
                 return finish;
             },
             true});
}

void ZelAssetLoader::addClips(std::span<const platform::ClipSource> sources) {
    for (const platform::ClipSource& source : sources) addClip(source);
}

void ZelAssetLoader::addGraphic(const GraphicSource& source, std::string_view key, const ZelSheet& sheet) {
    enqueue(key, source.name, {[source, sheet](const std::string& name) {
                return built(name,
                             [&](ZelAnimation& animation) { animation.makeFromGraphic(source.make, sheet); });
            }});
}

void ZelAssetLoader::addAtlas(const GraphicSource& source, std::string xml, std::string_view key) {
    enqueue(key, source.name, {[this, source, xml = std::move(xml)](const std::string& name) {
                // The first atlas under a name stays, so a repeated run does not load it again.
                // The empty finish tells `process` that there is nothing to cache.
                if (!_atlasStorage.containsKey(name))
                    _atlasStorage.set(name, std::make_shared<ZelAtlas>(source.make, xml));
                return ZelWorkAhead::Finish();
            }});
}

void ZelAssetLoader::addAtlasA(const GraphicSource& source, const platform::Resource& xml,
                               std::string_view key) {
    addAtlas(source, std::string(xml.bytes), key);
}

void ZelAssetLoader::addGraphicFromAtlas(std::string atlasKey, std::string_view key, std::string framePrefix,
                                         int originX, int originY) {
    enqueue(
        key, {},
        {[=, this, atlasKey = std::move(atlasKey), prefix = std::move(framePrefix)](const std::string& name) {
            // Looked up at this entry's turn, so the atlas may be queued in the same run, provided
            // it comes earlier.
            const auto atlas = _atlasStorage.get(atlasKey);
            if (!atlas) {
                throw std::runtime_error("Atlas with key \"" + atlasKey + "\" not found. Add atlas" +
                                         "into list before to making animations.");
            }
            ZelAnimation::toCache(atlas->makeAnimation(prefix, name, originX, originY));
            return ZelWorkAhead::Finish();
        }});
}

// A key queued twice keeps both places in the queue but only the later entry, which is then built
// at each. Atlases and animations share these keys, so they need different ones.
void ZelAssetLoader::enqueue(std::string_view key, std::string_view sourceName, Entry entry) {
    _contentStorage.set(_queue.emplace_back(key.empty() ? sourceName : key),
                        std::make_shared<const Entry>(std::move(entry)));
}

void ZelAssetLoader::buildAhead() {
    if (_ahead || workers <= 0) return;
    std::vector<ZelWorkAhead::Job> jobs;
    for (const std::string& key : _queue) {
        const auto entry = _aheadEntries.emplace_back(_contentStorage.get(key));
        if (entry && entry->mayGoAhead) {
            jobs.emplace_back([entry, key] { return entry->build(key); });
        } else {
            // An empty job keeps job numbers equal to queue indices: with a graphic at 0 and a
            // clip at 1, the clip is still job 1.
            jobs.emplace_back([] { return ZelWorkAhead::Finish(); });
        }
    }
    _ahead = std::make_unique<ZelWorkAhead>(std::move(jobs), workers);
}

void ZelAssetLoader::start() {
    if (_isStarted) return;
    if (_queue.empty()) return eventComplete.dispatch(this);
    if (countPerStep <= 0) {
        throw std::invalid_argument(
            "ZelAssetLoader: Number of processed clips in one step must be greater than 0.");
    }

    const auto held = hold();
    buildAhead();
    _isStarted = true;
    _index = 0;
    endRunOnError([this] { eventStart.dispatch(this); });
    // A listener of `eventStart` may have called `destroy`; a step would then find an empty queue
    // and announce completion.
    if (_isStarted) step();
}

void ZelAssetLoader::step() {
    const auto held = hold();
    // With 25 keys and 10 per step, `end` is 10, 20 and 25, and `eventProcess` reports 0.4 and
    // 0.8. The minimum of 1 keeps the run moving if `countPerStep` drops to 0 after `start` has
    // checked it.
    const std::size_t end = std::min(_queue.size(), _index + std::max(countPerStep, 1));
    endRunOnError([&] {
        for (; _index < end; ++_index) process(_queue[_index]);
    });

    if (end == _queue.size()) {
        // The loader is idle again before the event goes out, so a listener can queue more and
        // start a new run.
        _queue.clear();
        _isStarted = false;
        _ahead.reset();
        _aheadEntries.clear();
        eventComplete.dispatch(this);
    } else {
        // Armed before the event, so that a listener calling `destroy` stops this timer too.
        _nextStep.start();
        eventProcess.dispatch(this, static_cast<double>(_index) / _queue.size());
    }
}

void ZelAssetLoader::endRunOnError(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        // The queue stays, and the next `start` goes through it again from index 0. The throw
        // leaves `step` before the timer is armed, so no step follows by itself.
        _isStarted = false;
        _ahead.reset();
        _aheadEntries.clear();
        throw;
    }
}

void ZelAssetLoader::process(const std::string& key) {
    const auto entry = _contentStorage.get(key);
    if (!entry) return;
    // Keys queued after `buildAhead` lie past the end of `_aheadEntries` and are built at their
    // turn.
    const bool wentAhead =
        _index < _aheadEntries.size() && _aheadEntries[_index] == entry && entry->mayGoAhead;
    if (wentAhead) {
        if (const ZelWorkAhead::Finish finish = _ahead->take(_index)) finish();
        return;
    }
    // An entry replaced since the building began is built now.
    if (const ZelWorkAhead::Finish finish = entry->build(key)) finish();
}
