/*
 * Tries candidate names in order with the dynamic loader and keeps the first handle in a
 * shared_ptr whose deleter closes it, so copies of a SharedLibrary hold the library open together.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>
#include <spdlog/spdlog.h>

namespace engine {

void SharedLibrary::Closer::operator()(void* handle) const {
  if (handle) dlclose(handle);
}

SharedLibrary SharedLibrary::Open(std::initializer_list<const char*> names) {
  SharedLibrary library;
  std::string why;
  for (const char* name : names) {
    // RTLD_NOW makes a library with unresolved symbols fail here, where the next name still gets
    // its turn, not at a later call.
    if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
      library.handle_ = std::shared_ptr<void>(handle, Closer{});
      library.name_ = name;
      return library;
    }
    const char* error = dlerror();
    why = error ? error : name;
  }
  spdlog::warn("cannot load a shared library: {}", why);
  return library;
}

void* SharedLibrary::Address(const char* symbol) const {
  if (!handle_) return nullptr;
  dlerror();
  void* address = dlsym(handle_.get(), symbol);
  if (!address) spdlog::warn("{} has no {}", name_, symbol);
  return address;
}

}  // namespace engine
