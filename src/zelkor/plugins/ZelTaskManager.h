#pragma once

#include <functional>

#include "zelkor/plugins/IPlugin.h"
#include "zelkor/signals/ZelSignal.h"
#include "zelkor/utils/ZelList.h"

/// Calls the task at the head of its queue once a frame until it is done. It is a running plug-in only while
/// it has work.
class ZelTaskManager : public ZelObject, public IPlugin {
public:
    /// A call with its arguments bound, which answers true when it is done; no answer counts as false.
    class Function {
    public:
        template <std::invocable Call>
        Function(Call call) {
            if constexpr (std::is_void_v<std::invoke_result_t<Call>>) {
                _call = [call = std::move(call)]() mutable { return call(), false; };
            } else {
                _call = std::move(call);
            }
        }
        bool operator()() const { return _call(); }

    private:
        std::function<bool()> _call;
    };

    /// With `cycle`, a finished task goes to the end of the queue, unless it was added with `ignoreCycle`.
    explicit ZelTaskManager(bool cycle = false) : _cycle(cycle) {}

    /// Comes in the frame after the last task has finished.
    ZelSignal eventComplete{typeOf<ZelTaskManager>()};

    void addTask(Function func, bool ignoreCycle = false);
    /// Done after one call, whatever it answers.
    void addInstantTask(Function func, bool ignoreCycle = false);
    /// In front of the queue.
    void addUrgentTask(Function func, bool ignoreCycle = false);
    void addUrgentInstantTask(Function func, bool ignoreCycle = false);
    /// Waits until more than `delay` seconds of frame time have passed.
    void addPause(double delay, bool ignoreCycle = false);
    /// Finishes the task at the head.
    void nextTask(bool ignoreCycle = false);
    /// Drops every task without `eventComplete`.
    void clear();
    void destroy();

    void update() override;
    void draw(ZelCamera&) override {}

    bool pause() const { return _paused; }
    void setPause(bool paused);
    bool isStarted() const { return _started; }
    int numTasks() const;

protected:
    struct Record {
        Function func;
        bool ignoreCycle;
        bool instant;
    };
    using Task = std::shared_ptr<Record>;

    void start();
    void stop();
    bool taskPause(double delay);
    void push(Task task);
    void unshift(Task task);
    /// Null when the queue is empty.
    Task shift();

private:
    using Link = std::unique_ptr<ZelList<Task>>;

    /// The link that holds the task, or the empty one at the queue's end.
    Link& linkOf(const Task& task);
    void finish(Link& link, bool ignoreCycle);

    Link _queue;
    bool _cycle;
    bool _started = false;
    bool _paused = false;
    double _delay = 0;
};
