// gravenfall-notice <process id> <title> <message> <button>...: shows a message box for the program of that
// process, and exits with the index of the pressed button. The box closes when that program ends.
#include "platform/sdl/Notice.h"

int main(int count, char** arguments) {
    return platform::showNotice({arguments + 1, arguments + count});
}
