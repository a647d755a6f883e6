#include "engine/platform/SdlLibrary.h"

#include <dlfcn.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace engine {
namespace {

constexpr const char* kSdlNames[] = {"libSDL2-2.0.so.0", "libSDL2.so"};
constexpr const char* kTtfNames[] = {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"};

template <std::size_t N>
void* OpenFirst(const char* const (&names)[N], std::string& why) {
  for (const char* name : names) {
    // Kept open for the whole process: SDL keeps its own state until the process ends.
    if (void* handle = dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE)) return handle;
    const char* error = dlerror();
    why = error ? error : name;
  }
  return nullptr;
}

[[noreturn]] void Stop(const std::string& what) {
  spdlog::critical("{}: the game needs it to draw, open a window and play sound", what);
  spdlog::default_logger()->flush();
  std::quick_exit(EXIT_FAILURE);
}

std::unique_ptr<const SdlLibrary> Load() {
  std::string why;
  void* sdl = OpenFirst(kSdlNames, why);
  if (!sdl) Stop("cannot load SDL2 (" + why + ")");
  void* ttf = OpenFirst(kTtfNames, why);
  if (!ttf) Stop("cannot load SDL2_ttf (" + why + ")");
  auto library = std::make_unique<SdlLibrary>();
#define DEEPFIN_SDL_FIND(handle, f)                                       \
  library->f = reinterpret_cast<decltype(library->f)>(dlsym(handle, #f)); \
  if (!library->f) Stop(std::string("the SDL library found has no ") + #f);
#define DEEPFIN_SDL_FIND_CORE(f) DEEPFIN_SDL_FIND(sdl, f)
#define DEEPFIN_SDL_FIND_TTF(f) DEEPFIN_SDL_FIND(ttf, f)
  DEEPFIN_SDL_FUNCTIONS(DEEPFIN_SDL_FIND_CORE)
  DEEPFIN_TTF_FUNCTIONS(DEEPFIN_SDL_FIND_TTF)
#undef DEEPFIN_SDL_FIND_TTF
#undef DEEPFIN_SDL_FIND_CORE
#undef DEEPFIN_SDL_FIND
  return library;
}

}  // namespace

const SdlLibrary& SdlLibrary::Get() {
  // The addresses of two libraries opened once per process, like the dynamic linker's own table:
  // written once, on first use, and never changed.
  static const std::unique_ptr<const SdlLibrary> library = Load();
  return *library;
}

const SdlLibrary* SdlLibrary::IfLoaded() {
  for (const char* name : kSdlNames) {
    // Only asks whether it is there: the look's own reference is given back at once.
    if (void* handle = dlopen(name, RTLD_NOW | RTLD_NOLOAD)) {
      dlclose(handle);
      return &Get();
    }
  }
  return nullptr;
}

}  // namespace engine
