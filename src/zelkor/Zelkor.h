#pragma once

#include <cstdint>
#include <functional>

#include "zelkor/ZelState.h"

/// The application's root. On reaching the stage it fills the registry `ZelG`, starts the first state, and
/// from then on runs each frame: time, update, render, plug-ins, developer tools. One exists at a time.
///
///     stage.spawnChild<Zelkor>(std::make_shared<MenuState>, 60);
class Zelkor : public platform::DisplayContainer {
public:
    using StateFactory = std::function<std::shared_ptr<ZelState>()>;

    explicit Zelkor(StateFactory initialState = nullptr, int frameRate = 35, bool useSystemCursor = true);
    /// Ends the running state and empties the registry.
    ~Zelkor() override;

    std::shared_ptr<ZelState> state;

    /// Both do nothing before the root is on the stage.
    void start();
    void stop() { _frames.cancel(); }
    /// Takes effect at once, also from inside the old state's update.
    void switchState(std::shared_ptr<ZelState> next);
    /// The camera of a state that adds none; a size of 0 is the screen's.
    void createDefaultCamera(int width = 0, int height = 0);
    void destroyDefaultCamera();

protected:
    void onAddedToStage() override;
    virtual void create();
    virtual void enterFrameHandler();
    virtual void update();
    virtual void render();

private:
    friend class ZelG;

    void renderCamera(ZelCamera& camera);

    StateFactory _initialState;
    int _frameRate;
    bool _useSystemCursor;
    bool _isCreated = false;
    std::uint32_t _total = 0;  ///< The clock at the previous frame.
    std::shared_ptr<ZelCamera> _defaultCamera;
    std::vector<std::shared_ptr<ZelState>>
        _replacedStates;  ///< Their code may be running until the frame ends.
    platform::Subscription _frames, _consoleKeys;
};
