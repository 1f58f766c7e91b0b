/*
 * Works on a linked list by recursion, copying only the nodes in front of the changed place and
 * sharing those behind it. The bindings themselves are shared between old and new lists, so
 * disabling or destroying one shows in every list that holds it.
 */
#include "zelkor/signals/ZelSignalBindingList.h"

#include <stdexcept>

const ZelSignalBindingList::List& ZelSignalBindingList::NIL() {
    // Never freed, so that signals with static lifetime can still use it while the program ends.
    static const List& nil = *new List(new ZelSignalBindingList);
    return nil;
}

ZelSignalBindingList::ZelSignalBindingList(Binding head, List tail)
    : head(std::move(head)), tail(std::move(tail)) {
    // Only NIL may lack a tail, because isEmpty() takes a missing tail for the end.
    if (this->tail) return;
    throw std::invalid_argument(this->head
                                    ? "Tail must not be null."
                                    : "Parameters head and tail are null. Use the NIL element instead.");
}

ZelSignalBindingList::List ZelSignalBindingList::insert(Binding binding) const {
    return std::make_shared<ZelSignalBindingList>(std::move(binding), shared_from_this());
}

ZelSignalBindingList::List ZelSignalBindingList::insertWithPriority(Binding binding) const {
    // Strictly greater, so equals keep their order: a new 5 put into 9, 5, 1 passes the 9 and the
    // old 5 and lands before the 1.
    if (isEmpty() || binding->priority() > head->priority()) return insert(std::move(binding));
    return tail->insertWithPriority(std::move(binding))->insert(head);
}

ZelSignalBindingList::List ZelSignalBindingList::remove(const ZelListener& listener) const {
    if (isEmpty() || !listener) return shared_from_this();
    if (head->listener() == listener) return tail;
    const List rest = tail->remove(listener);
    // An unchanged tail means that the listener is absent, so this same list is returned and no
    // node is copied.
    return rest == tail ? shared_from_this() : rest->insert(head);
}

ZelSignalBindingList::Binding ZelSignalBindingList::get(const ZelListener& listener) const {
    if (isEmpty()) return nullptr;
    return head->listener() == listener ? head : tail->get(listener);
}

void ZelSignalBindingList::destroy() const {
    for (const auto* node = this; !node->isEmpty(); node = node->tail.get()) node->head->destroy();
}

std::string ZelSignalBindingList::toString() const {
    std::string text = "[List ";
    for (const auto* node = this; !node->isEmpty(); node = node->tail.get())
        text += node->head->toString() + " -> ";
    return text + "Nil]";
}
