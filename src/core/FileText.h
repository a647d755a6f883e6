#pragma once

#include <filesystem>
#include <string>

// Files this run reads whole (saved state, kept values).
struct FileText {
  // The whole file as text; false when it is no regular file (missing, a folder) or cannot be read
  // to its end. `out` is left as it was on false.
  static bool ReadWhole(const std::filesystem::path& file, std::string& out);
};
