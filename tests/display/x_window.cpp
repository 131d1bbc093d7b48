// A small X client for the real-window test:
//   x_window wait NAME SECONDS   waits up to SECONDS (0: looks once) for a viewable window
//                                titled NAME, prints "x y w h"
//   x_window pixel X Y           prints the root window's pixel at (X, Y) as RRGGBB
//   x_window close NAME          asks the window titled NAME to close, as a window manager does
//   x_window cover NAME          covers the window titled NAME with a window of its own for a
//                                moment, so that the X server loses what it showed
//   x_window differ NAME PNG     compares what the window titled NAME shows with the picture
//                                PNG: prints "none", or the bounds "x0 y0 x1 y1" (x1, y1 past
//                                the last) of the pixels that differ and how many they are.
//                                A window of another size is compared with the picture as
//                                SDL's software renderer scales it to that size (linearly),
//                                as a whole: what a scaled window showed when each show
//                                scaled the whole picture
//   x_window changes NAME MOST SECONDS
//                                counts how often the picture of the window titled NAME changes
//                                until the window is gone, has changed MOST times or SECONDS have
//                                passed; prints the count (0 when there is no such window)
#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// The picture's `width` x `height` RGB pixels as 0xRRGGBB, scaled to `toWidth` x
// `toHeight` through an SDL texture and software renderer as quor's display scaled a
// window; empty when SDL fails.
std::vector<std::uint32_t> scaled(const unsigned char* rgb, int width, int height, int toWidth, int toHeight) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint32_t>(rgb[3 * i]) << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
    if (width == toWidth && height == toHeight) return pixels;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, toWidth, toHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = out ? SDL_CreateSoftwareRenderer(out) : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC,
                                                        width, height)
                                    : nullptr;
    std::vector<std::uint32_t> result;
    if (texture && SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4) == 0 &&
        SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0) {
        SDL_RenderPresent(renderer);
        result.resize(static_cast<std::size_t>(toWidth) * toHeight);
        for (int y = 0; y < toHeight; ++y)
            std::memcpy(result.data() + static_cast<std::size_t>(y) * toWidth,
                        static_cast<const unsigned char*>(out->pixels) + static_cast<std::size_t>(y) * out->pitch,
                        static_cast<std::size_t>(toWidth) * 4);
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (out) SDL_FreeSurface(out);
    return result;
}

}  // namespace

// Prints where the window shows other pixels than the picture (scaled to the window's
// size); false when either cannot be read.
bool differ(Display* d, Window w, const char* png) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return false;
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> picture{stbi_load(png, &width, &height, &channels, 3),
                                                                   stbi_image_free};
    if (!picture) {
        std::fprintf(stderr, "x_window: cannot read %s\n", png);
        return false;
    }
    const std::vector<std::uint32_t> wanted = scaled(picture.get(), width, height, a.width, a.height);
    if (wanted.empty()) {
        std::fprintf(stderr, "x_window: cannot scale %s to %dx%d: %s\n", png, a.width, a.height, SDL_GetError());
        return false;
    }
    width = a.width, height = a.height;
    XImage* img = XGetImage(d, w, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!img) return false;
    int x0 = width, y0 = height, x1 = 0, y1 = 0;
    long count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(img, x, y);
            if ((p & 0xFFFFFF) == (wanted[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF)) continue;
            ++count;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        }
    XDestroyImage(img);
    if (count == 0) std::printf("none\n");
    else std::printf("%d %d %d %d %ld\n", x0, y0, x1, y1, count);
    return true;
}

// The window's picture, or nothing once the window is gone or no longer shown.
std::optional<std::vector<char>> pictureOf(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return std::nullopt;
    XImage* img = XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes,
                            ZPixmap);
    if (!img) return std::nullopt;
    std::vector<char> bytes(img->data, img->data + static_cast<std::size_t>(img->bytes_per_line) * img->height);
    XDestroyImage(img);
    return bytes;
}

// How often the window's picture changes from now until it is gone, at most `most` times
// and for at most `seconds`.
int changesOf(Display* d, Window w, int most, int seconds) {
    const std::time_t until = std::time(nullptr) + seconds;
    std::optional<std::vector<char>> last = pictureOf(d, w);
    int changes = 0;
    while (last && changes < most && std::time(nullptr) < until) {
        std::optional<std::vector<char>> now = pictureOf(d, w);
        if (now && *now != *last) ++changes;
        last = std::move(now);
    }
    return changes;
}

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
        for (int tries = std::atoi(argv[3]) * 10; tries >= 0; --tries) {
            if (const Window w = findNamed(d, root, argv[2])) {
                XWindowAttributes a;
                int x = 0, y = 0;
                Window child;
                if (XGetWindowAttributes(d, w, &a) && XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child)) {
                    std::printf("%d %d %d %d\n", x, y, a.width, a.height);
                    return 0;
                }
            }
            if (tries > 0) usleep(100000);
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
    if (cmd == "cover" && argc == 3) {
        const Window w = findNamed(d, root, argv[2]);
        XWindowAttributes a;
        int x = 0, y = 0;
        Window child;
        if (!w || !XGetWindowAttributes(d, w, &a) || !XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child)) return 1;
        XSetWindowAttributes over{};
        over.override_redirect = True;
        over.background_pixel = WhitePixel(d, DefaultScreen(d));
        const Window cover = XCreateWindow(d, root, x, y, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), 0,
                                           CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel,
                                           &over);
        XMapRaised(d, cover);
        XSync(d, False);
        usleep(200000);
        XDestroyWindow(d, cover);
        XSync(d, False);
        return 0;
    }
    if (cmd == "changes" && argc == 5) {
        const Window w = findNamed(d, root, argv[2]);
        std::printf("%d\n", w ? changesOf(d, w, std::atoi(argv[3]), std::atoi(argv[4])) : 0);
        return 0;
    }
    if (cmd == "differ" && argc == 4) {
        const Window w = findNamed(d, root, argv[2]);
        return w && differ(d, w, argv[3]) ? 0 : 1;
    }
    return 2;
}
