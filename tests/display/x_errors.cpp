// Checks quor's handler of X errors on a live display: once the SDL display is opened, and
// still once it is closed (SDL closes its connections then, and the answer to a wake-up sent
// earlier arrives as it does), an event sent to a window that is gone is passed over, and any
// other error still reaches the handler that stood before. Prints what it found; ends with 0
// only when all hold.
// Usage: x_errors (with DISPLAY set)
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstdio>
#include <string>

#include "platform/display/sdl_display.h"

namespace {

int reachedRequest = -1;

int handlerBefore(Display*, XErrorEvent* error) {
    reachedRequest = error->request_code;
    return 0;
}

// An event sent to the window, which is gone: whether the handler before was left alone.
bool sendPassedOver(Display* d, Window gone) {
    reachedRequest = -1;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = gone;
    e.xclient.format = 32;
    XSendEvent(d, gone, False, NoEventMask, &e);
    XSync(d, False);
    return reachedRequest == -1;
}

}  // namespace

int main() {
    XSetErrorHandler(handlerBefore);
    std::string whyNot;
    auto display = quor::platform::makeSdlDisplay("x11", false, whyNot);
    if (!display) {
        std::printf("no SDL display: %s\n", whyNot.c_str());
        return 1;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    const Window gone = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(d, gone);
    XSync(d, False);

    const bool passedOver = sendPassedOver(d, gone);
    std::printf("an event sent to a window that is gone: %s\n", passedOver ? "passed over" : "reached the handler");
    display.reset();
    const bool passedOverOnceClosed = sendPassedOver(d, gone);
    std::printf("the same once the display is closed: %s\n",
                passedOverOnceClosed ? "passed over" : "reached the handler");

    XMapWindow(d, gone);
    XSync(d, False);
    const bool reached = reachedRequest == X_MapWindow;
    std::printf("a window that is gone mapped: %s\n", reached ? "reached the handler before" : "passed over");
    XCloseDisplay(d);
    return passedOver && passedOverOnceClosed && reached ? 0 : 1;
}
