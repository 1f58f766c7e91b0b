/*
 * Sends a dispatch through three stages: prepare the event in the first value, call this signal's
 * listeners, then climb the target's bubble parents. An event that already has a target is sent on
 * as a clone, so the original keeps its target and signal. Both ways of registering end in the
 * priority insert, with 0 for listeners added without a priority.
 */
#include "zelkor/signals/ZelDeluxeSignal.h"

#include "zelkor/events/IBubbleEventHandler.h"

namespace {

void bubble(IEvent& event, ZelObject& from) {
    ZelObject* parent = from.bubbleParent();
    if (!parent) return;

    const auto held = parent->hold();
    if (auto* handler = dynamic_cast<IBubbleEventHandler*>(parent)) {
        event.currentTarget = parent;
        // A false result ends the climb; a parent that is no handler is passed over.
        if (!handler->onEventBubbled(event)) return;
    }
    bubble(event, *parent);
}

}  // namespace

void ZelDeluxeSignal::setTarget(ZelObject* target) {
    if (target != _target) clear();
    _target = target;
}

void ZelDeluxeSignal::dispatchValues(std::span<ZelValue> values) {
    checkValues(values);

    IEvent* event = values.empty() ? nullptr : values[0].object<IEvent>();
    if (!event) return executeBindings(values);

    std::shared_ptr<IEvent> clone;
    if (event->target) {
        clone = event->clone();
        values[0] = event = clone.get();
    }
    // Read into a local, so that nothing of this signal is touched after its listeners have run.
    ZelObject* target = _target;
    const auto held = target ? target->hold() : nullptr;
    event->target = event->currentTarget = target;
    event->signal = this;

    executeBindings(values);
    if (event->bubbles && target) bubble(*event, *target);
}

ZelSignal::Binding ZelDeluxeSignal::registerListener(const ZelListener& listener, bool instant) {
    return registerListenerWithPriority(listener, instant, 0);
}

ZelSignal::Binding ZelDeluxeSignal::registerListenerWithPriority(const ZelListener& listener, bool instant,
                                                                 int priority) {
    if (registrationPossible(listener, instant)) {
        _bindings = _bindings->insertWithPriority(
            std::make_shared<ZelSignalBinding>(listener, instant, this, priority));
    }
    return _bindings->get(listener);
}
