#pragma once

#include <sys/types.h>

#include <optional>
#include <span>

#include "platform/MobileServices.h"

namespace platform {

/// A message box in a process of its own, the notice program beside this one, so that the program goes on
/// while the box is open. The box closes when the notice goes, and when the program ends in any way.
class Notice {
public:
    /// The answer of a box that no button closed, or that could not be shown.
    static constexpr int NO_ANSWER = -1;

    /// Opens the box. Without the notice program, or where it cannot show the box, the notice closes at once.
    explicit Notice(const Alert& alert);
    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;
    ~Notice();

    /// The index of the pressed button once the box has closed; nothing while it is open. Never waits.
    std::optional<int> answer();
    /// Waits for the box to close, and gives the index of the pressed button.
    int wait();

private:
    /// Takes the box's end, if it has come or `options` of `waitpid` say to wait for it.
    void collect(int options);

    pid_t _process = -1;
    std::optional<int> _answer;
};

/// All that the notice program does. Its arguments are the process id of the program that it serves, the
/// title, the message and the captions of the buttons. Gives its exit status: the index of the pressed
/// button, or a higher number when it showed nothing.
int showNotice(std::span<char* const> arguments);

}  // namespace platform
