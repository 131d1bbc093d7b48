#include "platform/display/sdl_display.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "platform/display/sdl_functions.h"
#include "platform/display/shown_window.h"
#include "platform/display/x_errors.h"
#include "platform/display/x_window.h"
#include "platform/signals/interruption.h"

namespace quor::platform {
namespace {

// Every scene window shows in this one SDL window.
constexpr WindowId sceneKey = -1;

class SdlDisplay final : public DisplayBackend {
public:
    SdlDisplay(const SdlFunctions& functions, bool textureWindows)
        : sdl(functions), refreshNanos_(refreshOf(functions)), textureWindows_(textureWindows) {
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
        return !s.picture || s.picture->show(surface, changed);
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
    static long long refreshOf(const SdlFunctions& sdl) {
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

    // An SDL window and how it shows its picture (shown_window.h); no picture when the
    // window could not be made.
    struct Shown {
        SDL_Window* window = nullptr;
        std::string title;
        std::optional<ShownWindow> picture;
    };

    void destroy(Shown& s) const {
        if (s.picture) s.picture->destroy();
        if (s.window) sdl.SDL_DestroyWindow(s.window);
        s.picture.reset(), s.window = nullptr;
    }

    // A window of the record's size, shrunk to fit the screen's usable area.
    Shown open(const WindowRecord& record) {
        SDL_Rect bounds{0, 0, 1280, 720};
        sdl.SDL_GetDisplayUsableBounds(0, &bounds);
        const int w = std::max(record.width, 1), h = std::max(record.height, 1);
        const double scale = std::min({1.0, static_cast<double>(bounds.w) / w, static_cast<double>(bounds.h) / h});
        Shown s;
        Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
        if (record.topmost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
        s.window = sdl.SDL_CreateWindow(record.title.c_str(), bounds.x + static_cast<int>(record.x * scale),
                                    bounds.y + static_cast<int>(record.y * scale), std::max(1, static_cast<int>(w * scale)),
                                    std::max(1, static_cast<int>(h * scale)), flags);
        if (!s.window) return s;
        s.picture.emplace(sdl, s.window, w, h, textureWindows_ ? std::nullopt : XWindow::of(sdl, s.window));
        return s;
    }

    // A window whose size changed, or that was exposed. The screen lost a direct window's
    // picture, which is owed again (scaled to the window's new size, if that changed).
    void changedOnScreen(WindowId id, const SDL_WindowEvent& e, std::vector<InputEvent>& events) {
        Shown& s = shown_.at(id == sceneWindow_ ? sceneKey : id);
        const bool owed = s.picture && s.picture->changedOnScreen(e.event == SDL_WINDOWEVENT_SIZE_CHANGED);
        if (owed) events.push_back({InputEvent::Kind::exposed, id, 0});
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

    const SdlFunctions sdl;
    const long long refreshNanos_;
    const bool textureWindows_;
    std::map<WindowId, Shown> shown_;
    std::optional<WindowId> sceneWindow_;
    bool raiseDue_ = false;
    std::optional<long long> raisedAt_;
};

}  // namespace

std::unique_ptr<DisplayBackend> makeSdlDisplay(const std::string& drivers, bool textureWindows, std::string& whyNot) {
    const std::optional<SdlFunctions> loaded = loadSdl();
    if (!loaded) {
        whyNot = "libSDL2 cannot be loaded";
        return nullptr;
    }
    const SdlFunctions& sdl = *loaded;
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl.SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl.SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdl.SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    // Before SDL's X11 driver starts: it chains to the handler it finds and puts that one back
    // as it closes its connections, whose last answers (a wake-up's BadWindow) come only then.
    passOverSendsToGoneWindows();
    if (sdl.SDL_Init(SDL_INIT_VIDEO) != 0) {
        whyNot = sdl.SDL_GetError();
        sdl.SDL_Quit();
        return nullptr;
    }
    sdl.SDL_StartTextInput();
    return std::make_unique<SdlDisplay>(sdl, textureWindows);
}

}  // namespace quor::platform
