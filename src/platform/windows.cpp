/*
 * Keeps window classes and windows in two maps and carries messages to the class procedures
 * through one queue. dispatchOne polls the display when the queue is empty, deliver turns keys
 * into queued character messages and sends a close straight on, and send looks up the window, then
 * its class, and calls the procedure. A class must be registered before a window of it is created.
 * Destroyed windows stay in the map with their records, but send no longer reaches them.
 */
#include "platform/windows.h"

#include <stdexcept>

namespace quor::platform {
namespace {
constexpr std::size_t maxPaintedTexts = 64;  // a window keeps only its latest paintings
}

WindowSystem::WindowSystem(std::unique_ptr<DisplayBackend> display) : display_(std::move(display)) {
    // The other methods call the display without a null test, so a missing one is replaced by the
    // headless one here.
    if (!display_) display_ = std::make_unique<HeadlessDisplay>();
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
    if (it == windows_.end()) throw std::out_of_range("no such window");
    return it->second.record;
}

void WindowSystem::setRecord(WindowId id, const WindowRecord& record) {
    const auto it = windows_.find(id);
    if (it == windows_.end()) return;
    it->second.record = record;
    display_->windowChanged(id, record);
}

long WindowSystem::send(WindowId id, Message message, std::uintptr_t wParam, std::intptr_t lParam) {
    const auto it = windows_.find(id);
    if (it == windows_.end() || it->second.record.destroyed) return 0;
    const auto cls = classes_.find(it->second.record.className);
    if (cls == classes_.end() || !cls->second.procedure) return 0;
    // Cleared before the procedure runs, so that an invalidate made while painting queues a
    // further paint instead of being dropped.
    if (message == Message::paint) it->second.paintPending = false;
    return cls->second.procedure(id, message, wParam, lParam);
}

void WindowSystem::post(WindowId id, Message message, std::uintptr_t wParam, std::intptr_t lParam) {
    queue_.push_back({id, message, wParam, lParam});
}

void WindowSystem::invalidate(WindowId id) {
    const auto it = windows_.find(id);
    // Three calls before the paint is dispatched queue one paint message, not three.
    if (it == windows_.end() || it->second.paintPending) return;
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
        // Sent before the record is marked destroyed, because send returns 0 for a destroyed
        // window and the procedure would never hear of it.
        send(event.window, Message::destroy);
        it->second.record.destroyed = true;
        display_->windowChanged(event.window, it->second.record);
        break;
    }
    }
}

bool WindowSystem::dispatchOne(bool translateKeys) {
    if (queue_.empty()) {
        std::vector<InputEvent> events;
        display_->poll(events);
        for (const auto& e : events) deliver(e, translateKeys);
    }
    if (queue_.empty()) return false;
    const Queued q = queue_.front();
    // Taken off before the procedure runs, so that a dispatch nested in it does not handle this
    // message again.
    queue_.pop_front();
    send(q.window, q.message, q.wParam, q.lParam);
    return true;
}

void WindowSystem::postQuit(int exitCode) {
    quitPosted_ = true;
    quitCode_ = exitCode;
}

void WindowSystem::paintText(WindowId id, int x, int y, std::string text) {
    const auto it = windows_.find(id);
    if (it == windows_.end()) return;
    auto& painted = it->second.painted;
    // The list holds at most 64 texts: the 65th first pushes out the oldest.
    if (painted.size() == maxPaintedTexts) painted.erase(painted.begin());
    painted.push_back({x, y, std::move(text)});
}

const std::vector<PaintedText>& WindowSystem::paintedTexts(WindowId id) const {
    static const std::vector<PaintedText> none;
    const auto it = windows_.find(id);
    return it == windows_.end() ? none : it->second.painted;
}

}  // namespace quor::platform
