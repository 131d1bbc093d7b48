#include "platform/sdl_display.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "platform/interruption.h"
#include "platform/scaling.h"
#include "platform/shared_library.h"

namespace quor::platform {
namespace {

// SDL2 is loaded only when a display is to be opened: a headless run never loads it
// (nor what it pulls in: X11, Wayland, PulseAudio).
#define QUOR_SDL_FUNCTIONS(X)                                                                        \
    X(SDL_CreateRenderer) X(SDL_CreateTexture) X(SDL_CreateWindow)                                   \
    X(SDL_DestroyRenderer) X(SDL_DestroyTexture) X(SDL_DestroyWindow) X(SDL_GetCurrentDisplayMode)   \
    X(SDL_GetDisplayUsableBounds) X(SDL_GetError) X(SDL_GetWindowFlags) X(SDL_GetWindowID)           \
    X(SDL_GetWindowSize)                                                                             \
    X(SDL_HideWindow) X(SDL_Init) X(SDL_LockTexture) X(SDL_MinimizeWindow) X(SDL_PollEvent) X(SDL_Quit) \
    X(SDL_RaiseWindow) X(SDL_RestoreWindow) X(SDL_RenderClear) X(SDL_RenderCopy) X(SDL_RenderPresent) \
    X(SDL_GetRendererOutputSize)                                                                     \
    X(SDL_SetHint) X(SDL_SetRenderDrawColor) X(SDL_SetWindowTitle) X(SDL_ShowWindow)                 \
    X(SDL_StartTextInput) X(SDL_UnlockTexture) X(SDL_WaitEventTimeout) X(SDL_PushEvent)              \
    X(SDL_GetWindowWMInfo) X(SDL_GetWindowPixelFormat) X(SDL_GetWindowSurface) X(SDL_UpdateWindowSurfaceRects)

struct SdlLibrary {
    QUOR_SDL_FUNCTIONS(QUOR_LIBRARY_FIELD)
};

// nullopt when libSDL2 or one of its functions is missing.
std::optional<SdlLibrary> loadSdl() {
    FunctionLoader<SdlLibrary> loader;
    loader.open({"libSDL2-2.0.so.0", "libSDL2.so"}, false);
    QUOR_SDL_FUNCTIONS(QUOR_LIBRARY_BIND)
    return loader.loaded();
}

// The X11 calls that have the X server itself paint a window in one colour, from the
// libX11 that SDL has loaded; nullopt without it.
#define QUOR_X_BACKGROUND_FUNCTIONS(X) X(XSetWindowBackground) X(XClearArea) X(XFlush)

struct XBackground {
    QUOR_X_BACKGROUND_FUNCTIONS(QUOR_LIBRARY_FIELD)
};

std::optional<XBackground> loadXBackground() {
    FunctionLoader<XBackground> loader;
    loader.open({"libX11.so.6"}, false);
    QUOR_X_BACKGROUND_FUNCTIONS(QUOR_LIBRARY_BIND)
    return loader.loaded();
}

// The parts of `whole` outside `inner`, which lies within it (at most four bands).
std::vector<PixelRect> around(const PixelRect& whole, const PixelRect& inner) {
    if (inner.empty()) return {whole};
    const std::vector<PixelRect> bands{{whole.x0, whole.y0, whole.x1, inner.y0},
                                       {whole.x0, inner.y1, whole.x1, whole.y1},
                                       {whole.x0, inner.y0, inner.x0, inner.y1},
                                       {inner.x1, inner.y0, whole.x1, inner.y1}};
    std::vector<PixelRect> out;
    std::copy_if(bands.begin(), bands.end(), std::back_inserter(out), [](const PixelRect& r) { return !r.empty(); });
    return out;
}

// Every scene window shows in this one SDL window.
constexpr WindowId sceneKey = -1;

class SdlDisplay final : public DisplayBackend {
public:
    explicit SdlDisplay(const SdlLibrary& library) : sdl(library), refreshNanos_(refreshOf(library)) {
        // An interrupt ends the run at a safe point; a wait for events is none until it wakes.
        wakeOnInterrupt([push = sdl.SDL_PushEvent] {
            SDL_Event e{};
            e.type = SDL_USEREVENT;
            push(&e);
        });
    }
    ~SdlDisplay() override {
        wakeOnInterrupt(nullptr);
        for (auto& [key, shown] : shown_) destroy(shown);
        sdl.SDL_Quit();
    }

