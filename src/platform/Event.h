#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// Keeps one handler on an `Event` for as long as it lives. Either may go first.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> handler) : _handler(std::move(handler)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void cancel() { _handler.reset(); }
    explicit operator bool() const { return _handler != nullptr; }

private:
    std::shared_ptr<void> _handler;
};

/// Something that the machine reports. Handlers run oldest first, and may subscribe, cancel, or free the
/// event's owner; one that joins during a call is first reached by the next.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription subscribe(Handler handler) {
        auto owned = std::make_shared<Handler>(std::move(handler));
        auto next = _handlers ? std::make_shared<List>(*_handlers) : std::make_shared<List>();
        std::erase_if(*next, [](const auto& entry) { return entry.expired(); });
        next->push_back(owned);
        _handlers = std::move(next);
        return Subscription(std::move(owned));
    }

    void emit(Args... args) const {
        emitWhile([] { return true; }, args...);
    }

    /// Asks `goOn` before each handler.
    template <class Predicate>
    void emitWhile(Predicate goOn, Args... args) const {
        const auto handlers = _handlers;
        if (!handlers) return;
        for (const auto& entry : *handlers) {
            if (!goOn()) return;
            if (const auto handler = entry.lock()) (*handler)(args...);
        }
    }

private:
    using List = std::vector<std::weak_ptr<Handler>>;
    std::shared_ptr<const List> _handlers;
};

}  // namespace platform
