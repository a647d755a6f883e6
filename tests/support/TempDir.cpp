/*
 * Makes scratch folders with random names for tests and gives the location of the packaged assets.
 */
#include "tests/support/TempDir.h"

#include <random>
#include <system_error>

namespace testsupport {

TempDir::TempDir(const std::string& prefix) {
  std::random_device rd;
  for (;;) {
    auto candidate = std::filesystem::temp_directory_path() /
                     (prefix + "-" + std::to_string(rd()) + std::to_string(rd()));
    std::error_code ec;
    // True only when this call made the folder, so a name already taken leads to a new draw, not a
    // shared folder.
    if (std::filesystem::create_directory(candidate, ec)) {
      path_ = candidate;
      return;
    }
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path AssetsDir() {
#ifdef DEEPFIN_ASSETS_DIR
  return DEEPFIN_ASSETS_DIR;
#else
  return "assets";
#endif
}

}  // namespace testsupport