    bool present() const override { return true; }

    void windowChanged(WindowId id, const WindowRecord& record) override {
        const WindowId key = record.onSceneSurface ? sceneKey : id;
        if (record.onSceneSurface) sceneWindow_ = id;
        auto it = shown_.find(key);
        if (record.destroyed && !record.onSceneSurface) {
            if (it != shown_.end()) {
                destroy(it->second);
                shown_.erase(it);
            }
            return;
        }
        if (!record.visible && !record.onSceneSurface) {
            if (it != shown_.end()) sdl.SDL_HideWindow(it->second.window);
            return;
        }
        if (it == shown_.end()) it = shown_.emplace(key, open(record)).first;
        SDL_Window* window = it->second.window;
        if (!window) return;
        if (record.minimised) {
            if (record.onSceneSurface) raiseDue_ = false;
            sdl.SDL_MinimizeWindow(window);
            return;
        }
        if (it->second.title != record.title) sdl.SDL_SetWindowTitle(window, record.title.c_str());
        it->second.title = record.title;
        sdl.SDL_ShowWindow(window);
        if (record.onSceneSurface) {
            raiseDue_ = true;
            raiseScene(false);
        }
    }

    bool showPixels(WindowId id, const Surface& surface, const PixelRect& changed) override {
        const auto it = shown_.find(id == sceneWindow_ ? sceneKey : id);
        if (it == shown_.end()) return true;  // nothing can show it
        Shown& s = it->second;
        return s.direct ? showDirectly(s, surface, changed) : showThroughTexture(s, surface, changed);
    }

    void poll(std::vector<InputEvent>& events) override {
        raiseScene(false);
        SDL_Event e;
        while (sdl.SDL_PollEvent(&e)) handle(e, events);
    }

    // Blocks on the display's events.
    void wait(std::vector<InputEvent>& events, long long nanos) override {
        raiseScene(true);
        SDL_Event e;
        const auto millis = static_cast<int>(std::clamp(nanos / 1'000'000, 1LL, 60'000LL));
        if (!sdl.SDL_WaitEventTimeout(&e, millis)) return;
        handle(e, events);
        poll(events);
    }

    long long refreshNanos() const override { return refreshNanos_; }

private:
    // One picture a refresh of the screen; 60 a second when SDL does not say.
    static long long refreshOf(const SdlLibrary& sdl) {
        SDL_DisplayMode mode{};
        const int hertz = sdl.SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
        return 1'000'000'000LL / hertz;
    }

    // A new scene window opens over the ones before it, also after one was minimised. Each
    // raise asks the X server and waits for its answer: steps that come faster than the
    // screen refreshes raise the window once a refresh, at a step, a poll or a wait
    // (`now`), which always raises one that is due.
    void raiseScene(bool now) {
        const auto it = shown_.find(sceneKey);
        if (!raiseDue_ || it == shown_.end() || !it->second.window) return;
        const long long at = nanosNow();
        if (!now && raisedAt_ && at - *raisedAt_ < refreshNanos_) return;
        SDL_Window* window = it->second.window;
        if (sdl.SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) sdl.SDL_RestoreWindow(window);
        sdl.SDL_RaiseWindow(window);
        raisedAt_ = at;
        raiseDue_ = false;
    }

    void handle(const SDL_Event& e, std::vector<InputEvent>& events) {
        switch (e.type) {
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) close(e.window.windowID, events);
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED)
                if (const auto to = target(e.window.windowID)) changedOnScreen(*to, e.window, events);
            break;
        case SDL_TEXTINPUT:
            if (const auto to = target(e.text.windowID)) {
                const auto keys = typedKeys(*to, e.text.text);
                events.insert(events.end(), keys.begin(), keys.end());
            }
            break;
        case SDL_KEYDOWN:
            // The keys that give a character of their own without text input.
            if (const auto to = target(e.key.windowID)) {
                const SDL_Keycode k = e.key.keysym.sym;
                const int c = k == SDLK_BACKSPACE ? 8 : k == SDLK_TAB ? 9 : k == SDLK_RETURN ? 13 : k == SDLK_ESCAPE ? 27 : 0;
                if (c) events.push_back({InputEvent::Kind::key, *to, static_cast<unsigned char>(c)});
            }
            break;
        default:
            break;
        }
    }

