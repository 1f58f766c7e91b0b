#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace platform {

/// A span of time, or a moment counted from the program's start.
using Time = std::chrono::nanoseconds;

/// Work that waits for its moment. Tasks of the same moment run in the order given.
class Scheduler {
    using Key = std::pair<Time, std::uint64_t>;
    using Tasks = std::map<Key, std::function<void()>>;

public:
    /// Keeps one task waiting for as long as it lives. It may outlive the scheduler.
    class [[nodiscard]] Ticket {
    public:
        Ticket() = default;
        Ticket(Ticket&&) = default;
        Ticket& operator=(Ticket&& other) noexcept;
        ~Ticket() { cancel(); }

        void cancel();
        /// False from the moment that the task starts.
        bool isWaiting() const;

    private:
        friend class Scheduler;
        Ticket(std::weak_ptr<Tasks> tasks, Key key) : _tasks(std::move(tasks)), _key(key) {}

        std::weak_ptr<Tasks> _tasks;
        Key _key;
    };

    Ticket at(Time due, std::function<void()> task);
    /// `Time::max()` when nothing waits.
    Time nextDue() const;
    /// Runs the earliest task; one must be waiting.
    void runNext();

private:
    std::shared_ptr<Tasks> _tasks = std::make_shared<Tasks>();
    std::uint64_t _issued = 0;
};

}  // namespace platform
