#pragma once

#include "zelkor/events/IEvent.h"

class IBubbleEventHandler {
public:
    /// Answers whether the event goes on to the next ancestor.
    virtual bool onEventBubbled(IEvent& event) = 0;

protected:
    ~IBubbleEventHandler() = default;
};