    // The X11 window under an SDL window.
    struct XTarget {
        Display* display = nullptr;
        ::Window window = 0;
    };

    struct Shown {
        SDL_Window* window = nullptr;
        int width = 0, height = 0;  // the picture's
        std::string title;
        // An X11 window is shown `direct`ly: what changed is written into the window's
        // framebuffer, scaled to the window's size, and sent alone; the X server paints
        // the rest in the window's background, the surface's one colour.
        bool direct = false;
        XTarget x;
        std::optional<Colorref> background;  // the X window's, once set
        std::optional<Scaling> scaling;      // when the window's size is not the picture's
        std::vector<std::uint32_t> sources;  // the picture's pixels that a band of the window reads
        // Any other window is shown through a texture, which the software renderer scales.
        SDL_Renderer* renderer = nullptr;
        SDL_Texture* texture = nullptr;
        int textureWidth = 0, textureHeight = 0;
        bool textureShown = false;  // the window shows the texture, else the colour `blank`
        Colorref blank{};
        bool rendered = false;  // the renderer holds the window's picture
    };

    void destroy(Shown& s) const {
        if (s.texture) sdl.SDL_DestroyTexture(s.texture);
        if (s.renderer) sdl.SDL_DestroyRenderer(s.renderer);
        if (s.window) sdl.SDL_DestroyWindow(s.window);
        s = {};
    }

    // A window of the record's size, shrunk to fit the screen's usable area.
    Shown open(const WindowRecord& record) {
        SDL_Rect bounds{0, 0, 1280, 720};
        sdl.SDL_GetDisplayUsableBounds(0, &bounds);
        const int w = std::max(record.width, 1), h = std::max(record.height, 1);
        const double scale = std::min({1.0, static_cast<double>(bounds.w) / w, static_cast<double>(bounds.h) / h});
        Shown s;
        s.width = w, s.height = h;
        Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
        if (record.topmost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
        s.window = sdl.SDL_CreateWindow(record.title.c_str(), bounds.x + static_cast<int>(record.x * scale),
                                    bounds.y + static_cast<int>(record.y * scale), std::max(1, static_cast<int>(w * scale)),
                                    std::max(1, static_cast<int>(h * scale)), flags);
        if (!s.window) return s;
        s.direct = xTarget(s.window, s.x);
        if (!s.direct) makeRenderer(s);
        return s;
    }

    // OpenGL in this process is OSMesa's, which the scenes draw with: the display's own
    // OpenGL would share Mesa's dispatch with it, so the display draws in software.
    void makeRenderer(Shown& s) const { s.renderer = sdl.SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE); }

