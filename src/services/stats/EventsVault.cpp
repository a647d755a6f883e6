/*
 * Loads, checks and saves a list of unique keys as JSON text. Load takes the file through
 * ParseKeys into Adopt; text that does not parse goes through Recover, which merges the copy with
 * whatever SalvageKeys still finds. keys_ and recorded_ hold the same keys and must change
 * together, as Insert and Adopt do. The path has to be set before Load or Save, and Load has to
 * run before the first Insert, because Save writes the keys in memory over the file.
 */
#include "src/services/stats/EventsVault.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "src/core/FileText.h"

namespace Tovrik {

namespace {
// Writes the text to `file` and flushes it to the disk.
bool WriteDurably(const std::filesystem::path& file, const std::string& text) {
  // O_TRUNC drops whatever an interrupted earlier save left in the temporary file.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* data = text.data();
  std::size_t left = text.size();
  bool ok = true;
  while (left > 0) {
    // One write may take only part of the text, so the loop advances by what was written; a call
    // interrupted by a signal is simply repeated.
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
  // close comes first in the expression so that the descriptor is released even after a failed
  // write; an error reported by close itself also counts as a failed save.
  return ::close(fd) == 0 && ok;
}

// A rename is an entry in the folder, so the folder needs its own flush for the new name to
// survive a power loss. This is best effort: a folder that cannot be opened is passed over
// silently.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The texts of a vault's JSON array (entries that are no text skipped); none when the text is no
// JSON array.
std::optional<std::vector<std::string>> ParseKeys(const std::string& text) {
  // With exceptions switched off, bad JSON comes back as a discarded value. An empty file is bad
  // JSON and gives nullopt, while "[]" is a valid vault with no keys.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_array()) return std::nullopt;
  std::vector<std::string> keys;
  for (const auto& entry : root) {
    if (!entry.is_string()) {
      spdlog::warn("UserStats: the events vault holds an entry that is not a text; skipped");
      continue;
    }
    keys.push_back(entry.get<std::string>());
  }
  return keys;
}

// The whole text literals still readable in a damaged vault array (a cut-off last one is lost).
std::vector<std::string> SalvageKeys(const std::string& text) {
  std::vector<std::string> keys;
  const auto first = text.find_first_not_of(" \t\r\n");
  // Without the opening bracket the text was no key array, so its quoted parts are not taken for
  // keys.
  if (first == std::string::npos || text[first] != '[') return keys;
  std::size_t i = first + 1;
  while ((i = text.find('"', i)) != std::string::npos) {
    // A backslash skips two characters, so an escaped quote does not end the literal. From
    // ["a","b\"c","d the keys a and b"c are recovered; the search for the end of d runs off the
    // text and the loop stops.
    std::size_t end = i + 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    if (end >= text.size()) break;
    // The piece is parsed with its quotes so that JSON decodes the escapes; a literal that does
    // not parse is left out.
    const nlohmann::json literal =
        nlohmann::json::parse(text.substr(i, end - i + 1), nullptr, false);
    if (literal.is_string()) keys.push_back(literal.get<std::string>());
    i = end + 1;
  }
  return keys;
}
}  // namespace

// Answering true while sealed stops callers that send a milestone only when its key is absent.
bool EventsVault::Contains(const std::string& key) const {
  return sealed_ || recorded_.contains(key);
}

// It saves even when the key was already known, which gives an earlier failed save another try.
// While sealed the key is not even kept in memory.
bool EventsVault::Insert(const std::string& key) {
  if (sealed_) return false;
  if (recorded_.insert(key).second) keys_.push_back(key);
  return Save();
}

std::filesystem::path EventsVault::BackupPath() const {
  auto backup = path_;
  backup += ".bak";
  return backup;
}

// Keeps the first occurrence of each key in order: a, b from the copy followed by b, c from the
// damaged text become a, b, c. The set takes its own copy of a key before the key is moved into
// the list.
void EventsVault::Adopt(std::vector<std::string> keys) {
  std::vector<std::string> loaded;
  std::unordered_set<std::string> seen;
  for (auto& key : keys)
    if (seen.insert(key).second) loaded.push_back(std::move(key));
  keys_ = std::move(loaded);
  recorded_ = std::move(seen);
}

void EventsVault::Load() {
  std::error_code ec;
  if (path_.empty() || !std::filesystem::exists(path_, ec)) return;
  std::string text;
  if (!FileText::ReadWhole(path_, text)) {
    // Whatever it holds may list milestones sent long ago: keep it, and send none of them again.
    sealed_ = true;
    spdlog::error(
        "UserStats: the events vault {} cannot be read; it is left as it is and no one-time "
        "event is sent in this run",
        path_.string());
    return;
  }
  // A successful read lifts the seal that an earlier failed Load may have set.
  sealed_ = false;
  if (auto keys = ParseKeys(text)) {
    Adopt(std::move(*keys));
    return;
  }
  Recover(text);
}

// The copy's keys go first to keep their recorded order. Adopt must precede SetAside, which logs
// the number of keys, and SetAside must precede Save, whose rename would otherwise replace the
// damaged file.
void EventsVault::Recover(const std::string& damagedText) {
  std::vector<std::string> keys;
  std::string copy;
  if (FileText::ReadWhole(BackupPath(), copy)) {
    if (auto kept = ParseKeys(copy)) keys = std::move(*kept);
  }
  for (auto& key : SalvageKeys(damagedText)) keys.push_back(std::move(key));
  Adopt(std::move(keys));
  SetAside("is not a JSON array");
  Save();
}

bool EventsVault::Save() const {
  if (path_.empty() || sealed_) return false;
  const std::string text = nlohmann::json(keys_).dump();
  // Returns an empty text on success, else the reason. The temporary file lies in the same folder
  // as its target, so the rename stays within one file system and swaps the file in one step.
  auto writeOver = [&text](const std::filesystem::path& file) -> std::string {
    auto temp = file;
    temp += ".tmp";
    std::error_code ec;
    if (!WriteDurably(temp, text)) {
      // Taken before the remove below, which may change errno.
      const std::string why = std::strerror(errno);
      std::filesystem::remove(temp, ec);
      return "could not write the events vault (" + why + ")";
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
      std::filesystem::remove(temp, ec);
      return "could not replace the events vault (" + ec.message() + ")";
    }
    return {};
  };
  if (const std::string error = writeOver(path_); !error.empty()) {
    spdlog::error("UserStats: {}", error);
    return false;
  }
  // The vault is made durable before its copy is touched, so a crash during the second write still
  // leaves one whole file. A failed copy is only a warning, as the vault itself is already saved.
  SyncFolder(path_.parent_path());
  if (const std::string error = writeOver(BackupPath()); !error.empty())
    spdlog::warn("UserStats: its copy: {}", error);
  return true;
}

void EventsVault::SetAside(const std::string& why) const {
  auto aside = path_;
  aside += ".damaged";
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  spdlog::error("UserStats: the events vault {} {}; kept as {}, {} recorded keys recovered",
                path_.filename().string(), why, aside.filename().string(), keys_.size());
}

}  // namespace Tovrik
