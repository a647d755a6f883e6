// The input script of a headless run (--input-script).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/host/InputScript.h"

// Returns 0 for accepted and rejected scripts alike, since a parse error is an expected outcome
// here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::InputScript::Error error;
  // Passing the size keeps zero bytes inside the text.
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto script = engine::InputScript::Parse(text, "fuzz.txt", &error)) {
    for (const auto& command : script->commands()) (void)command;
  } else {
    (void)error.message();
  }
  return 0;
}
