// The cross-promotion ad lists (assets Ads/*.json).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "fuzz/FuzzFiles.h"
#include "src/services/crosspromo/CrossPromoList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLogs();
  // The length is passed because the input has no terminator and may contain zero bytes.
  const std::string text(reinterpret_cast<const char*>(data), size);
  Tovrik::CrossPromoList list;
  list.Fill(Tovrik::CrossPromoList::ParseEntries(text, "fuzz"));
  // Seeded from the input's size, so replaying an input repeats its picks.
  engine::Random random(size);
  // Tries the second argument from -1 to 6.
  for (int i = 0; i < 8; ++i) (void)list.PickIndex(random, i - 1);
  return 0;
}
