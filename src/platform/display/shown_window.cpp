/*
 * Forwards each show to the direct or the texture way, exactly one of which is held; show() can
 * switch direct to texture, never back.
 */
#include "platform/display/shown_window.h"

namespace quor::platform {

ShownWindow::ShownWindow(const SdlFunctions& sdl, SDL_Window* window, int width, int height, std::optional<XWindow> x)
    : sdl_(sdl), window_(window), width_(width), height_(height) {
    if (x) direct_.emplace(sdl, window, *x);
    else texture_.emplace(sdl, window, width, height, Colorref{}, std::nullopt);
}

bool ShownWindow::show(const Surface& surface, const PixelRect& changed) {
    if (direct_) {
        const DirectWindow::Result result = direct_->show(surface, changed);
        if (result != DirectWindow::Result::unwritable) return result == DirectWindow::Result::shown;
        // Its picture is owed to the texture anew.
        const XWindow x = direct_->x();
        // x() refers into the object destroyed here, hence the copy above.
        direct_.reset();
        texture_.emplace(sdl_, window_, width_, height_, x.background().value_or(Colorref{}), x);
    }
    // A texture window just made uploads the whole surface, whatever `changed` holds.
    return texture_->show(surface, changed);
}

// While direct_ is set, texture_ is empty and must not be reached.
bool ShownWindow::changedOnScreen(bool resized) { return direct_ || texture_->changedOnScreen(resized); }

void ShownWindow::destroy() {
    if (texture_) texture_->destroy();
}

}  // namespace quor::platform
