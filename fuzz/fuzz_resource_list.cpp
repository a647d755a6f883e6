// Price and reward lists ("2,50;1,200"), read from game data and remote values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "src/data/resources/ResourceList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto list = ResourceList::Parse(text)) {
    long long sum = 0;
    for (const auto& [id, amount] : *list) sum += static_cast<long long>(id) + amount;
    (void)sum;
  }
  return 0;
}
