#include "Sandbox.h"

#include "zelkor/ZelG.h"
#include "zelkor/ZelLabel.h"
#include "zelkor/ZelMouse.h"
#include "zelkor/plugins/box2d/ZelBox2DBody.h"
#include "zelkor/plugins/box2d/shapes/ZelBox2DBoxShape.h"

constexpr ZelPoint STARS[] = {{70, 120}, {190, 170}, {300, 110}, {455, 150}, {660, 200}};
constexpr int MOST_AT_ONCE = 100;

/// An actor that follows a rigid box about its centre.
class Block : public ZelBox2DBody {
public:
    Block(std::string_view clip, std::string_view kind, ZelPoint place, ZelPoint size) {
        addAnimationFromCache(clip);
        applyShapes(std::make_shared<ZelBox2DBoxShape>(size.x, size.y));
        reset(place.x, place.y);
        setKind(kind);
        create();
    }
};

class Crate : public Block {
public:
    explicit Crate(ZelPoint place) : Block("Crate", DYNAMIC, place, {30, 30}) {
        stopAtFrame(ZelMath::randomRangeInt(1, 3));  // Each frame is another colour.
        applyAngularVelocity(ZelMath::randomRangeNumber(-3, 3));
    }

    void update() override {
        Block::update();
        // An entity may destroy itself at any time: it leaves its parent, and is freed once nothing holds it.
        if (y > ZelG::height + height) destroy();
    }
};

void Sandbox::create() {
    // The world is a plug-in: from now on the framework steps it once a frame.
    _physics.step = 1 / ZelG::frameRate();
    _physics.create();
    buildScene();
    dropCrates("14");

    // The console checks that the word reads as a whole number, and hands it over as it was typed.
    ZelG::registerCommandWithArgs("drop", {this, &Sandbox::dropCrates}, {typeOf<int>()},
                                  "drops that many crates");
    ZelG::registerCommand(
        "sweep", [this] { _crates->removeAll(); }, "takes every crate away");
}

void Sandbox::destroy() {
    ZelG::unregisterCommand("drop");
    ZelG::unregisterCommand("sweep");
}

// Entities are drawn in the order in which they are added.
void Sandbox::buildScene() {
    spawn<ZelActor>("Harbour");
    for (const ZelPoint place : STARS) {
        spawn<ZelActor>("Star", place.x, place.y)->playRandomFrame();
    }

    const auto pier = spawn<Block>("Pier", Block::STATIC, ZelPoint{360, 432}, ZelPoint{480, 20});
    ZelG::track(pier, "pier");
    spawn<Block>("Paddle", Block::KINEMATIC, ZelPoint{360, 270}, ZelPoint{150, 14})->applyAngularVelocity(1);
    _crates = spawn<ZelEntity>();  // A plain entity serves as a layer.

    const auto hint = spawn<ZelLabel>("", 14, 0xC9D3F5, false);
    hint->setText("Click to drop a crate. The backquote key opens the developer tools.");
    hint->reset(ZelG::width - hint->width - 20, 452);
}

void Sandbox::update() {
    ZelState::update();  // Updates every entity.
    // A click on the developer tools has a target outside this state.
    const auto clicked = ZelG::mouse->isPressed() ? ZelG::mouse->target() : nullptr;
    if (clicked && contains(*clicked)) dropCrate(ZelG::mouse->x, ZelG::mouse->y);

    // The monitor shows what it was last handed; a batch redraws it only once.
    ZelG::beginWatch();
    ZelG::watchValue("crates", std::max(_crates->numLiving(), 0));
    ZelG::watchValue("dropped", _dropped);
    ZelG::watchValue("on screen", ZelG::numOnScreen());
    ZelG::endWatch();
}

void Sandbox::dropCrate(double atX, double atY) {
    const auto crate = _crates->spawn<Crate>(ZelPoint{atX, atY});
    // "-gc" lists a tracked object for as long as it is in memory, so one that stays has leaked.
    ZelG::track(crate, "crate " + std::to_string(++_dropped));
}

void Sandbox::dropCrates(const std::string& count) {
    const int crates = std::clamp(std::stoi(count), 0, MOST_AT_ONCE);
    for (int i = 1; i <= crates; ++i) dropCrate(ZelMath::randomRangeNumber(220, 500), -40.0 * i);
    ZelG::log("Crates on their way: " + std::to_string(crates), "result");
}