    // Only the window pixels that show what was drawn of what changed since the last show
    // are converted (scaled) and sent; the X server paints the rest in the surface's one
    // colour, the window's background (all of the window when that colour or the window's
    // size is new).
    bool showDirectly(Shown& s, const Surface& surface, const PixelRect& changed) {
        int width = 0, height = 0;
        sdl.SDL_GetWindowSize(s.window, &width, &height);
        if (fitTo(s, surface, width, height)) s.background.reset();
        const Colorref blank = surface.blank();
        const PixelRect region = s.background != blank ? PixelRect{0, 0, width, height} : onWindow(s, changed);
        if (region.empty()) return true;
        const PixelRect copied = region.overlap(onWindow(s, surface.drawn()));
        SDL_Surface* frame = copied.empty() ? nullptr : sdl.SDL_GetWindowSurface(s.window);
        if (!copied.empty() &&
            (!frame || frame->w != width || frame->h != height || frame->format->format != SDL_PIXELFORMAT_RGB888)) {
            toTexture(s);
            return showThroughTexture(s, surface, changed);
        }
        paintBackground(s, blank, region, copied);
        if (copied.empty()) return true;
        auto* const pixels = static_cast<std::uint8_t*>(frame->pixels);
        for (int y = copied.y0; y < copied.y1; y += rowsBetweenInterruptChecks) {
            // Given up for an interrupt: the run ends at the show's end, before anything else.
            if (interruptNoted()) {
                s.background.reset();
                return false;
            }
            const PixelRect rows{copied.x0, y, copied.x1, std::min(y + rowsBetweenInterruptChecks, copied.y1)};
            std::uint8_t* const to =
                pixels + static_cast<std::size_t>(y) * frame->pitch + static_cast<std::size_t>(copied.x0) * 4;
            if (s.scaling) scaleRegion(s, surface, rows, to, frame->pitch);
            else copyRegion(surface, rows, to, frame->pitch);
        }
        const SDL_Rect rect{copied.x0, copied.y0, copied.x1 - copied.x0, copied.y1 - copied.y0};
        if (sdl.SDL_UpdateWindowSurfaceRects(s.window, &rect, 1) != 0) {
            s.background.reset();
            return false;
        }
        return true;
    }

    // Scales the surface to a direct window of `width` x `height`, or not at all when that
    // is its size; true when that changed (the window then shows nothing it owes).
    static bool fitTo(Shown& s, const Surface& surface, int width, int height) {
        if (width == surface.width() && height == surface.height()) {
            const bool was = s.scaling.has_value();
            s.scaling.reset();
            return was;
        }
        if (s.scaling && s.scaling->fromWidth() == surface.width() && s.scaling->fromHeight() == surface.height() &&
            s.scaling->toWidth() == width && s.scaling->toHeight() == height)
            return false;
        s.scaling.emplace(surface.width(), surface.height(), width, height);
        return true;
    }

    // The pixels of a direct window that show the surface's pixels in `r`.
    static PixelRect onWindow(const Shown& s, const PixelRect& r) { return s.scaling ? s.scaling->reach(r) : r; }

    // The window pixels in `region` of a scaled direct window, from the surface's pixels
    // that they read.
    static void scaleRegion(Shown& s, const Surface& surface, const PixelRect& region, std::uint8_t* dst, int pitch) {
        const PixelRect read = s.scaling->sources(region);
        const int width = read.x1 - read.x0;
        s.sources.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(read.y1 - read.y0));
        copyRegion(surface, read, reinterpret_cast<std::uint8_t*>(s.sources.data()), width * 4);
        s.scaling->scale(s.sources.data(), width, region, dst, pitch);
    }

