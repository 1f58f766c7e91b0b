#pragma once

#include "zelkor/ZelState.h"
#include "zelkor/plugins/box2d/ZelBox2DManager.h"

/// A state is one screen of a program. On this one crates tumble onto a pier, with the developer tools on:
/// press the backquote key, then try "-regs", "drop 20" and "-gc".
class Sandbox : public ZelState {
public:
    void create() override;
    void update() override;
    void destroy() override;

private:
    void buildScene();
    void dropCrate(double atX, double atY);
    void dropCrates(const std::string& count);

    ZelBox2DManager _physics;
    std::shared_ptr<ZelEntity> _crates;
    int _dropped = 0;
};
