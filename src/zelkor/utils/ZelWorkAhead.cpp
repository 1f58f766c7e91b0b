#include "zelkor/utils/ZelWorkAhead.h"

ZelWorkAhead::ZelWorkAhead(std::vector<Job> jobs, int threads) {
    _slots.reserve(jobs.size());
    for (Job& job : jobs) _slots.push_back({.job = std::move(job)});
    _end = _slots.size();
    for (int i = 0; i < threads && std::cmp_less(i, _slots.size()); ++i) {
        // The second, so that a thread alone still goes down the list.
        const End end = i == 1 ? End::BACK : End::FRONT;
        _threads.emplace_back([this, end] { work(end); });
    }
}

ZelWorkAhead::~ZelWorkAhead() {
    {
        const std::scoped_lock locked(_lock);
        _isStopping = true;
    }
    _threads.clear();
}

ZelWorkAhead::Finish ZelWorkAhead::take(std::size_t index) {
    std::unique_lock locked(_lock);
    Slot& slot = _slots.at(index);
    if (slot.stage == Stage::WAITING) run(slot, locked);
    _done.wait(locked, [&] { return slot.stage == Stage::DONE; });
    if (slot.error) std::rethrow_exception(std::exchange(slot.error, nullptr));
    return std::exchange(slot.finish, nullptr);
}

void ZelWorkAhead::work(End end) {
    std::unique_lock locked(_lock);
    while (!_isStopping) {
        while (_next < _end && _slots[_next].stage != Stage::WAITING) ++_next;
        while (_end > _next && _slots[_end - 1].stage != Stage::WAITING) --_end;
        if (_next == _end) return;
        run(_slots[end == End::FRONT ? _next : _end - 1], locked);
    }
}

void ZelWorkAhead::run(Slot& slot, std::unique_lock<std::mutex>& locked) {
    slot.stage = Stage::RUNNING;
    const Job job = std::exchange(slot.job, nullptr);
    locked.unlock();
    Finish finish;
    std::exception_ptr error;
    try {
        finish = job();
    } catch (...) {
        error = std::current_exception();
    }
    locked.lock();
    slot.finish = std::move(finish);
    slot.error = error;
    slot.stage = Stage::DONE;
    _done.notify_all();
}
