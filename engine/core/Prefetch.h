#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Asks the processor for every cache line that [at, at + bytes) touches, so that a loop over
// objects scattered on the heap has the next ones on their way while it works on this one. Only a
// hint: nothing is read, and a stale or null address is harmless (null asks for nothing).
inline void Prefetch(const void* at, std::size_t bytes) {
  if (!at || bytes == 0) return;
  // Every 64 bytes and the last byte: each line the range touches (unrolled for a constant size).
  const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(at);
  for (std::size_t offset = 0; offset < bytes; offset += 64)
    __builtin_prefetch(reinterpret_cast<const void*>(begin + offset));
  if ((bytes - 1) % 64 != 0) __builtin_prefetch(reinterpret_cast<const void*>(begin + bytes - 1));
}

// The same for the whole of an object of a known type.
template <class T>
void PrefetchObject(const T* object) {
  Prefetch(object, sizeof(T));
}

}  // namespace engine
