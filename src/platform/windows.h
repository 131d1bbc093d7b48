// Windows as records, their message queue and the quit flag. A display back end shows
// the windows and brings what the user does (keys, closing a window); the headless one
// shows nothing and brings nothing. Once the quit message has been posted it stays
// posted: every later wait for it returns at once.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quor::platform {

using WindowId = int;

enum class Message { destroy, paint, character };

using WindowProcedure =
    std::function<long(WindowId, Message, std::uintptr_t wParam, std::intptr_t lParam)>;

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
};

// A text a window procedure drew while painting.
struct PaintedText {
    int x = 0, y = 0;
    std::string text;  // GBK
};

struct InputEvent {
    enum class Kind { key, close } kind = Kind::key;
    WindowId window = 0;
    unsigned char character = 0;
};

class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;
    // True when someone can see the windows and close them.
    virtual bool present() const = 0;
    virtual void windowChanged(WindowId, const WindowRecord&) {}
    virtual void poll(std::vector<InputEvent>& events) = 0;
};

class HeadlessDisplay final : public DisplayBackend {
public:
    bool present() const override { return false; }
    void poll(std::vector<InputEvent>&) override {}
};

class WindowSystem {
public:
    explicit WindowSystem(std::unique_ptr<DisplayBackend> display);

    bool hasDisplay() const { return display_->present(); }

    // False when a class of that name is already registered.
    bool registerClass(WindowClass windowClass);
    // nullopt when the class is not registered.
    std::optional<WindowId> createWindow(WindowRecord record);
    const WindowRecord& record(WindowId id) const;
    void setRecord(WindowId id, const WindowRecord& record);

    long send(WindowId id, Message message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
    void post(WindowId id, Message message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
    void invalidate(WindowId id);
    // What the user did, as the display reports it (tests feed it directly).
    void deliver(const InputEvent& event, bool translateKeys);

    // Takes and dispatches one message; false when none is waiting. Key presses become
    // character messages only when `translateKeys` is set.
    bool dispatchOne(bool translateKeys);

    void postQuit(int exitCode);
    bool quitPosted() const { return quitPosted_; }
    int quitCode() const { return quitCode_; }

    void paintText(WindowId id, int x, int y, std::string text);
    const std::vector<PaintedText>& paintedTexts(WindowId id) const;

private:
    struct Queued {
        WindowId window;
        Message message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };
    struct Window {
        WindowRecord record;
        std::vector<PaintedText> painted;
        bool paintPending = false;
    };

    std::unique_ptr<DisplayBackend> display_;
    std::map<std::string, WindowClass> classes_;
    std::map<WindowId, Window> windows_;
    std::deque<Queued> queue_;
    WindowId nextId_ = 1;
    bool quitPosted_ = false;
    int quitCode_ = 0;
};

}  // namespace quor::platform
