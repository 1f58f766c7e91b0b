#pragma once

#include "zelkor/signals/ZelSignalBinding.h"

/// An immutable list of bindings. A change makes new nodes in front and shares the rest, so a dispatch can
/// walk the list that it began with while listeners come and go.
class ZelSignalBindingList : public std::enable_shared_from_this<ZelSignalBindingList> {
public:
    using Binding = std::shared_ptr<ZelSignalBinding>;
    using List = std::shared_ptr<const ZelSignalBindingList>;

    /// The empty list, in which every list ends.
    static const List& NIL();

    /// Throws without a tail.
    ZelSignalBindingList(Binding head, List tail);

    const Binding head;
    const List tail;

    bool isEmpty() const { return tail == nullptr; }
    int length() const { return isEmpty() ? 0 : 1 + tail->length(); }

    /// With the binding in front.
    List insert(Binding binding) const;
    /// With the binding behind all of the same or a higher priority.
    List insertWithPriority(Binding binding) const;
    List remove(const ZelListener& listener) const;

    bool contains(const ZelListener& listener) const { return get(listener) != nullptr; }
    /// Null when it is absent.
    Binding get(const ZelListener& listener) const;

    /// Destroys every binding.
    void destroy() const;
    std::string toString() const;

private:
    ZelSignalBindingList() = default;
};
