#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Files this run reads whole (saved state, kept values).
struct FileText {
  // The whole file as text; false when it is no regular file (missing, a folder) or cannot be read
  // to its end. `out` is left as it was on false.
  static bool ReadWhole(const std::filesystem::path& file, std::string& out);
  // Writes `text` to a new copy beside `file` ("<file>.tmp") and renames it over `file`, so that a
  // stop never leaves half a file. On failure `file` is left as it was, the new copy is removed
  // (unless a folder stands in its place) and the answer says what failed.
  static std::optional<std::string> Replace(const std::filesystem::path& file,
                                            const std::string& text);
};
