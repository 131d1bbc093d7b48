/*
 * Runs windows from creation to painting: messages go through a queue to the class procedures,
 * drawing goes to surfaces, and the display is handed the parts not shown yet. Polled keys and
 * closes are held in heldInput_ until dispatchOne delivers them in order, while exposures are
 * taken at once. An ordinary window gets its own surface on first use; scene windows take turns on
 * one shared surface, which attachSceneSurface clears for the newest. showScene limits how often
 * that surface is shown and the user's events are polled, and waitForInput calls it before it
 * waits.
 */
#include "platform/windows/windows.h"

#include "platform/time/time_units.h"

#include <stdexcept>
#include <utility>

#include "platform/signals/interruption.h"
#include "platform/text/encoding.h"

namespace quor::platform {
namespace {
constexpr Colorref menuColour{0xF0F0F0};
constexpr Colorref white{0xFFFFFF};
// A scene window's class has no background brush; the surface stands for it in black.
constexpr Colorref sceneBlank{};
}  // namespace

std::vector<InputEvent> typedKeys(WindowId window, std::string_view utf8) {
    std::vector<InputEvent> keys;
    for (std::size_t i = 0; i < utf8.size();) {
        // One UTF-8 character at a time, so that one without a GBK form loses only itself.
        const std::size_t n = utf8CharLength(static_cast<unsigned char>(utf8[i]));
        // substr stops at the end of the text, so a character cut off there is passed on short. A
        // character of two GBK bytes becomes two key events, in byte order.
        if (const auto gbk = utf8ToGbk(utf8.substr(i, n)))
            for (const char b : *gbk) keys.push_back({InputEvent::Kind::key, window, static_cast<unsigned char>(b)});
        i += n;
    }
    return keys;
}

void DisplayBackend::wait(std::vector<InputEvent>& events, long long nanos) {
    poll(events);
    if (!events.empty()) return;
    std::this_thread::sleep_for(std::chrono::nanoseconds(nanos));
    poll(events);
}

long long DisplayBackend::nanosNow() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Colorref backgroundColour(int brush) { return brush == menuColourBrush ? menuColour : white; }

WindowSystem::WindowSystem(std::unique_ptr<DisplayBackend> display, bool traceDrawing, Notes* notes)
    : display_(std::move(display)), traceDrawing_(traceDrawing), fonts_(notes) {
    if (!display_) display_ = std::make_unique<HeadlessDisplay>();
}

WindowSystem::Window* WindowSystem::find(WindowId id) {
    const auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

bool WindowSystem::registerClass(WindowClass windowClass) {
    if (windowClass.name.empty() || classes_.count(windowClass.name)) return false;
    classes_.emplace(windowClass.name, std::move(windowClass));
    return true;
}

std::optional<WindowId> WindowSystem::createWindow(WindowRecord record) {
    if (!classes_.count(record.className)) return std::nullopt;
    const WindowId id = nextId_++;
    windows_[id].record = std::move(record);
    display_->windowChanged(id, windows_[id].record);
    return id;
}

const WindowRecord& WindowSystem::record(WindowId id) const {
    const auto it = windows_.find(id);
    // Also thrown for an older scene window, whose entry attachSceneSurface erased when a newer
    // one opened.
    if (it == windows_.end()) throw std::out_of_range("no such window");
    return it->second.record;
}

void WindowSystem::setRecord(WindowId id, const WindowRecord& record) {
    const auto it = windows_.find(id);
    if (it == windows_.end()) return;
    // The whole record is replaced, the onSceneSurface and destroyed flags with it, so a caller
    // that changes one field should start from a copy of record(id).
    it->second.record = record;
    display_->windowChanged(id, record);
    // A shown window's pixels are made only when someone can see them.
    if (record.visible && !record.onSceneSurface && display_->present()) {
        windowDc(id);
        if (Surface* s = ownSurface(id)) showUnshown(id, *s);
    }
}

long WindowSystem::send(WindowId id, Message message, std::uintptr_t wParam, std::intptr_t lParam) {
    const auto it = windows_.find(id);
    if (it == windows_.end() || it->second.record.destroyed) return 0;
    const auto cls = classes_.find(it->second.record.className);
    if (cls == classes_.end() || !cls->second.procedure) return 0;
    if (message == Message::paint) it->second.paintPending = false;
    return cls->second.procedure(id, message, wParam, lParam);
}

void WindowSystem::post(WindowId id, Message message, std::uintptr_t wParam, std::intptr_t lParam) {
    queue_.push_back({id, message, wParam, lParam});
}

void WindowSystem::invalidate(WindowId id) {
    const auto it = windows_.find(id);
    if (it == windows_.end()) return;
    // Set before the early return, so that an invalidation still gets its erase when a paint is
    // already queued.
    it->second.erasePending = true;
    if (it->second.paintPending) return;
    it->second.paintPending = true;
    post(id, Message::paint);
}

void WindowSystem::deliver(const InputEvent& event, bool translateKeys) {
    switch (event.kind) {
    case InputEvent::Kind::key:
        if (translateKeys) post(event.window, Message::character, event.character);
        break;
    case InputEvent::Kind::close: {
        const auto it = windows_.find(event.window);
        if (it == windows_.end() || it->second.record.destroyed) break;
        send(event.window, Message::destroy);
        it->second.record.destroyed = true;
        display_->windowChanged(event.window, it->second.record);
        break;
    }
    case InputEvent::Kind::exposed:
        if (Surface* s = ownSurface(event.window)) {
            // The whole surface becomes unshown. A scene window is left for showScene, which keeps
            // the pace; a window without pixels yet has no surface and owes nothing.
            s->keepUnshown({0, 0, s->width(), s->height()});
            if (event.window != sceneWindow_) showUnshown(event.window, *s);
        }
        break;
    }
}

// With keys a and b held before a close, and keys translated, the first call posts both and
// handles a, the second handles b, and the third, with the queue empty, delivers the close. A
// close sends its message directly, so that call returns false unless something was posted
// meanwhile.
bool WindowSystem::dispatchOne(bool translateKeys) {
    stopIfInterrupted();
    if (queue_.empty() && heldInput_.empty()) takeEvents();
    // In the order the user acted: a close waits until the keys before it are handled.
    while (!heldInput_.empty() && (queue_.empty() || heldInput_.front().kind != InputEvent::Kind::close)) {
        deliver(heldInput_.front(), translateKeys);
        heldInput_.pop_front();
    }
    if (queue_.empty()) return false;
    const Queued q = queue_.front();
    queue_.pop_front();
    send(q.window, q.message, q.wParam, q.lParam);
    return true;
}

void WindowSystem::waitForQuit() {
    if (!hasDisplay()) postQuit(0);
    while (!quitPosted_) {
        // Quit is tested again because delivering a close can post it while dispatchOne still
        // returns false; otherwise the loop would wait for input once more before ending.
        if (!dispatchOne(true) && !quitPosted_) waitForInput();
    }
}

void WindowSystem::waitForInput(long long maxNanos) {
    showScene(nothingFollows);
    // showScene may itself have taken events from the display; waiting now would leave them lying
    // until new input or the timeout.
    if (!queue_.empty() || !heldInput_.empty()) return;
    std::vector<InputEvent> events;
    display_->wait(events, maxNanos);
    hold(events);
}

void WindowSystem::postQuit(int exitCode) {
    quitPosted_ = true;
    quitCode_ = exitCode;
}

DeviceContext& WindowSystem::drawingDc() {
    if (sceneDc_) return *sceneDc_;
    if (!consoleDc_) {
        consoleSurface_ = std::make_unique<Surface>(consoleClientWidth, consoleClientHeight);
        // Nothing shows or saves the console window's pixels: its text is drawn only when
        // something reads them.
        consoleDc_ = std::make_unique<DeviceContext>(*consoleSurface_, &fonts_, traceDrawing_, TextDrawing::whenRead);
    }
    return *consoleDc_;
}

DeviceContext& WindowSystem::attachSceneSurface(WindowId id) {
    // Every scene window opens blank: what the earlier ones drew goes.
    if (!sceneSurface_) sceneSurface_ = std::make_unique<Surface>(sceneWidth, sceneHeight, sceneBlank);
    else sceneSurface_->clear(sceneBlank);
    // References got earlier from drawingDc to a scene's context end here, as the old context is
    // destroyed.
    sceneDc_ = std::make_unique<DeviceContext>(*sceneSurface_, &fonts_, traceDrawing_);
    if (Window* w = find(id)) {
        // Erasing another entry leaves w valid, as map entries do not move; attaching the same
        // window again erases nothing.
        if (sceneWindow_ && *sceneWindow_ != id) windows_.erase(*sceneWindow_);
        sceneWindow_ = id;
        w->surface.reset();
        w->dc.reset();
        w->record.onSceneSurface = true;
        display_->windowChanged(id, w->record);
    }
    return *sceneDc_;
}

void WindowSystem::minimise(WindowId id) {
    Window* w = find(id);
    if (!w || w->record.destroyed) return;
    w->record.minimised = true;
    display_->windowChanged(id, w->record);
}

void WindowSystem::showScene(long long nanosAhead) {
    stopIfInterrupted();
    if (!display_->present()) return;
    const long long now = display_->nanosNow();
    const long long refresh = display_->refreshNanos();
    // Polling comes before the unshown test, so that an exposure found here already counts in it.
    if (!polledAt_ || now - *polledAt_ >= refresh) {
        polledAt_ = now;
        takeEvents();
    }
    if (!sceneWindow_ || !sceneSurface_ || !sceneSurface_->hasUnshown()) return;
    // With a refresh of 16 ms and a show that ended 10 ms ago, a nanosAhead of 0 skips this show,
    // while 20 ms shows at once. The first show is never skipped by this test.
    if (nanosAhead <= refresh && sceneShownAt_ && now - *sceneShownAt_ < refresh) return;
    showUnshown(*sceneWindow_, *sceneSurface_);
    // The clock is read again so that the interval runs from the end of the show, however long it
    // took. A show that the display refused also restarts it.
    sceneShownAt_ = display_->nanosNow();
    stopIfInterrupted();  // the display may have given up a long show for it
}

void WindowSystem::takeEvents() {
    std::vector<InputEvent> events;
    display_->poll(events);
    hold(events);
}

void WindowSystem::hold(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) {
        if (e.kind == InputEvent::Kind::exposed) deliver(e, false);
        else heldInput_.push_back(e);
    }
}

void WindowSystem::showUnshown(WindowId id, Surface& surface) {
    const PixelRect changed = surface.takeUnshown();
    if (!display_->showPixels(id, surface, changed)) surface.keepUnshown(changed);
}

void WindowSystem::paceScene(Delay& delay, long long passes) {
    if (!hasDisplay() || quitPosted()) return;
    delay(passes);
}

DeviceContext* WindowSystem::windowDc(WindowId id) {
    Window* w = find(id);
    if (!w) return nullptr;
    if (w->record.onSceneSurface) return sceneWindow_ == id ? sceneDc_.get() : nullptr;
    if (!w->dc) {
        // Size and colour are taken from the record and the class at this first use: brush 5 gives
        // the menu colour, another nonzero brush white, and 0 the default Colorref.
        if (!w->surface) {
            const auto cls = classes_.find(w->record.className);
            const int brush = cls == classes_.end() ? 0 : cls->second.backgroundBrush;
            w->surface = std::make_unique<Surface>(w->record.width, w->record.height,
                                                   brush ? backgroundColour(brush) : Colorref{});
        }
        w->dc = std::make_unique<DeviceContext>(*w->surface, &fonts_, traceDrawing_);
    }
    return w->dc.get();
}

// Makes nothing, unlike windowDc: for an ordinary window, nullptr also means that its pixels have
// not been made yet.
const Surface* WindowSystem::windowSurface(WindowId id) const {
    const auto it = windows_.find(id);
    if (it == windows_.end()) return nullptr;
    if (it->second.record.onSceneSurface) return sceneWindow_ == id ? sceneSurface_.get() : nullptr;
    return it->second.surface.get();
}

DeviceContext* WindowSystem::beginPaint(WindowId id) {
    DeviceContext* dc = windowDc(id);
    Window* w = find(id);
    if (!dc || !w) return dc;
    if (w->erasePending && !w->record.onSceneSurface) {
        const auto cls = classes_.find(w->record.className);
        if (cls != classes_.end() && cls->second.backgroundBrush) dc->surface().fill(backgroundColour(cls->second.backgroundBrush));
    }
    w->erasePending = false;
    return dc;
}

void WindowSystem::endPaint(WindowId id) {
    if (Surface* s = ownSurface(id)) showUnshown(id, *s);
}

Surface* WindowSystem::ownSurface(WindowId id) {
    // The surfaces are held as non-const objects, so taking the const off again is defined, and
    // the lookup stays in one place.
    return const_cast<Surface*>(std::as_const(*this).windowSurface(id));
}

}  // namespace quor::platform
