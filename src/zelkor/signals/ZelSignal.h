#pragma once

#include <array>
#include <vector>

#include "zelkor/signals/ZelSignalBindingList.h"

/// An event source that checks what it carries, and calls its newest listener first.
///
///     ZelSignal eventClick{typeOf<ZelButton>()};
///     button->eventClick.add(this, &MenuState::startbtnClick);
///     button->eventClick.add([this, row](ZelButton&) { buy(row); });
///     eventClick.dispatch(this);
///
/// A dispatch calls the listeners that it began with, allocates nothing, and ends early only if the signal is
/// destroyed under it.
class ZelSignal {
public:
    using Binding = std::shared_ptr<ZelSignalBinding>;

    ZelSignal(std::initializer_list<ZelValue> valueClasses = {}) : ZelSignal(ZelValues(valueClasses)) {}
    explicit ZelSignal(ZelValues valueClasses) { setValueClasses(valueClasses); }
    ZelSignal(const ZelSignal&) = delete;
    ZelSignal& operator=(const ZelSignal&) = delete;
    virtual ~ZelSignal() = default;

    /// Whether new listeners must take every value that the signal declares.
    bool strict = true;

    /// A listener that is there already keeps its binding.
    Binding add(const ZelListener& listener) { return registerListener(listener, false); }
    /// For one call only.
    Binding addInstant(const ZelListener& listener) { return registerListener(listener, true); }
    /// Null when the listener is not there.
    Binding remove(const ZelListener& listener);

    Binding add(auto* receiver, auto method) { return add({receiver, method}); }
    Binding addInstant(auto* receiver, auto method) { return addInstant({receiver, method}); }
    Binding remove(auto* receiver, auto method) { return remove({receiver, method}); }

    void clear() { _bindings = ZelSignalBindingList::NIL(); }
    /// Ends every binding and drops the value classes; dispatching is harmless afterwards.
    void destroy();

    /// Throws, before any call, for too few values or one of the wrong type.
    template <class... Args>
    void dispatch(Args&&... args) {
        std::array<ZelValue, sizeof...(Args)> values{ZelValue(args)...};
        dispatchValues(values);
    }

    const std::vector<const ZelType*>& valueClasses() const { return _valueClasses; }
    /// Throws for an element that is no type.
    void setValueClasses(ZelValues valueClasses);
    int numListeners() const { return _bindings->length(); }

protected:
    virtual void dispatchValues(std::span<ZelValue> values);
    virtual Binding registerListener(const ZelListener& listener, bool instant);
    /// False when the listener is there already; throws when it is there the other way.
    bool registrationPossible(const ZelListener& listener, bool instant) const;
    void checkValues(ZelValues values) const;
    void executeBindings(ZelValues values) const;

    ZelSignalBindingList::List _bindings = ZelSignalBindingList::NIL();

private:
    friend class ZelSignalBinding;

    /// Expires when the signal is destroyed or freed.
    std::weak_ptr<ZelSignal> watch();

    std::vector<const ZelType*> _valueClasses;
    std::shared_ptr<ZelSignal> _lifetime;  ///< Points here without owning.
};
