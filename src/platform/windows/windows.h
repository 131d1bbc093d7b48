// Windows as records with the surfaces they draw on, their message queue and the quit
// flag. A display back end shows the windows and brings what the user does (keys,
// closing a window); the headless one shows nothing and brings nothing. Every scene
// window draws on one scene surface, which opening a scene window makes blank again, so
// each window shows only what was drawn since it opened; until the first one opens, the
// drawing device context stands for the console window. Once the quit message has been posted
// it stays posted: every later wait for it returns at once.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/console.h"
#include "platform/media/fonts.h"
#include "platform/surface/device_context.h"
#include "platform/surface/surface.h"
#include "platform/time/clock.h"

namespace quor::platform {

using WindowId = int;

enum class Message { destroy, paint, character };

using WindowProcedure =
    std::function<long(WindowId, Message, std::uintptr_t wParam, std::intptr_t lParam)>;

// The system brush of the menu colour, the one background brush the program names.
inline constexpr int menuColourBrush = 5;

struct WindowClass {
    std::string name;
    unsigned style = 0;
    int backgroundBrush = 0;  // 0: none
    WindowProcedure procedure;
};

// Window style bits the program uses.
inline constexpr unsigned wsOverlappedWindow = 0x00CF0000u;
inline constexpr unsigned wsExDlgModalFrame = 0x00000001u;
inline constexpr unsigned wsExTopmost = 0x00000008u;
inline constexpr unsigned wsExWindowEdge = 0x00000100u;
inline constexpr unsigned csVRedraw = 0x0001u;
inline constexpr unsigned csHRedraw = 0x0002u;

struct WindowRecord {
    std::string className;
    std::string title;
    int x = 0, y = 0, width = 0, height = 0;
    unsigned style = 0;
    unsigned exStyle = 0;
    bool topmost = false;
    bool visible = false;
    bool destroyed = false;
    bool onSceneSurface = false;  // draws on the scene surface
    bool minimised = false;       // shown only as an icon until a later window shows again
};

// `exposed`: the screen lost the window's picture (it was covered, or its size changed),
// which is then all owed to the display again.
struct InputEvent {
    enum class Kind { key, close, exposed } kind = Kind::key;
    WindowId window = 0;
    unsigned char character = 0;
};

// The key events of a typed UTF-8 text: one per GBK byte; a character without a GBK form
// is dropped.
std::vector<InputEvent> typedKeys(WindowId window, std::string_view utf8);

class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;
    // True when someone can see the windows and close them.
    virtual bool present() const = 0;
    virtual void windowChanged(WindowId, const WindowRecord&) {}
    // Shows `changed` of the window's pixels, the bounds written since they were last
    // shown; false when it could not show them now, so that they are owed to the next show.
    virtual bool showPixels(WindowId, const Surface&, const PixelRect& /*changed*/) { return true; }
    virtual void poll(std::vector<InputEvent>& events) = 0;
    // Waits until the user does something or `nanos` have passed, and brings it as `poll`
    // does; without a way to wait for events, it sleeps the whole time.
    virtual void wait(std::vector<InputEvent>& events, long long nanos);
    // How long the display shows one picture, in nanoseconds: it is given no more often.
    virtual long long refreshNanos() const { return 0; }
    // The display's clock, in nanoseconds.
    virtual long long nanosNow() const;
};

// `nanosAhead` of a show after which nothing else is shown: the end of a step, a wait for
// the user.
inline constexpr long long nothingFollows = std::numeric_limits<long long>::max();

class HeadlessDisplay final : public DisplayBackend {
public:
    bool present() const override { return false; }
    void poll(std::vector<InputEvent>&) override {}
};

// What a window's background brush fills with: the menu colour for its brush, else white.
Colorref backgroundColour(int brush);

class WindowSystem {
public:
    // `traceDrawing`: every device context keeps a trace of its calls (for tests); `notes`:
    // where the fonts' libraries that cannot be loaded are said.
    explicit WindowSystem(std::unique_ptr<DisplayBackend> display, bool traceDrawing = false, Notes* notes = nullptr);

    bool hasDisplay() const { return display_->present(); }

    // False when a class of that name is already registered.
    bool registerClass(WindowClass windowClass);
    // nullopt when the class is not registered.
    std::optional<WindowId> createWindow(WindowRecord record);
    const WindowRecord& record(WindowId id) const;
    void setRecord(WindowId id, const WindowRecord& record);

