/*
 * Plays one sound, placed by the distance of its source from the listeners or cameras, or at a
 * plain volume without a source. `play` works out the transform and opens a channel; `updateSound`
 * then renews the transform and steps the fades. A sound needs its `parent` to play, since volume,
 * radius and default listeners come from there. `kill` clears one use so that the object can serve
 * again, while `destroy` also gives up the data.
 */
#include "zelkor/ZelSound.h"

#include "zelkor/ZelCamera.h"
#include "zelkor/ZelG.h"
#include "zelkor/ZelSoundManager.h"

ZelSound::ZelSound(std::string soundName, std::shared_ptr<platform::Sound> data)
    : name(std::move(soundName)), eventComplete{typeOf<ZelSound>()}, _data(std::move(data)) {}

void ZelSound::destroy() {
    // Removal from the parent may drop the last other owner, and members are still used after it.
    const auto held = hold();
    kill();
    eventComplete.destroy();
    if (parent) parent->remove(*this);
    _data.reset();
}

void ZelSound::kill() {
    stop();
    _source.reset();
    listeners = nullptr;
    // What is left of this use would otherwise shape the next, which reuses the sound.
    _paused = false;
    _pausePosition = 0;
    _fadeOut = _fadeIn = {};
    _pauseOnFadeOut = false;
    ZelBasic::kill();
}

void ZelSound::play(std::shared_ptr<ZelEntity> source, double startMs, int repeats, double volume) {
    if (!parent) return;
    stop();
    _repeats = repeats;
    _source = std::move(source);
    if (_source) {
        // There is no channel yet, so this only fills `_transform`, with which the channel then
        // starts.
        updateSound();
    } else {
        // Exactly 1 stands for the parent's volume; another value is used as it is.
        _transform = {.volume = volume != 1 ? volume : parent->volume};
    }

    if (!_data) return;
    _channel = _data->play(startMs, _repeats, _transform);
    _channel->onComplete = [this] { onSoundComplete(); };
}

void ZelSound::stop() {
    // The member is emptied before the channel stops, so nothing that runs during the stop finds
    // it still set.
    if (const auto channel = std::exchange(_channel, nullptr)) channel->stop();
}

void ZelSound::pause() {
    if (_paused || !_channel) return;
    _paused = true;
    // Read before `stop`, which lets go of the channel.
    _pausePosition = _channel->position();
    stop();
}

void ZelSound::resume() {
    if (std::exchange(_paused, false)) play(_source, _pausePosition, _repeats);
}

void ZelSound::fadeOut(double seconds, bool pauseAfter) {
    _fadeOut = {seconds, seconds};
    _fadeIn = {};
    _pauseOnFadeOut = pauseAfter;
}

// Starts from the last paused position, or from the beginning if there was no pause since `kill`.
void ZelSound::fadeIn(double seconds) {
    _fadeIn = {seconds, seconds};
    _fadeOut = {};
    play(_source, _pausePosition, _repeats);
}

void ZelSound::setVolume(double volume) {
    // With a source the next `updateSound` would overwrite the volume.
    if (_source || !_channel || !parent) return;
    _transform.volume = volume * parent->volume;
    _channel->setTransform(_transform);
}

void ZelSound::updateSound() {
    if (!_source || !parent) return;

    // The sound's own listeners replace the parent's; cameras serve only when the chosen list is
    // empty.
    const auto& ears = listeners ? *listeners : parent->listeners;
    if (ears.size() > 0) {
        resizeAverages(ears.size());
        ears.forEach([this](const ZelEntity& ear) {
            if (ear.exists) hear({_source->globalX - ear.globalX, _source->globalY - ear.globalY});
        });
    } else {
        resizeAverages(camerasInUse().size());
        camerasInUse().forEach([this](const ZelCamera& camera) {
            hear(_source->getScreenPosition(&camera).incrementPoint(
                {-camera.width * 0.5, -camera.height * 0.5}));
        });
    }

    // `stepFade` may pause or stop the sound, so `_channel` is tested only after it. Muting sets
    // the volume to 0 but lets the channel run on.
    const double loudness = _volumeAverage.average() * stepFade();
    _transform = {parent->mute ? 0 : parent->volume * loudness, _panAverage.average()};
    if (_channel) _channel->setTransform(_transform);
}

void ZelSound::resizeAverages(int size) {
    if (_volumeAverage.length() != std::max(size, 1)) _volumeAverage = _panAverage = ZelRating(size);
}

// With a radius of 400, an offset of (300, 0) adds a volume of 0.25 and a pan of 0.75; beyond the
// radius the volume is 0.
void ZelSound::hear(ZelPoint offset) {
    _volumeAverage.add(1 - ZelMath::trimToRange(offset.length() / parent->radius, 0, 1));
    _panAverage.add(ZelMath::trimToRange(offset.x / parent->radius, -1, 1));
}

// The share of the fade that is left: 2 seconds less a frame of 0.5 gives 1.5 / 2 = 0.75. The
// floor gives the exact 0 that `stepFade` tests for.
double ZelSound::Fade::advance() {
    left -= ZelG::elapsed;
    return std::max(left / total, 0.0);
}

double ZelSound::stepFade() {
    if (_fadeOut.left <= 0) return _fadeIn.left > 0 ? 1 - _fadeIn.advance() : 1;

    const double factor = _fadeOut.advance();
    // Pausing comes first because it needs the channel to read the position; the `stop` after it
    // then finds none.
    if (factor == 0 && _pauseOnFadeOut) pause();
    if (factor == 0) stop();
    return factor;
}

void ZelSound::onSoundComplete() {
    const auto held = hold();
    // Before the dispatch, so that a listener may play the sound again without having it stopped
    // here.
    kill();
    eventComplete.dispatch(this);
}
