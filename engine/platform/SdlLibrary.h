#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <utility>

namespace engine {

// SDL2 and SDL2_ttf, opened when the run first needs them (a window, an off-screen picture, text,
// sound) instead of being loaded with the binary: they bring the X11, Wayland, PulseAudio and font
// stacks, whose relocation is most of a headless start's cost, and a headless run without
// pictures never calls them. The engine calls them through `sdl::` below; a call made straight to
// SDL still works (the binary then links SDL2 at its start again, as before).
class SdlLibrary {
 public:
#define DEEPFIN_SDL_FUNCTIONS(X)    \
  X(SDL_CreateRGBSurfaceWithFormat) \
  X(SDL_CreateRenderer)             \
  X(SDL_CreateSoftwareRenderer)     \
  X(SDL_CreateTexture)              \
  X(SDL_CreateTextureFromSurface)   \
  X(SDL_CreateWindow)               \
  X(SDL_Delay)                      \
  X(SDL_DestroyRenderer)            \
  X(SDL_DestroyTexture)             \
  X(SDL_DestroyWindow)              \
  X(SDL_FreeSurface)                \
  X(SDL_GetError)                   \
  X(SDL_GetRenderDrawBlendMode)     \
  X(SDL_GetRenderDrawColor)         \
  X(SDL_GetRenderTarget)            \
  X(SDL_GetRendererOutputSize)      \
  X(SDL_GetWindowSize)              \
  X(SDL_InitSubSystem)              \
  X(SDL_PollEvent)                  \
  X(SDL_QuitSubSystem)              \
  X(SDL_RWFromConstMem)             \
  X(SDL_RenderClear)                \
  X(SDL_RenderCopy)                 \
  X(SDL_RenderCopyF)                \
  X(SDL_RenderFillRectF)            \
  X(SDL_RenderFlush)                \
  X(SDL_RenderGeometry)             \
  X(SDL_RenderGetClipRect)          \
  X(SDL_RenderIsClipEnabled)        \
  X(SDL_RenderPresent)              \
  X(SDL_RenderReadPixels)           \
  X(SDL_RenderSetClipRect)          \
  X(SDL_SetRenderDrawBlendMode)     \
  X(SDL_SetRenderDrawColor)         \
  X(SDL_SetRenderTarget)            \
  X(SDL_SetTextureAlphaMod)         \
  X(SDL_SetTextureBlendMode)        \
  X(SDL_SetTextureColorMod)         \
  X(SDL_StartTextInput)             \
  X(SDL_DisableScreenSaver)         \
  X(SDL_EnableScreenSaver)          \
  X(SDL_IsScreenSaverEnabled)

#define DEEPFIN_TTF_FUNCTIONS(X)    \
  X(TTF_CloseFont)                  \
  X(TTF_FontLineSkip)               \
  X(TTF_Init)                       \
  X(TTF_OpenFont)                   \
  X(TTF_Quit)                       \
  X(TTF_RenderUTF8_Blended)         \
  X(TTF_RenderUTF8_Blended_Wrapped) \
  X(TTF_SetFontWrappedAlign)        \
  X(TTF_SizeUTF8)                   \
  X(TTF_WasInit)

#define DEEPFIN_SDL_MEMBER(f) decltype(&::f) f = nullptr;
  DEEPFIN_SDL_FUNCTIONS(DEEPFIN_SDL_MEMBER)
  DEEPFIN_TTF_FUNCTIONS(DEEPFIN_SDL_MEMBER)
#undef DEEPFIN_SDL_MEMBER

  // The functions, both libraries opened on the first call. A run that cannot open them stops
  // with a line saying so, as it did at its start when they were linked.
  static const SdlLibrary& Get();
  // The functions when SDL2 is already in the process (opened by the engine, or linked by the
  // program), nullptr otherwise: for calls that do nothing before SDL's video starts.
  static const SdlLibrary* IfLoaded();
};

namespace sdl {

#define DEEPFIN_SDL_FORWARD(f)                               \
  template <typename... Args>                                \
  inline auto f(Args&&... args) {                            \
    return SdlLibrary::Get().f(std::forward<Args>(args)...); \
  }
DEEPFIN_SDL_FUNCTIONS(DEEPFIN_SDL_FORWARD)
DEEPFIN_TTF_FUNCTIONS(DEEPFIN_SDL_FORWARD)
#undef DEEPFIN_SDL_FORWARD

// The screen saver is SDL's video's: before SDL is in the process there is nothing to switch.
inline void KeepScreenOn() {
  if (const SdlLibrary* library = SdlLibrary::IfLoaded()) library->SDL_DisableScreenSaver();
}
inline void AllowScreenSaver() {
  if (const SdlLibrary* library = SdlLibrary::IfLoaded()) library->SDL_EnableScreenSaver();
}

}  // namespace sdl

}  // namespace engine
