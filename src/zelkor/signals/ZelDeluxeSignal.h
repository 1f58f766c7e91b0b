#pragma once

#include "zelkor/signals/ZelSignal.h"

/// A signal that calls its listeners by falling priority, the oldest first among equals, and lets an `IEvent`
/// given as the first value bubble up through the parents of its target.
class ZelDeluxeSignal : public ZelSignal {
public:
    /// The target is not owned.
    explicit ZelDeluxeSignal(ZelObject* target = nullptr, std::initializer_list<ZelValue> valueClasses = {})
        : ZelSignal(valueClasses), _target(target) {}

    Binding addWithPriority(const ZelListener& listener, int priority = 0) {
        return registerListenerWithPriority(listener, false, priority);
    }
    Binding addInstantWithPriority(const ZelListener& listener, int priority = 0) {
        return registerListenerWithPriority(listener, true, priority);
    }

    ZelObject* target() const { return _target; }
    /// Another target drops every listener.
    void setTarget(ZelObject* target);

protected:
    void dispatchValues(std::span<ZelValue> values) override;
    Binding registerListener(const ZelListener& listener, bool instant) override;
    Binding registerListenerWithPriority(const ZelListener& listener, bool instant, int priority);

private:
    ZelObject* _target;
};
