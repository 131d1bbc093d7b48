// A small X client for the real-window test:
//   x_window wait NAME SECONDS   waits for a viewable window titled NAME, prints "x y w h"
//   x_window pixel X Y           prints the root window's pixel at (X, Y) as RRGGBB
//   x_window close NAME          asks the window titled NAME to close, as a window manager does
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

// Windows come and go while the tree is walked (a loaded machine, SDL's own helper
// windows): a request on a window that is already gone is not an error of the test.
int ignoreGoneWindows(Display*, XErrorEvent* e) {
    if (e->error_code != BadWindow && e->error_code != BadDrawable && e->error_code != BadMatch) {
        char text[256];
        XGetErrorText(e->display, e->error_code, text, sizeof text);
        std::fprintf(stderr, "x_window: X error %s\n", text);
    }
    return 0;
}

Window findNamed(Display* d, Window w, const std::string& name) {
    char* title = nullptr;
    if (XFetchName(d, w, &title) && title) {
        const bool same = name == title;
        XFree(title);
        XWindowAttributes a;
        if (same && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < n && !found; ++i) found = findNamed(d, children[i], name);
    if (children) XFree(children);
    return found;
}

}  // namespace

int run(Display* d, int argc, char** argv);

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "x_window: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreGoneWindows);
    const int status = run(d, argc, argv);
    XCloseDisplay(d);
    return status;
}

int run(Display* d, int argc, char** argv) {
    const std::string cmd = argv[1];
    const Window root = DefaultRootWindow(d);
    if (cmd == "wait" && argc == 4) {
        for (int tries = std::atoi(argv[3]) * 10; tries > 0; --tries) {
            if (const Window w = findNamed(d, root, argv[2])) {
                XWindowAttributes a;
                int x = 0, y = 0;
                Window child;
                if (XGetWindowAttributes(d, w, &a) && XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child)) {
                    std::printf("%d %d %d %d\n", x, y, a.width, a.height);
                    return 0;
                }
            }
            usleep(100000);
        }
        return 1;
    }
    if (cmd == "pixel" && argc == 4) {
        XImage* img = XGetImage(d, root, std::atoi(argv[2]), std::atoi(argv[3]), 1, 1, AllPlanes, ZPixmap);
        if (!img) return 1;
        const unsigned long p = XGetPixel(img, 0, 0);
        std::printf("%02lX%02lX%02lX\n", (p & img->red_mask) >> 16, (p & img->green_mask) >> 8, p & img->blue_mask);
        XDestroyImage(img);
        return 0;
    }
    if (cmd == "close") {
        const Window w = findNamed(d, root, argv[2]);
        if (!w) return 1;
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        const Status sent = XSendEvent(d, w, False, NoEventMask, &e);
        XSync(d, False);
        return sent ? 0 : 1;
    }
    return 2;
}
