// The test store's state file (teststore.json in the data folder).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzFiles.h"
#include "src/services/standins/store/TestStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLogs();
  Tovrik::TestStore store(fuzz::WriteInput(Tovrik::TestStore::kStateFile, data, size));
  return 0;
}
