#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

/// Runs a list of jobs on threads of its own while the caller takes their results one by one, in list order.
/// The threads begin the jobs in that order too, but for one of them, which begins them from the end: a long
/// job near the end is then under way early, instead of being left to finish alone after all the others. A
/// job that no thread has begun when it is taken runs on the caller's thread if every thread is busy, so that
/// none waits for a thread; while one is free, the caller leaves the job to it.
class ZelWorkAhead {
public:
    /// What a job gives: work to finish on the caller's thread at the job's turn, such as caching what it
    /// made.
    using Finish = std::function<void()>;
    using Job = std::function<Finish()>;

    /// Begins at once on `threads` threads; with none, every job runs when it is taken.
    ZelWorkAhead(std::vector<Job> jobs, int threads);
    ZelWorkAhead(const ZelWorkAhead&) = delete;
    ZelWorkAhead& operator=(const ZelWorkAhead&) = delete;
    /// Waits for the jobs under way; the others never run.
    ~ZelWorkAhead();

    std::size_t size() const { return _slots.size(); }
    /// What job `index` gave, once it is done; rethrows what it threw. Each job is taken at most once.
    Finish take(std::size_t index);

private:
    enum class Stage { WAITING, RUNNING, DONE };
    struct Slot {
        Job job;
        Stage stage = Stage::WAITING;
        Finish finish{};
        std::exception_ptr error{};
    };

    enum class End { FRONT, BACK };

    /// Begins the waiting jobs one by one, from `end` of the list, until none is left.
    void work(End end);
    /// Runs the job with the lock held on entry and on return, but not meanwhile.
    void run(Slot& slot, std::unique_lock<std::mutex>& locked);

    std::mutex _lock;  ///< Over all below but the threads: the caller and the threads share the slots.
    std::condition_variable _done;
    std::vector<Slot> _slots;
    std::size_t _next = 0;         ///< The first slot that may still wait.
    std::size_t _end = 0;          ///< One past the last slot that may still wait.
    std::size_t _idleThreads = 0;  ///< Started or not, but running no job.
    bool _isStopping = false;
    std::vector<std::jthread> _threads;
};
