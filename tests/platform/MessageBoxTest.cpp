#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/MessageBox.h"

namespace platform {
namespace {

/// Leaves the variable unset until it goes.
class Unset {
public:
    explicit Unset(const char* name) : _name(name) {
        if (const char* value = std::getenv(name)) _value = value;
        unsetenv(name);
    }
    ~Unset() {
        if (_value) setenv(_name, _value->c_str(), 1);
    }

private:
    const char* _name;
    std::optional<std::string> _value;
};

// The box's own child ends with the program; a child forked after the box, which may run another program,
// keeps no such tie.
TEST(MessageBox, LeavesTheChildrenForkedAfterItAlone) {
    {
        // Where there is no display, it is closed at once.
        const Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY");
        showMessageBox("Gravenfall", "Shown nowhere");
    }
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        int signal = -1;
        prctl(PR_GET_PDEATHSIG, &signal);
        _exit(signal);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    const int signalOnParentsEnd = WEXITSTATUS(status);
    EXPECT_EQ(signalOnParentsEnd, 0);
}

}  // namespace
}  // namespace platform
