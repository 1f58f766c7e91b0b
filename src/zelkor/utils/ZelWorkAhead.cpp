/*
 * Keeps a fixed list of slots under one lock, which is let go only while a job runs or the caller
 * waits. A slot goes from WAITING through RUNNING to DONE and never back. The workers look for
 * waiting slots at either end while the caller asks for one by index; both go through run(), whose
 * notification wakes a caller in take().
 */
#include "zelkor/utils/ZelWorkAhead.h"

#include <algorithm>

ZelWorkAhead::ZelWorkAhead(std::vector<Job> jobs, int threads) {
    _slots.reserve(jobs.size());
    for (Job& job : jobs) _slots.push_back({.job = std::move(job)});
    _end = _slots.size();
    // Set before the first thread starts, since each one lowers it; 8 threads for 3 jobs give 3, a
    // negative number gives 0.
    _idleThreads = std::min(static_cast<std::size_t>(std::max(threads, 0)), _slots.size());
    for (std::size_t i = 0, count = _idleThreads; i < count; ++i) {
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
    // Joins the threads, with the lock free again because a running job needs it to finish.
    _threads.clear();
}

ZelWorkAhead::Finish ZelWorkAhead::take(std::size_t index) {
    std::unique_lock locked(_lock);
    Slot& slot = _slots.at(index);
    // A thread that is free begins the job soon.
    const auto mustRun = [&] { return slot.stage == Stage::WAITING && _idleThreads == 0; };
    while (slot.stage != Stage::DONE) {
        if (mustRun()) {
            run(slot, locked);
        } else {
            _done.wait(locked, [&] { return slot.stage == Stage::DONE || mustRun(); });
        }
    }
    if (slot.error) std::rethrow_exception(std::exchange(slot.error, nullptr));
    return std::exchange(slot.finish, nullptr);
}

void ZelWorkAhead::work(End end) {
    std::unique_lock locked(_lock);
    while (!_isStopping) {
        while (_next < _end && _slots[_next].stage != Stage::WAITING) ++_next;
        while (_end > _next && _slots[_end - 1].stage != Stage::WAITING) --_end;
        if (_next == _end) return;
        // With no thread free, a caller waiting for a slot that is still WAITING must wake and run
        // it itself.
        if (--_idleThreads == 0) _done.notify_all();
        run(_slots[end == End::FRONT ? _next : _end - 1], locked);
        ++_idleThreads;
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
