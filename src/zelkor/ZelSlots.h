#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

/// A list of pointers that keeps its length: a removal empties a slot and the next addition fills the first
/// empty one. That is what lets its members come and go in the middle of a walk.
template <class Pointer>
class ZelSlots {
public:
    using Item = typename std::pointer_traits<Pointer>::element_type;

    /// Empty slots count.
    int size() const { return static_cast<int>(_slots.size()); }
    Pointer& operator[](int index) { return _slots[index]; }
    const Pointer& operator[](int index) const { return _slots[index]; }

    /// −1 when it is absent.
    int indexOf(const Item& item) const {
        return indexIf([&](const Item& held) { return &held == &item; });
    }
    bool contains(const Item& item) const { return indexOf(item) >= 0; }

    void put(Pointer item) {
        const auto empty = std::ranges::find(_slots, Pointer{});
        if (empty == _slots.end()) {
            _slots.push_back(std::move(item));
        } else {
            *empty = std::move(item);
        }
    }

    /// Gives what the item's slot held, or null. With `splice` the slot is cut out.
    Pointer take(const Item& item, bool splice = false) {
        const int index = indexOf(item);
        if (index < 0) return {};
        Pointer taken = std::exchange(_slots[index], Pointer{});
        if (splice) _slots.erase(_slots.begin() + index);
        return taken;
    }

    void clear() { std::vector<Pointer>().swap(_slots); }
    /// Cuts out the empty slots; the items keep their order. Not in the middle of a walk.
    void cutEmpty() { std::erase(_slots, Pointer{}); }

    /// Goes by index and holds the item that it visits, so `visit` may change the list in any way.
    template <class Visit>
    void forEach(Visit visit) const {
        for (int i = 0; i < size(); ++i) {
            if (const Pointer item = _slots[i]) visit(*item);
        }
    }

    template <class Test>
    int indexIf(Test test) const {
        for (int i = 0; i < size(); ++i) {
            if (_slots[i] && test(*_slots[i])) return i;
        }
        return -1;
    }

    /// The first item that passes, or null.
    template <class Test>
    Pointer find(Test test) const {
        const int index = indexIf(test);
        return index < 0 ? Pointer{} : _slots[index];
    }

    template <class Test>
    int count(Test test) const {
        return std::ranges::count_if(_slots, [&](const Pointer& item) { return item && test(*item); });
    }

    /// Rising by `less` with the empty slots first, or the other way round. Equal items keep their order, and
    /// a list that is nearly sorted, as one that is sorted every frame is, costs one pass.
    template <class Less>
    void sort(Less less, bool descending) {
        const auto rises = [&](const Pointer& a, const Pointer& b) { return b && (!a || less(*a, *b)); };
        for (int i = 1; i < size(); ++i) {
            for (int j = i; j > 0; --j) {
                Pointer &earlier = _slots[j - 1], &later = _slots[j];
                if (!(descending ? rises(earlier, later) : rises(later, earlier))) break;
                std::swap(earlier, later);
            }
        }
    }

private:
    std::vector<Pointer> _slots;
};
