#pragma once

#include "platform/Audio.h"
#include "zelkor/ZelEntity.h"
#include "zelkor/signals/ZelSignal.h"
#include "zelkor/utils/ZelRating.h"

class ZelSoundManager;

/// One sound of the manager's pool. With a source it takes its volume and pan each frame from where that
/// stands, and only then do fades act on it.
class ZelSound : public ZelBasic {
public:
    /// Without data it is silent and never ends.
    ZelSound(std::string soundName, std::shared_ptr<platform::Sound> data);
    ~ZelSound() override { stop(); }

    std::string name;
    ZelSoundManager* parent = nullptr;  ///< Without one it does not play.
    /// Who hears it: the manager's listeners, unless it is set.
    const ZelSlots<std::shared_ptr<ZelEntity>>* listeners = nullptr;
    /// Comes when it has played to its end and been killed.
    ZelSignal eventComplete;

    void destroy() override;
    /// Ends this use, fades and pause included, so that the manager may give the sound the next one.
    void kill() override;
    void update() override { updateSound(); }

    /// A volume of 1 stands for the manager's. A channel that still plays is stopped.
    void play(std::shared_ptr<ZelEntity> source = nullptr, double startMs = 0, int repeats = 1,
              double volume = 1);
    /// It goes on existing, and no end is reported.
    void stop();
    void pause();
    void resume();
    void fadeOut(double seconds, bool pauseAfter = false);
    /// Plays from where it was paused.
    void fadeIn(double seconds);
    void updateSound();

    const std::shared_ptr<ZelEntity>& source() const { return _source; }
    double volume() const { return _transform.volume; }
    /// Only while it plays without a source; the manager's volume scales it.
    void setVolume(double volume);

private:
    struct Fade {
        double left = 0;
        double total = 0;

        /// Takes off this frame's time and gives the share that is left.
        double advance();
    };

    void resizeAverages(int size);
    void hear(ZelPoint offset);
    double stepFade();
    void onSoundComplete();

    std::shared_ptr<platform::Sound> _data;
    std::shared_ptr<platform::SoundChannel> _channel;
    platform::SoundTransform _transform;
    std::shared_ptr<ZelEntity> _source;
    int _repeats = 1;
    bool _paused = false;
    double _pausePosition = 0;
    ZelRating _volumeAverage{1}, _panAverage{1};
    Fade _fadeOut, _fadeIn;
    bool _pauseOnFadeOut = false;
};
