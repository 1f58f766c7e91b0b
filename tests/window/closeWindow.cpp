// close-window <id>: asks a window to close, as a window manager does for its close button.
#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>

int main(int count, char** arguments) {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (count != 2 || !display) return EXIT_FAILURE;

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::strtoul(arguments[1], nullptr, 0);
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    return XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event) ? EXIT_SUCCESS
                                                                                       : EXIT_FAILURE;
}
