/*
 * Gives the fuzz targets a private scratch folder and the file helpers built on it. WriteInput
 * clears the folder before writing, so paths from an earlier input must not be used after the next
 * call.
 */
#include "fuzz/FuzzFiles.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <system_error>

namespace fuzz {

const std::filesystem::path& Folder() {
  // The fuzzer's own scratch folder: one per process, kept for the process's life.
  static const std::filesystem::path folder = [] {
    // The process id keeps fuzzers running side by side out of each other's files.
    auto path =
        std::filesystem::temp_directory_path() / ("deepfin-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

std::filesystem::path WriteInput(const std::string& name, const std::uint8_t* data,
                                 std::size_t size) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
  const auto file = Folder() / name;
  // The temporary stream closes at the end of this statement, before the path is handed out.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  constexpr int kTries = 100;
  std::error_code ec;
  for (int i = 0; i < kTries; ++i) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    // Success and real errors both leave at once; only an interrupted copy is repeated, from the
    // start. After 100 interruptions the last error is thrown.
    if (ec != std::errc::interrupted) break;
  }
  if (ec) throw std::filesystem::filesystem_error("fuzz: cannot copy", from, to, ec);
}

void QuietLogs() {
  spdlog::set_level(spdlog::level::off);
}

}  // namespace fuzz
