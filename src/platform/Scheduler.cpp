#include "platform/Scheduler.h"

namespace platform {

Scheduler::Ticket& Scheduler::Ticket::operator=(Ticket&& other) noexcept {
    cancel();
    _tasks = std::move(other._tasks);
    _key = other._key;
    return *this;
}

void Scheduler::Ticket::cancel() {
    // Taken out before it is freed, since what the task holds may cancel other tickets as it goes.
    if (const auto tasks = std::exchange(_tasks, {}).lock()) tasks->extract(_key);
}

bool Scheduler::Ticket::isWaiting() const {
    const auto tasks = _tasks.lock();
    return tasks && tasks->contains(_key);
}

Scheduler::Ticket Scheduler::at(Time due, std::function<void()> task) {
    const Key key{due, _issued++};
    _tasks->emplace(key, std::move(task));
    return {_tasks, key};
}

Time Scheduler::nextDue() const {
    return _tasks->empty() ? Time::max() : _tasks->begin()->first.first;
}

void Scheduler::runNext() {
    _tasks->extract(_tasks->begin()).mapped()();
}

}  // namespace platform
