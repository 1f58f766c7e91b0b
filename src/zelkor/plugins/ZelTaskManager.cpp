/*
 * Runs queued tasks one at a time, calling the head once per update until it answers true, or just
 * once if it is instant. Adding a task starts the manager, which joins the running plug-ins; an
 * update that finds the queue empty stops it and dispatches eventComplete. finish unlinks a task
 * and, in a cycle, puts it back at the end.
 */
#include "zelkor/plugins/ZelTaskManager.h"

#include "zelkor/ZelG.h"
#include "zelkor/plugins/ZelPluginManager.h"

void ZelTaskManager::addTask(Function func, bool ignoreCycle) {
    push(std::make_shared<Record>(Record{std::move(func), ignoreCycle, false}));
    start();
}

void ZelTaskManager::addInstantTask(Function func, bool ignoreCycle) {
    push(std::make_shared<Record>(Record{std::move(func), ignoreCycle, true}));
    start();
}

void ZelTaskManager::addUrgentTask(Function func, bool ignoreCycle) {
    unshift(std::make_shared<Record>(Record{std::move(func), ignoreCycle, false}));
    start();
}

void ZelTaskManager::addUrgentInstantTask(Function func, bool ignoreCycle) {
    unshift(std::make_shared<Record>(Record{std::move(func), ignoreCycle, true}));
    start();
}

void ZelTaskManager::addPause(double delay, bool ignoreCycle) {
    addTask([this, delay] { return taskPause(delay); }, ignoreCycle);
}

void ZelTaskManager::nextTask(bool ignoreCycle) {
    finish(_queue, ignoreCycle);
}

void ZelTaskManager::clear() {
    stop();
    _queue.reset();
    _delay = 0;
}

void ZelTaskManager::destroy() {
    clear();
    eventComplete.destroy();
}

void ZelTaskManager::update() {
    const auto held = hold();
    if (!_queue || !_started) {
        // Stopped before the dispatch, so that a listener that adds a task starts the manager
        // again.
        stop();
        eventComplete.dispatch(this);
        return;
    }

    // The call may put other tasks in front, so it is the task that ran that finishes, wherever it now
    // stands.
    const Task task = _queue->data;
    const bool done = task->func();
    // If the task called clear, _started is false; if it is no longer queued, linkOf gives the
    // empty end link and finish does nothing.
    if (_started && (done || task->instant)) finish(linkOf(task), task->ignoreCycle);
}

void ZelTaskManager::setPause(bool paused) {
    _paused = paused;
    if (!_started) return;
    if (paused) {
        ZelG::plugins->remove(*this);
    } else {
        ZelG::plugins->add(*this);
    }
}

int ZelTaskManager::numTasks() const {
    int count = 0;
    for (const auto* node = _queue.get(); node; node = node->next.get()) ++count;
    return count;
}

void ZelTaskManager::start() {
    if (_started) return;
    _started = true;
    setPause(false);
}

void ZelTaskManager::stop() {
    if (_started && ZelG::plugins) ZelG::plugins->remove(*this);
    _started = false;
}

bool ZelTaskManager::taskPause(double delay) {
    _delay += ZelG::elapsed;
    // With a delay of 1 and frames of 0.25, the fourth frame reaches 1.0 and still waits; the
    // fifth ends the pause.
    if (_delay <= delay) return false;
    _delay = 0;
    return true;
}

void ZelTaskManager::push(Task task) {
    // The search for null runs to the empty link at the end, which is why a null task must not be
    // queued.
    if (task) linkOf(nullptr) = std::make_unique<ZelList<Task>>(std::move(task));
}

void ZelTaskManager::unshift(Task task) {
    _queue = std::make_unique<ZelList<Task>>(std::move(task), std::move(_queue));
}

ZelTaskManager::Task ZelTaskManager::shift() {
    Task task = _queue ? _queue->data : nullptr;
    nextTask(true);
    return task;
}

ZelTaskManager::Link& ZelTaskManager::linkOf(const Task& task) {
    Link* link = &_queue;
    while (*link && (*link)->data != task) link = &(*link)->next;
    return *link;
}

void ZelTaskManager::finish(Link& link, bool ignoreCycle) {
    if (!link) return;
    Task task = std::move(link->data);
    // Unlinked before the push, whose search for null would otherwise stop at the emptied node.
    // With tasks A and B in a cycle, finishing A leaves B, A.
    link = std::move(link->next);
    if (_cycle && !ignoreCycle) push(std::move(task));
}