    // Only what changed since the last show goes into the texture; a show with nothing new
    // neither uploads nor draws. Until something is drawn on it, a window shows its
    // surface's one colour, with no texture; the texture, made then, is filled with that
    // colour except where the surface was drawn on, which alone is converted. An interrupt
    // is noticed between bands of rows, as in a direct show.
    bool showThroughTexture(Shown& s, const Surface& surface, const PixelRect& changed) {
        if (!s.renderer) return true;
        if (!s.textureShown && surface.drawn().empty()) {
            if (changed.empty()) return true;
            s.blank = surface.blank();
            if (!xTarget(s.window, s.x) || !paintBackground(s, s.blank, {0, 0, s.width, s.height}, {})) render(s);
            return true;
        }
        PixelRect upload = changed;
        if (!s.texture || s.textureWidth != surface.width() || s.textureHeight != surface.height()) {
            if (s.texture) sdl.SDL_DestroyTexture(s.texture);
            // In the window's own format: the software renderer scales only within one format.
            s.texture = sdl.SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                              surface.width(), surface.height());
            s.textureWidth = surface.width();
            s.textureHeight = surface.height();
            s.textureShown = false;
        }
        if (!s.texture) return true;
        if (!s.textureShown) upload = {0, 0, surface.width(), surface.height()};
        if (upload.empty()) return true;
        const SDL_Rect rect{upload.x0, upload.y0, upload.x1 - upload.x0, upload.y1 - upload.y0};
        void* pixels = nullptr;
        int pitch = 0;
        if (sdl.SDL_LockTexture(s.texture, &rect, &pixels, &pitch) != 0) return false;
        for (int y = upload.y0; y < upload.y1; y += rowsBetweenInterruptChecks) {
            if (interruptNoted()) {
                sdl.SDL_UnlockTexture(s.texture);
                s.textureShown = false;  // owed whole
                return false;
            }
            const PixelRect rows{upload.x0, y, upload.x1, std::min(y + rowsBetweenInterruptChecks, upload.y1)};
            copyRegion(surface, rows, static_cast<std::uint8_t*>(pixels) + static_cast<std::size_t>(y - upload.y0) * pitch,
                       pitch);
        }
        sdl.SDL_UnlockTexture(s.texture);
        const bool whole = !s.textureShown;
        s.textureShown = true;
        render(s, whole ? nullptr : &rect);
        return true;
    }

