#pragma once

#include "com/battle/overlays/Overlay.h"
#include "com/shell/Curtain.h"
#include "com/shell/Logos.h"

/// An overlay with a way back to the camp. It shades the yard and shows the portal's logo.
class ExitOverlay : public Overlay {
public:
    void update() final;

protected:
    ExitOverlay();

    /// A button that takes the day's experience into the record and closes the curtain.
    std::shared_ptr<ZelButton> addExitButton(std::string_view cacheKey, ZelPoint place);
    bool isLeaving() const { return _changeLevel2->isClosing(); }
    /// One frame of its own motion.
    virtual void animate() = 0;

    const std::shared_ptr<ZelActor> shadow;
    Logos logos;

private:
    void beginLeaving(ZelButton&);

    const std::shared_ptr<Curtain> _changeLevel2 = std::make_shared<Curtain>();
};
