#pragma once

#include "zelkor/ZelActor.h"
#include "zelkor/ZelButton.h"
#include "zelkor/ZelCamera.h"
#include "zelkor/ZelG.h"
#include "zelkor/ZelLabel.h"
#include "zelkor/ZelMask.h"
#include "zelkor/ZelState.h"

/// A little of everything in a wide world: a runner that the camera follows, a masked slab beside it, and
/// fixed to the screen a label and a button, each click on which takes the runner 100 pixels to the right.
class SampleState : public ZelState {
public:
    static constexpr platform::Argb RUNNER = 0xFFE0433B, SLAB = 0xFF3FA3D1, BUTTON = 0xFF7FB93F;

    void create() override {
        const auto camera = ZelG::addCamera(std::make_shared<ZelCamera>(0, 0, 720, 480));
        camera->fillBackground = true;
        camera->smoothFactor = 1;
        camera->setBounds(0, 0, 2000, 2000);

        const auto runner = spawn<ZelActor>(block("runner", 20, RUNNER), 1000, 1000);
        runner->angle = 45;
        runner->play();
        camera->follow(runner);

        const auto window = spawn<ZelEntity>();
        window->reset(1200, 1000);
        window->spawn<ZelActor>(block("slab", 200, SLAB));
        window->mask = std::make_shared<ZelMask>();
        window->mask->addAnimationFromCache(block("window", 40, 0xFFFFFFFF));

        const auto button = spawn<ZelButton>(block("button", 60, BUTTON), 50, 50);
        button->setScrolled(false);
        button->eventClick.add([runner](ZelButton&) { runner->x += 100; });

        const auto label = spawn<ZelLabel>("", 100);
        label->setText("I");
        label->setScrolled(false);
        label->reset(50 - label->width / 2, 200 - label->height / 2);
    }

private:
    static std::string block(const std::string& key, int size, platform::Argb color) {
        const auto animation = std::make_shared<ZelAnimation>(key);
        animation->makeFromGraphic([=] { return platform::Bitmap(2 * size, size, color); },
                                   {.frameWidth = size, .originX = -size / 2, .originY = -size / 2});
        return ZelAnimation::toCache(animation)->name;
    }
};