    long send(WindowId id, Message message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
    void post(WindowId id, Message message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
    // Asks for a paint that first erases the background.
    void invalidate(WindowId id);
    // What the user did, as the display reports it (tests feed it directly). An exposed
    // window's picture is owed to the display again: the scene's at its next show, any
    // other window's at once.
    void deliver(const InputEvent& event, bool translateKeys);

    // Takes and dispatches one message; false when none is waiting. Key presses become
    // character messages only when `translateKeys` is set.
    bool dispatchOne(bool translateKeys);

    // The menus' wait: dispatches every message, key presses becoming characters, until
    // the quit message. Without a display nobody can close the main window, so it counts
    // as closed at once. Quit is sticky: once posted, this returns at once.
    void waitForQuit();

    void postQuit(int exitCode);
    bool quitPosted() const { return quitPosted_; }
    int quitCode() const { return quitCode_; }

    // The device context every scene and answer draws on: the console window's until the
    // first scene window, then the newest scene window's.
    DeviceContext& drawingDc();
    // Puts the window on the scene surface, made blank (what was drawn since the last
    // scene window opened is cleared), with a fresh device context, which becomes the
    // drawing device context. Only the newest scene window keeps its device context and
    // pixels; the older scene windows' records are let go, so that however many steps open
    // windows, the records and pixels stay bounded.
    DeviceContext& attachSceneSurface(WindowId id);
    std::optional<WindowId> sceneWindow() const { return sceneWindow_; }
    const Surface* sceneSurface() const { return sceneSurface_.get(); }
    Surface* sceneSurface() { return sceneSurface_.get(); }
    // The one way the scene surface reaches the display. What was written on it and not
    // shown yet (its unshown bounds decide, whoever wrote there) is shown once a refresh
    // has passed since the last show, or at once when the next chance comes later than a
    // refresh: `nanosAhead`, the wait that follows (`nothingFollows` at the end of a step);
    // so only pictures replaced within a refresh are never shown. Every wait, pace and
    // swap comes here. So, at most once a refresh, do the user's window events (held for
    // the next `dispatchOne`) and interrupts, which end the run here.
    void showScene(long long nanosAhead = 0);
    // A counted wait between scene frames: with a display, the wait (the scene shown first,
    // as before every wait); headless, or once quit was posted, it is free.
    void paceScene(Delay& delay, long long passes);
    long long refreshNanos() const { return display_->refreshNanos(); }
    // Waits, without using the processor, until the user does something (or `maxNanos`
    // pass), the scene shown first; what was done is dispatched by the next `dispatchOne`.
    // Each wake-up costs the display's event handling: a wait with nothing else to do
    // wakes only now and then.
    void waitForInput(long long maxNanos = 10'000'000'000);
    // Minimises the window (the display shows it as an icon only); a scene window stays so
    // until the next scene window opens, which is shown again. Headless it is only recorded.
    void minimise(WindowId id);

    // The window's own device context (the scene one for the newest scene window); nullptr
    // for an unknown window or an older scene window.
    DeviceContext* windowDc(WindowId id);
    const Surface* windowSurface(WindowId id) const;
    // Painting: the window's device context, the background erased first when the
    // invalidation asked for it; endPaint shows the result.
    DeviceContext* beginPaint(WindowId id);
    void endPaint(WindowId id);

    FontEngine& fonts() { return fonts_; }

private:
    struct Queued {
        WindowId window;
        Message message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };
    struct Window {
        WindowRecord record;
        bool paintPending = false;
        bool erasePending = false;
        std::unique_ptr<Surface> surface;  // own pixels, made on first use
        std::unique_ptr<DeviceContext> dc;
    };
    Window* find(WindowId id);
    Surface* ownSurface(WindowId id);
    // The display shows what is unshown of the window's surface; what it cannot show stays so.
    void showUnshown(WindowId id, Surface& surface);
    void takeEvents();
    // Keeps the display's events for the next `dispatchOne`; exposed windows are taken at once.
    void hold(const std::vector<InputEvent>& events);

    std::unique_ptr<DisplayBackend> display_;
    bool traceDrawing_;
    FontEngine fonts_;
    // The console window's client area, which the drawing device context stands for at
    // start; its pixels are made when something first draws there.
    std::unique_ptr<Surface> consoleSurface_;
    std::unique_ptr<DeviceContext> consoleDc_;
    std::unique_ptr<Surface> sceneSurface_;
    std::unique_ptr<DeviceContext> sceneDc_;
    std::optional<WindowId> sceneWindow_;  // the newest scene window
    std::map<std::string, WindowClass> classes_;
    std::map<WindowId, Window> windows_;
    std::deque<Queued> queue_;
    std::deque<InputEvent> heldInput_;  // polled, not yet delivered
    std::optional<long long> sceneShownAt_;  // when the display last finished showing the scene
    std::optional<long long> polledAt_;      // when the user's events were last taken
    WindowId nextId_ = 1;
    bool quitPosted_ = false;
    int quitCode_ = 0;
};

}  // namespace quor::platform
