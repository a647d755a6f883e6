#include "engine/prefs/PrefStore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <variant>

#include "engine/core/Process.h"

namespace engine {

namespace {

// Stored kinds; a key has exactly one.
enum class Kind : int { Int = 0, Float = 1, String = 2 };
using Value = std::variant<int, float, std::string>;

// How long a write waits for a lock held by another connection before it fails.
constexpr int kBusyTimeoutMs = 2000;

// Only a file SQLite calls damaged is moved aside. A full disk, an I/O or permission error, a
// read-only file or a lock held by another process says nothing about the file: it is kept, so
// the preferences are all there again once the fault is gone.
bool IsDamaged(const SQLite::Exception& e) {
  const int code = e.getErrorCode() & 0xFF;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "value NOT NULL)";

std::string TimeSuffix() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Moves the damaged file (and any journal beside it) out of the way under a free name.
void MoveAside(const std::filesystem::path& file, const std::string& reason) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;  // nothing there to move (e.g. no folder)
  auto target = file;
  target += ".damaged-" + TimeSuffix();
  for (int n = 1; std::filesystem::exists(target, ec); ++n) {
    target = file;
    target += ".damaged-" + TimeSuffix() + "-" + std::to_string(n);
  }
  std::filesystem::rename(file, target, ec);
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    auto from = file;
    from += side;
    if (!std::filesystem::exists(from, ec)) continue;
    auto to = target;
    to += side;
    std::filesystem::rename(from, to, ec);
  }
  spdlog::warn("preference file {} is damaged ({}); moved aside to {}, starting empty",
               file.string(), reason, target.filename().string());
}

}  // namespace

struct PrefStore::Impl {
  std::filesystem::path file;
  std::optional<SQLite::Database> db;
  std::unordered_map<std::string, Value> values;  // mirror of the table, read without SQL

  void OpenOrThrow(const std::filesystem::path& path) {
    db.emplace(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    db->exec("PRAGMA journal_mode=WAL");
    db->exec("PRAGMA synchronous=FULL");
    {
      SQLite::Statement check(*db, "PRAGMA quick_check");
      if (!check.executeStep()) throw std::runtime_error("integrity check gave no answer");
      std::string verdict = check.getColumn(0).getString();
      if (verdict != "ok") throw std::runtime_error("integrity check: " + verdict);
    }
    db->exec(kSchema);
    Load();
  }

  void Load() {
    values.clear();
    SQLite::Statement q(*db, "SELECT key, kind, value FROM prefs");
    while (q.executeStep()) {
      std::string key = q.getColumn(0).getString();
      int kind = q.getColumn(1).getInt();
      auto col = q.getColumn(2);
      switch (static_cast<Kind>(kind)) {
        case Kind::Int:
          values[key] = col.getInt();
          break;
        case Kind::Float:
          values[key] = static_cast<float>(col.getDouble());
          break;
        case Kind::String:
          values[key] = col.getString();
          break;
        default:
          spdlog::warn("preference '{}' has an unknown kind {}; ignored", key, kind);
      }
    }
  }

  void Open() {
    try {
      OpenOrThrow(file);
      return;
    } catch (const SQLite::Exception& e) {
      db.reset();
      if (!IsDamaged(e)) {
        values.clear();
        spdlog::error(
            "preference file {} cannot be used ({}); it is kept, preferences last for this run "
            "only",
            file.string(), e.what());
        return;
      }
      MoveAside(file, e.what());
    } catch (const std::exception& e) {
      db.reset();
      MoveAside(file, e.what());
    }
    try {
      OpenOrThrow(file);
    } catch (const std::exception& e) {
      db.reset();
      values.clear();
      spdlog::error("cannot open the preference file {} ({}); preferences last for this run only",
                    file.string(), e.what());
    }
  }

  void Write(const std::string& key, const Value& v) {
    values[key] = v;
    if (!db) return;
    try {
      SQLite::Statement st(*db,
                           "INSERT INTO prefs (key, kind, value) VALUES (?, ?, ?) "
                           "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, "
                           "value = excluded.value");
      st.bind(1, key);
      st.bind(2, static_cast<int>(v.index()));
      if (auto* i = std::get_if<int>(&v))
        st.bind(3, *i);
      else if (auto* f = std::get_if<float>(&v))
        st.bind(3, static_cast<double>(*f));
      else
        st.bind(3, std::get<std::string>(v));
      st.exec();
    } catch (const std::exception& e) {
      spdlog::error("cannot save preference '{}': {}", key, e.what());
    }
  }

  void Erase(const std::string* key) {
    if (key)
      values.erase(*key);
    else
      values.clear();
    if (!db) return;
    try {
      if (key) {
        SQLite::Statement st(*db, "DELETE FROM prefs WHERE key = ?");
        st.bind(1, *key);
        st.exec();
      } else {
        db->exec("DELETE FROM prefs");
      }
    } catch (const std::exception& e) {
      spdlog::error("cannot delete preferences: {}", e.what());
    }
  }

  template <class T>
  const T* Find(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
  }
};

PrefStore::PrefStore(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
  impl_->file = file;
  impl_->Open();
}

PrefStore::~PrefStore() = default;

int PrefStore::GetInt(const std::string& key, int defaultValue) const {
  auto* v = impl_->Find<int>(key);
  return v ? *v : defaultValue;
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) const {
  auto* v = impl_->Find<float>(key);
  return v ? *v : defaultValue;
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto* v = impl_->Find<std::string>(key);
  return v ? *v : defaultValue;
}

void PrefStore::SetInt(const std::string& key, int value) {
  impl_->Write(key, value);
}
void PrefStore::SetFloat(const std::string& key, float value) {
  impl_->Write(key, value);
}
void PrefStore::SetString(const std::string& key, const std::string& value) {
  impl_->Write(key, value);
}

bool PrefStore::HasKey(const std::string& key) const {
  return impl_->values.contains(key);
}
void PrefStore::DeleteKey(const std::string& key) {
  impl_->Erase(&key);
}
void PrefStore::DeleteAll() {
  impl_->Erase(nullptr);
}

// PlayerPrefs: the current run's store.
namespace {
PrefStore& Store() {
  return Process::Current().prefs();
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
  Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(const std::string& key) {
  return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
  Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
  Store().DeleteAll();
}

}  // namespace engine
