// SDL2's functions that the display calls, loaded only when a display is to be opened: a
// headless run never loads SDL2 (nor what it pulls in: X11, Wayland, PulseAudio).
#pragma once
#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>

#include "platform/loader/shared_library.h"

namespace quor::platform {

#define QUOR_SDL_FUNCTIONS(X)                                                                        \
    X(SDL_CreateRenderer) X(SDL_CreateTexture) X(SDL_CreateWindow)                                   \
    X(SDL_DestroyRenderer) X(SDL_DestroyTexture) X(SDL_DestroyWindow) X(SDL_GetCurrentDisplayMode)   \
    X(SDL_GetDisplayUsableBounds) X(SDL_GetError) X(SDL_GetWindowFlags) X(SDL_GetWindowID)           \
    X(SDL_GetWindowSize) X(SDL_GetCurrentVideoDriver)                                                \
    X(SDL_HideWindow) X(SDL_Init) X(SDL_LockTexture) X(SDL_MinimizeWindow) X(SDL_PollEvent) X(SDL_Quit) \
    X(SDL_RaiseWindow) X(SDL_RestoreWindow) X(SDL_RenderClear) X(SDL_RenderCopy) X(SDL_RenderPresent) \
    X(SDL_GetRendererOutputSize)                                                                     \
    X(SDL_SetHint) X(SDL_SetRenderDrawColor) X(SDL_SetWindowTitle) X(SDL_ShowWindow)                 \
    X(SDL_StartTextInput) X(SDL_UnlockTexture) X(SDL_WaitEventTimeout) X(SDL_PushEvent)              \
    X(SDL_GetWindowWMInfo) X(SDL_GetWindowPixelFormat) X(SDL_GetWindowSurface) X(SDL_UpdateWindowSurfaceRects)

struct SdlFunctions {
    QUOR_SDL_FUNCTIONS(QUOR_FUNCTION_FIELD)
};

// nullopt when libSDL2 or one of its functions is missing.
std::optional<SdlFunctions> loadSdl();

}  // namespace quor::platform
