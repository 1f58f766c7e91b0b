#pragma once

#include "zelkor/ZelObject.h"

class ZelDeluxeSignal;

/// Something that happened, on its way up the entity tree. Its pointers hold only while it is dispatched.
class IEvent : public ZelObject {
public:
    std::string name;
    ZelObject* target = nullptr;         ///< Where it was first dispatched.
    ZelObject* currentTarget = nullptr;  ///< Who is handling it now.
    ZelDeluxeSignal* signal = nullptr;
    bool bubbles = false;

    virtual std::shared_ptr<IEvent> clone() const = 0;
};
