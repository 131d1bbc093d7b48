/*
 * Opens the main window and handles its messages. Typed characters go into the shared
 * MainWindowState, and each one invalidates the window so that a later paint message draws the
 * text again. Destroying the window posts quit code 0, which ends the final message loop.
 */
#include "driver/main_window.h"

namespace quor {
namespace {

constexpr int mainWidth = 3280;
constexpr int mainHeight = 1858;

}  // namespace

void typeCharacter(std::string& typedText, unsigned char c) {
    // Code 8 is backspace. It keeps the length: "abc" becomes "ab " and the next character lands
    // after the blank. On empty text it does nothing.
    if (c == 8) {
        if (!typedText.empty()) typedText.back() = ' ';
        return;
    }
    // At capacity the new character is dropped and the text stays as it is.
    if (typedText.size() < typedTextCapacity) typedText.push_back(static_cast<char>(c));
}

long mainWndProc(MainWindowState& state, platform::WindowSystem& windows, platform::WindowId window,
                 platform::Message message, std::uintptr_t wParam) {
    switch (message) {
    case platform::Message::destroy:
        windows.postQuit(0);
        return 0;
    case platform::Message::paint:
        // First the width of "VVV", then the whole text, both at the top left.
        if (platform::DeviceContext* dc = windows.beginPaint(window)) {
            dc->selectFont(platform::systemFixedFont());
            dc->textOut(0, 0, std::string_view(state.typedText).substr(0, 3));
            dc->textOut(0, 0, state.typedText);
        }
        // Painting is ended even when beginPaint gave no device context.
        windows.endPaint(window);
        return 0;
    case platform::Message::character:
        // Only the low byte counts: 0x141 is taken as 0x41, "A".
        typeCharacter(state.typedText, static_cast<unsigned char>(wParam & 0xFF));
        windows.invalidate(window);
        return 0;
    }
    return 0;
}

void createMainWindow(MainWindowState& state, platform::WindowSystem& windows, platform::Console& console) {
    const int right = console.clientWidth();
    console.place({right - 480, 0, 800, 30});

    platform::WindowClass cls;
    cls.name = "quor_Class";
    cls.style = platform::csHRedraw | platform::csVRedraw;
    cls.backgroundBrush = platform::menuColourBrush;
    // The procedure holds references to state and windows, so both must outlive the window.
    cls.procedure = [&state, &windows](platform::WindowId w, platform::Message m, std::uintptr_t wp, std::intptr_t) {
        return mainWndProc(state, windows, w, m, wp);
    };
    // A failed registration is only reported; the window creation below is still tried.
    if (!windows.registerClass(std::move(cls))) console.write("RegisterClassEx error:1410\n");

    platform::WindowRecord record;
    record.className = "quor_Class";
    record.title = "quor_0";
    record.x = 0;
    record.y = 20;
    record.width = mainWidth;
    record.height = mainHeight;
    record.style = platform::wsOverlappedWindow;
    record.exStyle = platform::wsExTopmost;
    record.topmost = true;
    state.window = windows.createWindow(record);
    if (!state.window) {
        console.write("CreateWindowEx error:1407\n");
        return;
    }
    // The same record is sent a second time, now marked visible and with its height cut from 1858
    // to 1798.
    record.exStyle &= ~(platform::wsExDlgModalFrame | platform::wsExWindowEdge);
    record.height -= 60;
    record.visible = true;
    windows.setRecord(*state.window, record);
}

}  // namespace quor
