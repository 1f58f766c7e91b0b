#pragma once

#include "zelkor/ZelActor.h"

class Logos;

/// Hides every change of screen: one screen closes it over 20 frames, and the next one, which begins under an
/// opaque one, opens it in as many. Its owner steps it once a frame.
class Curtain : public ZelActor {
public:
    Curtain();

    /// One frame of opening; in the frame after it has cleared, it leaves its parent.
    void open();

    /// Goes into the group, clear.
    void beginClosing(ZelEntity& group);
    bool isClosing() const { return _isClosing; }
    /// One frame of closing, with which the logos fade. Answers true once, in the frame after it has become
    /// opaque: the logos are down, and it is time to change the screen.
    bool close(Logos& logos);

private:
    bool _isClosing = false;
    bool _isClosed = false;
};
