/*
 * Ties one listener to its signal by a weak reference, so a binding may outlive the signal. The
 * listener is checked on construction and whenever it or the strictness changes. A call is skipped
 * silently when the binding is disabled, has no listener or has lost its signal.
 */
#include "zelkor/signals/ZelSignalBinding.h"

#include <stdexcept>

#include "zelkor/signals/ZelSignal.h"

ZelSignalBinding::ZelSignalBinding(ZelListener listener, bool instant, ZelSignal* signal, int priority)
    : _listener(std::move(listener)),
      _strict(signal && signal->strict),
      _instant(instant),
      _priority(priority) {
    // Must precede the check, which reads the value classes from the live signal.
    if (signal) _signal = signal->watch();
    verifyListener(_listener);
}

void ZelSignalBinding::setListener(ZelListener listener) {
    if (!listener) {
        throw std::invalid_argument("Given listener is null. Did you want to set enabled to false instead?");
    }
    // Checked before it is stored, so a refused listener leaves the old one in place.
    verifyListener(listener);
    _listener = std::move(listener);
}

void ZelSignalBinding::setStrict(bool strict) {
    _strict = strict;
    verifyListener(_listener);
}

void ZelSignalBinding::execute(ZelValues values) {
    if (!enabled || !_listener || _signal.expired()) return;
    // Removed before the call, so that a dispatch started by the listener itself begins with a
    // list that no longer holds it.
    if (_instant) remove();
    _listener(values);
}

void ZelSignalBinding::remove() {
    // By a copy, since the removal may free this binding.
    if (const auto signal = _signal.lock()) signal->remove(ZelListener(_listener));
}

void ZelSignalBinding::destroy() {
    _signal.reset();
    _listener = nullptr;
}

std::string ZelSignalBinding::toString() const {
    return std::string("[SignalBinding listener: ") + (_listener ? "function" : "null") +
           ", instant: " + ZelValue(_instant).toString() + ", priority: " + std::to_string(_priority) +
           ", enabled: " + ZelValue(enabled).toString() + "]";
}

void ZelSignalBinding::verifyListener(const ZelListener& listener) const {
    if (!listener) throw std::invalid_argument("Given listener is null.");

    const auto signal = _signal.lock();
    if (!signal) throw std::runtime_error("Internal signal reference has not been set yet.");

    const int has = listener.parameterCount();
    const int needs = static_cast<int>(signal->valueClasses().size());
    // With two value classes, a listener of one parameter is refused when strict; otherwise it is
    // accepted and gets only the first value.
    if (_strict && has < needs) {
        throw std::invalid_argument("Listener has " + std::to_string(has) +
                                    (has == 1 ? " argument" : " arguments") + " but it needs to be " +
                                    std::to_string(needs) + " to math the signals value classes.");
    }
}
