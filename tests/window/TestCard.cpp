// A stand-in for the game: four coloured quarters, and a line of trace for each thing that reaches the stage.
// The T key plays the test tone many times over, and the L key starts a load that never ends.
#include <thread>

#include "platform/GameModule.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"
#include "platform/Timer.h"
#include "platform/Tone.h"
#include "platform/display/BitmapView.h"

namespace {

using namespace platform;

class TestCard : public BitmapView {
public:
    TestCard() {
        name = "test card";
        // The view and `_picture` share one bitmap, so what `load` paints later goes into the
        // picture on view.
        bitmap = _picture;
        _picture->fill({0, 0, 360, 240}, 0xFFFF0000);
        _picture->fill({360, 0, 360, 240}, 0xFF00FF00);
        // The fourth quarter keeps the white of the new bitmap until the first step of a load
        // turns it yellow.
        _picture->fill({0, 240, 360, 240}, 0xFF0000FF);

        Stage& stage = _machine.stage();
        _subscriptions.push_back(stage.enterFrame.subscribe([this] { ++_frame; }));
        _subscriptions.push_back(
            stage.pointerDown.subscribe([this](auto& event) { onButton("down", event); }));
        _subscriptions.push_back(stage.pointerUp.subscribe([this](auto& event) { onButton("up", event); }));
        _subscriptions.push_back(
            stage.wheel.subscribe([this](int turn) { _machine.trace("wheel " + toText(turn)); }));
        _subscriptions.push_back(stage.keyDown.subscribe([this](const KeyEvent& key) { onKey(key); }));
    }

private:
    void onButton(const std::string& edge, const PointerEvent& event) {
        // Stores the current frame and compares the one before it, so a press and release with no
        // `enterFrame` between them are reported. Starting at -1, the first edge never matches
        // frame 0.
        if (std::exchange(_frameOfLastEdge, _frame) == _frame) _machine.trace("two edges in one frame");
        _machine.trace(edge + ' ' + toText(event.position.x) + ' ' + toText(event.position.y));
    }

    void onKey(const KeyEvent& key) {
        _machine.trace("key " + toText(key.keyCode) + ' ' + toText(key.charCode) + (key.ctrl ? " ctrl" : "") +
                       (key.alt ? " alt" : "") + (key.shift ? " shift" : ""));
        if (key.keyCode == 'L') _loadStep.start();
        if (key.keyCode != 'T') return;

        const auto sound = _machine.audio().load(tone());
        for (int i = 0; i < 100; ++i) sound->play(0, 1, {});
        // Only this last of 101 plays has a handler, so one press of T traces a single end.
        sound->play(0, 2, {})->onComplete = [this] { _machine.trace("tone ended"); };
    }

    void load() {
        _picture->fill({360, 240, 360, 240}, 0xFFFFFF00);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // Starts the timer again from its own callback, which keeps the load going; each step also
        // holds up its thread for 30 milliseconds.
        _loadStep.start();
    }

    // Bound when the card is built, so the platform must exist before `makeModuleRoot` is called.
    Platform& _machine = Platform::current();
    std::shared_ptr<Bitmap> _picture = std::make_shared<Bitmap>(720, 480, 0xFFFFFFFF);
    // Held as long as the card, because the handlers capture `this`.
    std::vector<Subscription> _subscriptions;
    Timer _loadStep{1, 1, [this] { load(); }};
    int _frame = 0;
    int _frameOfLastEdge = -1;
};

}  // namespace

// Nothing here keeps or deletes the card, so it is the caller's.
DisplayObject* makeModuleRoot() {
    return new TestCard;
}