    // A window whose size changed, or that was exposed. The screen lost a direct window's
    // picture, which is owed again (scaled to the window's new size, if that changed). The
    // software renderer still holds a texture window's picture: it is given again.
    void changedOnScreen(WindowId id, const SDL_WindowEvent& e, std::vector<InputEvent>& events) {
        Shown& s = shown_.at(id == sceneWindow_ ? sceneKey : id);
        if (s.direct) {
            events.push_back({InputEvent::Kind::exposed, id, 0});
            return;
        }
        if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) render(s);
        else if (s.rendered) sdl.SDL_RenderPresent(s.renderer);
        if (!s.textureShown) events.push_back({InputEvent::Kind::exposed, id, 0});
    }

    // From a direct window to one shown through a texture, when its framebuffer cannot be
    // written: its picture is owed to the texture anew.
    void toTexture(Shown& s) {
        s.direct = false;
        s.blank = s.background.value_or(Colorref{});
        s.textureShown = false;
        if (!s.renderer) makeRenderer(s);
    }

    // The texture covers the whole window, scaled to it; a window that shows one colour is
    // cleared to it. A window that shows the texture unscaled is drawn again only in
    // `changed` (the software renderer keeps the rest of its picture).
    void render(Shown& s, const SDL_Rect* changed = nullptr) const {
        if (!s.renderer) return;
        s.rendered = true;
        int w = 0, h = 0;
        if (changed && (sdl.SDL_GetRendererOutputSize(s.renderer, &w, &h) != 0 || w != s.textureWidth ||
                        h != s.textureHeight))
            changed = nullptr;
        if (s.texture && s.textureShown) {
            sdl.SDL_RenderCopy(s.renderer, s.texture, changed, changed);
        } else {
            sdl.SDL_SetRenderDrawColor(s.renderer, s.blank.red(), s.blank.green(), s.blank.blue(), 255);
            sdl.SDL_RenderClear(s.renderer);
        }
        sdl.SDL_RenderPresent(s.renderer);
    }

    // The X11 window of an SDL window in the format that X11's background colours take;
    // false when it is none.
    bool xTarget(SDL_Window* window, XTarget& x) {
        if (!window || sdl.SDL_GetWindowPixelFormat(window) != SDL_PIXELFORMAT_RGB888) return false;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!sdl.SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
        if (!x11_) x11_ = loadXBackground();
        if (!x11_) return false;
        x = {info.info.x11.display, info.info.x11.window};
        return true;
    }

    // Has the X server paint `region` of the window in `colour`, as its background, but
    // for `kept`: no pixels are filled there, nor sent. False when that cannot be done.
    bool paintBackground(Shown& s, Colorref colour, const PixelRect& region, const PixelRect& kept) {
        if (!x11_ || !s.x.display) return false;
        if (s.background != colour) {
            const unsigned long pixel = static_cast<unsigned long>(colour.red()) << 16 | colour.green() << 8 | colour.blue();
            x11_->XSetWindowBackground(s.x.display, s.x.window, pixel);
            s.background = colour;
        }
        for (const PixelRect& r : around(region, kept))
            x11_->XClearArea(s.x.display, s.x.window, r.x0, r.y0, static_cast<unsigned>(r.x1 - r.x0),
                             static_cast<unsigned>(r.y1 - r.y0), False);
        x11_->XFlush(s.x.display);
        return true;
    }

    // The surface's pixels in `region` as the texture's 32-bit pixels (0x00RRGGBB), `dst`
    // being the region's first row: outside what was drawn on, the blank colour is filled
    // in, not converted.
    static void copyRegion(const Surface& surface, const PixelRect& region, std::uint8_t* dst, int pitch) {
        const PixelRect& drawn = surface.drawn();
        const Colorref b = surface.blank();
        const std::uint32_t blank = std::uint32_t{b.red()} << 16 | std::uint32_t{b.green()} << 8 | b.blue();
        const std::uint8_t* const rgb = surface.rgb().data();
        for (int y = region.y0; y < region.y1; ++y, dst += pitch) {
            auto* row = reinterpret_cast<std::uint32_t*>(dst);
            const bool drawnRow = y >= drawn.y0 && y < drawn.y1;
            const int x0 = drawnRow ? std::clamp(drawn.x0, region.x0, region.x1) : region.x1;
            const int x1 = drawnRow ? std::clamp(drawn.x1, x0, region.x1) : region.x1;
            std::fill(row, row + (x0 - region.x0), blank);
            const std::uint8_t* p = rgb + surface.offset(x0, y);
            for (std::uint32_t* q = row + (x0 - region.x0); q < row + (x1 - region.x0); ++q, p += 3)
                *q = std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
            std::fill(row + (x1 - region.x0), row + (region.x1 - region.x0), blank);
        }
    }

    // The shown window of an SDL window, or the end of shown_.
    std::map<WindowId, Shown>::const_iterator bySdlId(Uint32 sdlId) const {
        return std::find_if(shown_.begin(), shown_.end(), [this, sdlId](const auto& entry) {
            return entry.second.window && sdl.SDL_GetWindowID(entry.second.window) == sdlId;
        });
    }

    std::optional<WindowId> target(Uint32 sdlId) const {
        const auto it = bySdlId(sdlId);
        if (it == shown_.end()) return std::nullopt;
        return it->first == sceneKey ? sceneWindow_ : it->first;
    }

    void close(Uint32 sdlId, std::vector<InputEvent>& events) {
        const auto id = target(sdlId);
        if (!id) return;
        // A scene window has no procedure of its own: closing it only hides it.
        if (id == sceneWindow_) {
            sdl.SDL_HideWindow(bySdlId(sdlId)->second.window);
            return;
        }
        events.push_back({InputEvent::Kind::close, *id, 0});
    }

    const SdlLibrary sdl;
    const long long refreshNanos_;
    std::map<WindowId, Shown> shown_;
    std::optional<WindowId> sceneWindow_;
    std::optional<XBackground> x11_;
    bool raiseDue_ = false;
    std::optional<long long> raisedAt_;
};

}  // namespace

std::unique_ptr<DisplayBackend> makeSdlDisplay(const std::string& drivers, std::string& whyNot) {
    const std::optional<SdlLibrary> loaded = loadSdl();
    if (!loaded) {
        whyNot = "libSDL2 cannot be loaded";
        return nullptr;
    }
    const SdlLibrary& sdl = *loaded;
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl.SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl.SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdl.SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (sdl.SDL_Init(SDL_INIT_VIDEO) != 0) {
        whyNot = sdl.SDL_GetError();
        sdl.SDL_Quit();
        return nullptr;
    }
    sdl.SDL_StartTextInput();
    return std::make_unique<SdlDisplay>(sdl);
}

}  // namespace quor::platform
