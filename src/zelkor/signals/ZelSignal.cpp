/*
 * Keeps the listeners in an immutable list that is replaced on each change, and checks the values
 * before walking it. The list pointer is never null, since an empty signal points at the shared
 * NIL.
 */
#include "zelkor/signals/ZelSignal.h"

#include <stdexcept>
#include <utility>

ZelSignal::Binding ZelSignal::remove(const ZelListener& listener) {
    Binding binding = _bindings->get(listener);
    if (binding) _bindings = _bindings->remove(listener);
    return binding;
}

void ZelSignal::destroy() {
    // Goes first, so that bindings still held by a running dispatch see an expired signal and skip
    // their call.
    _lifetime.reset();
    _valueClasses.clear();
    // The signal already points at NIL while the old bindings let go of their listeners, so code
    // run by that release finds an empty signal.
    std::exchange(_bindings, ZelSignalBindingList::NIL())->destroy();
}

void ZelSignal::setValueClasses(ZelValues valueClasses) {
    // Filled apart from the member, so a throw keeps the earlier classes. The loop runs backwards:
    // with items 0 and 2 invalid, the error names index 2.
    std::vector<const ZelType*> types(valueClasses.size());
    for (std::size_t i = types.size(); i-- > 0;) {
        types[i] = valueClasses[i].type();
        if (types[i]) continue;
        throw std::invalid_argument("Invalid valueClasses argument: item at index " + std::to_string(i) +
                                    " should be a Class but was: <" + valueClasses[i].toString() + ">." +
                                    valueClasses[i].typeName());
    }
    _valueClasses = std::move(types);
}

void ZelSignal::dispatchValues(std::span<ZelValue> values) {
    checkValues(values);
    executeBindings(values);
}

ZelSignal::Binding ZelSignal::registerListener(const ZelListener& listener, bool instant) {
    if (registrationPossible(listener, instant)) {
        // The binding's constructor may throw; the list is then still the old one.
        _bindings = _bindings->insert(std::make_shared<ZelSignalBinding>(listener, instant, this));
    }
    return _bindings->get(listener);
}

bool ZelSignal::registrationPossible(const ZelListener& listener, bool instant) const {
    const Binding existing = _bindings->get(listener);
    if (existing && existing->instant() != instant) {
        throw std::logic_error(
            "You cannot addOnce() then add() the same listener without removing the relationship first.");
    }
    return !existing;
}

void ZelSignal::checkValues(ZelValues values) const {
    if (values.size() < _valueClasses.size()) {
        throw std::invalid_argument("Incorrect number of arguments. Expected at least " +
                                    std::to_string(_valueClasses.size()) + " but received " +
                                    std::to_string(values.size()) + ".");
    }
    // Values beyond the declared classes go through unchecked, and so do empty ones.
    for (std::size_t i = 0; i < _valueClasses.size(); ++i) values[i].expect(*_valueClasses[i]);
}

void ZelSignal::executeBindings(ZelValues values) const {
    // A listener may free this signal, so nothing of it is touched once the list is held.
    const auto bindings = _bindings;
    for (const auto* node = bindings.get(); !node->isEmpty(); node = node->tail.get())
        node->head->execute(values);
}

std::weak_ptr<ZelSignal> ZelSignal::watch() {
    // The deleter does nothing, so this pointer only reports the signal's life. A binding made
    // after destroy() gets a fresh one, while older bindings stay expired.
    if (!_lifetime) _lifetime.reset(this, [](ZelSignal*) {});
    return _lifetime;
}
