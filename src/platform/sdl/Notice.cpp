#include "platform/sdl/Notice.h"

#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/sdl/Sdl.h"

namespace platform {
namespace {

constexpr const char* PROGRAM = "gravenfall-notice";
/// The notice program's status when it has shown no box.
constexpr int NOT_SHOWN = 255;

/// Where the notice program's standard streams lead, and that it inherits no other file.
class QuietStreams {
public:
    QuietStreams() {
        posix_spawn_file_actions_init(&_actions);
        posix_spawn_file_actions_addopen(&_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
            posix_spawn_file_actions_addopen(&_actions, stream, "/dev/null", O_WRONLY, 0);
        }
        posix_spawn_file_actions_addclosefrom_np(&_actions, STDERR_FILENO + 1);
    }
    QuietStreams(const QuietStreams&) = delete;
    QuietStreams& operator=(const QuietStreams&) = delete;
    ~QuietStreams() { posix_spawn_file_actions_destroy(&_actions); }

    const posix_spawn_file_actions_t* get() const { return &_actions; }

private:
    posix_spawn_file_actions_t _actions{};
};

/// Has the system end this process as soon as its parent ends, and ends it now if the parent is gone.
void endWithParent(pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(NOT_SHOWN);
}

pid_t noticeProcess = 0;

void endWithNotice() {
    endWithParent(noticeProcess);
}

}  // namespace

Notice::Notice(const Alert& alert) {
    const std::string program = (programFile().parent_path() / PROGRAM).string();
    const std::string parent = std::to_string(getpid());
    std::vector<const char*> arguments{program.c_str(), parent.c_str(), alert.title.c_str(),
                                       alert.message.c_str()};
    for (const std::string& caption : alert.buttons) arguments.push_back(caption.c_str());
    arguments.push_back(nullptr);

    // The box has nothing to say there, and the complaints of X about its fonts would bury the program's own.
    const QuietStreams quiet;
    if (posix_spawn(&_process, program.c_str(), quiet.get(), nullptr, const_cast<char**>(arguments.data()),
                    environ) != 0) {
        _answer = NO_ANSWER;
    }
}

Notice::~Notice() {
    if (_answer) return;
    kill(_process, SIGKILL);
    collect(0);
}

std::optional<int> Notice::answer() {
    if (!_answer) collect(WNOHANG);
    return _answer;
}

int Notice::wait() {
    if (!_answer) collect(0);
    return *_answer;
}

void Notice::collect(int options) {
    int status = 0;
    pid_t ended = -1;
    do {
        ended = waitpid(_process, &status, options);
    } while (ended == -1 && errno == EINTR);
    if (ended == 0) return;
    const bool wasAnswered = ended == _process && WIFEXITED(status) && WEXITSTATUS(status) != NOT_SHOWN;
    _answer = wasAnswered ? WEXITSTATUS(status) : NO_ANSWER;
}

int showNotice(std::span<char* const> arguments) {
    constexpr std::size_t BEFORE_BUTTONS = 3;
    if (arguments.size() <= BEFORE_BUTTONS) return NOT_SHOWN;
    endWithParent(static_cast<pid_t>(std::strtol(arguments[0], nullptr, 10)));
    // SDL shows the box from a child process of its own, which has to end with this one in turn.
    noticeProcess = getpid();
    pthread_atfork(nullptr, nullptr, endWithNotice);

    const std::span<char* const> captions = arguments.subspan(BEFORE_BUTTONS);
    // A lone button is the answer to Return and Escape too; of several, only a click chooses.
    const Uint32 keys = captions.size() == 1 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT |
                                                   SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT
                                             : 0;
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const char* caption : captions) {
        buttons.push_back({.flags = keys, .buttonid = static_cast<int>(buttons.size()), .text = caption});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = nullptr,
                                 .title = arguments[1],
                                 .message = arguments[2],
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data(),
                                 .colorScheme = nullptr};
    int chosen = Notice::NO_ANSWER;
    const bool wasShown = SDL_ShowMessageBox(&box, &chosen) == 0;
    return wasShown && chosen >= 0 && chosen < NOT_SHOWN ? chosen : NOT_SHOWN;
}

}  // namespace platform
