/*
 * Reads and replaces whole files, reporting failures through return values; the error_code
 * overloads keep file system errors from being thrown.
 */
#include "src/core/FileText.h"

#include <fstream>
#include <sstream>
#include <system_error>

bool FileText::ReadWhole(const std::filesystem::path& file, std::string& out) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets failbit on `text`, not on `in`, so it still succeeds with an empty string.
  if (in.bad()) return false;
  out = text.str();
  return true;
}

std::optional<std::string> FileText::Replace(const std::filesystem::path& file,
                                             const std::string& text) {
  auto temp = file;
  temp += ".tmp";
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();  // a full disk may only tell at the close
    if (!out) {
      // remove would also delete an empty folder, hence the check.
      if (!std::filesystem::is_directory(temp, ec)) std::filesystem::remove(temp, ec);
      return "its new copy " + temp.string() + " cannot be written";
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    // Saved first because the next remove overwrites `ec`.
    std::string why = ec.message();
    std::filesystem::remove(temp, ec);
    return why;
  }
  return std::nullopt;
}
