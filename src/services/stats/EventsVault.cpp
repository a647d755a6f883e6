#include "src/services/stats/EventsVault.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Tovrik {

namespace {
// Writes the text to `file` and flushes it to the disk.
bool WriteDurably(const std::filesystem::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* data = text.data();
  std::size_t left = text.size();
  bool ok = true;
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  ok = ok && ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

bool EventsVault::Contains(const std::string& key) const {
  return recorded_.contains(key);
}

bool EventsVault::Insert(const std::string& key) {
  if (recorded_.insert(key).second) keys_.push_back(key);
  return Save();
}

void EventsVault::Load() {
  std::error_code ec;
  if (path_.empty() || !std::filesystem::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    spdlog::error("UserStats: could not read the events vault {}", path_.string());
    return;
  }
  const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
  if (root.is_discarded() || !root.is_array()) {
    SetAside("is not a JSON array");
    keys_.clear();
    recorded_.clear();
    return;
  }
  std::vector<std::string> loaded;
  std::unordered_set<std::string> seen;
  for (const auto& entry : root) {
    if (!entry.is_string()) {
      spdlog::warn("UserStats: the events vault holds an entry that is not a text; skipped");
      continue;
    }
    auto key = entry.get<std::string>();
    if (seen.insert(key).second) loaded.push_back(std::move(key));
  }
  keys_ = std::move(loaded);
  recorded_ = std::move(seen);
}

bool EventsVault::Save() const {
  if (path_.empty()) return false;
  const std::string text = nlohmann::json(keys_).dump();
  auto temp = path_;
  temp += ".tmp";
  std::error_code ec;
  if (!WriteDurably(temp, text)) {
    spdlog::error("UserStats: could not write the events vault ({})", std::strerror(errno));
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, path_, ec);
  if (ec) {
    spdlog::error("UserStats: could not replace the events vault ({})", ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  SyncFolder(path_.parent_path());
  return true;
}

void EventsVault::SetAside(const std::string& why) const {
  auto aside = path_;
  aside += ".damaged";
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  spdlog::error("UserStats: the events vault {} {}; kept as {}, starting with an empty vault",
                path_.filename().string(), why, aside.filename().string());
}

}  // namespace Tovrik
