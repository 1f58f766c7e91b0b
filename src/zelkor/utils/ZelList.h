#pragma once

#include <memory>
#include <utility>

/// A node of a singly linked list; it owns the nodes behind it.
template <class T>
struct ZelList {
    explicit ZelList(T payload, std::unique_ptr<ZelList> following = nullptr)
        : data(std::move(payload)), next(std::move(following)) {}
    ~ZelList() { destroy(); }

    /// Forgets the data and frees the nodes behind, one at a time, so that no length overflows the stack.
    void destroy() {
        data = T{};
        while (next) next = std::move(next->next);
    }

    T data;
    std::unique_ptr<ZelList> next;
};
