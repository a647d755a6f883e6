/*
 * Keeps typed preferences in a SQLite table and mirrors them in memory: reads are answered from
 * the mirror, and a write goes to the file first and reaches the mirror only if that succeeded.
 * Writes run either on a connection of the store's own or on a caller's connection to which the
 * file is attached as "prefs"; which one is in use also decides the SQL text. SQLite errors are
 * funnelled into one fault path. A caller that attaches the store must detach it before closing
 * that connection, and reload it after a rollback there.
 */
#include "engine/prefs/PrefStore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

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

constexpr const char* kCreateOwn =
    "CREATE TABLE IF NOT EXISTS main.prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "value NOT NULL)";
// The schema name is needed here: on the shared connection an unqualified table name would be
// looked up in the player's main file before the attached one.
constexpr const char* kCreateAttached =
    "CREATE TABLE IF NOT EXISTS prefs.prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
    "NULL, value NOT NULL)";

// The statements of the store, on its own file ("main") or on the file attached as "prefs".
struct Sql {
  const char* select;
  const char* upsert;
  const char* erase;
  const char* eraseAll;
};
// The upsert rewrites the kind together with the value, so a key set first as an integer and then
// as a string keeps one row, now of the string kind.
constexpr Sql kOwnSql{"SELECT key, kind, value FROM main.prefs",
                      "INSERT INTO main.prefs (key, kind, value) VALUES (?, ?, ?) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                      "DELETE FROM main.prefs WHERE key = ?", "DELETE FROM main.prefs"};
constexpr Sql kAttachedSql{
    "SELECT key, kind, value FROM prefs.prefs",
    "INSERT INTO prefs.prefs (key, kind, value) VALUES (?, ?, ?) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
    "DELETE FROM prefs.prefs WHERE key = ?", "DELETE FROM prefs.prefs"};

// Gives the first column of the first row as text, or an empty string when the statement yields no
// row.
std::string One(SQLite::Database& db, const char* sql) {
  SQLite::Statement q(db, sql);
  return q.executeStep() ? q.getColumn(0).getString() : std::string();
}

// A rollback journal, so that one commit of the player connection spans both files (SQLite's
// commit across attached files is atomic only without WAL), and every write synced.
// `check`: run the file's damage check (SQLite's quick check) too.
void PrepareFile(SQLite::Database& db, const char* schema, const char* create, bool check) {
  const bool own = std::string(schema) == "main";
  const std::string mode =
      One(db, own ? "PRAGMA main.journal_mode=DELETE" : "PRAGMA prefs.journal_mode=DELETE");
  if (mode != "delete")
    throw SQLite::Exception("it is held in WAL mode by another program", SQLITE_BUSY);
  db.exec(own ? "PRAGMA main.synchronous=FULL" : "PRAGMA prefs.synchronous=FULL");
  if (check) {
    const std::string verdict =
        One(db, own ? "PRAGMA main.quick_check" : "PRAGMA prefs.quick_check");
    if (verdict != "ok") throw SQLite::Exception("it fails its check: " + verdict, SQLITE_CORRUPT);
  }
  // SQLite can fall back to a read-only open when the file is write-protected, and the CREATE
  // below does nothing if the table exists, so without this test the first sign would be a failed
  // write.
  if (sqlite3_db_readonly(db.getHandle(), schema) == 1)
    throw SQLite::Exception("it is read-only", SQLITE_READONLY);
  db.exec(create);
}

}  // namespace

// Once an attach has succeeded `shared` is set and `own` is empty; otherwise `own` holds the
// connection. Both are empty after a failed open, and then reads still work from the mirror while
// writes are dropped.
struct PrefStore::Impl {
  std::filesystem::path file;
  std::optional<SQLite::Database> own;
  SQLite::Database* shared = nullptr;             // the connection the file is attached to
  std::unordered_map<std::string, Value> values;  // mirror of the table, read without SQL
  std::optional<std::string> problem;
  FaultHandler handler;
  std::optional<std::pair<std::string, SQLite::Exception>> untold;  // a fault before the handler
  bool stopped = false;
  bool checked = false;  // the file passed its damage check in this run

  SQLite::Database* Active() { return shared ? shared : own ? &*own : nullptr; }
  // Has to agree with Active(): on the shared connection "main" is the player's database, and on
  // the store's own connection there is no "prefs" schema.
  const Sql& Statements() const { return shared ? kAttachedSql : kOwnSql; }
  // SQLite leaves autocommit mode while an explicit transaction is open, so 0 means the caller has
  // begun one. The store's own connection does not count, as no caller's transaction can depend on
  // it.
  bool InSharedTransaction() const {
    return shared && sqlite3_get_autocommit(shared->getHandle()) == 0;
  }

  // Without a handler the fault is logged, and only the first one is kept for SetFaultHandler to
  // pass on, since later ones often follow from it.
  void Fault(const std::string& what, const SQLite::Exception& e) {
    if (handler) {
      handler(what, file.string(), e);
      return;
    }
    spdlog::error("{} {} ({})", what, file.string(), e.what());
    if (!untold) untold.emplace(what, e);
  }

  // Fills a local map and swaps it in at the end, so an error halfway through the rows leaves the
  // previous mirror whole.
  void LoadFrom(SQLite::Database& db, const Sql& sql) {
    std::unordered_map<std::string, Value> read;
    SQLite::Statement q(db, sql.select);
    while (q.executeStep()) {
      std::string key = q.getColumn(0).getString();
      const int kind = q.getColumn(1).getInt();
      auto col = q.getColumn(2);
      switch (static_cast<Kind>(kind)) {
        case Kind::Int:
          read[key] = col.getInt();
          break;
        case Kind::Float:
          read[key] = static_cast<float>(col.getDouble());
          break;
        case Kind::String:
          read[key] = col.getString();
          break;
        // A skipped row stays in the file but is absent from the mirror, so HasKey answers false
        // for it.
        default:
          spdlog::warn("preference '{}' has an unknown kind {}; ignored", key, kind);
      }
    }
    values = std::move(read);
  }

  void OpenOwn() {
    std::error_code ec;
    // A missing file passes this test and is created below. The error_code overloads report
    // trouble without throwing a filesystem error, which the callers, catching only
    // SQLite::Exception, would let through.
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec))
      throw SQLite::Exception("it is not a file", SQLITE_CANTOPEN);
    // The connection exists from here on, so when a later step throws, the caller has to reset
    // `own`; otherwise Active() would hand out a half-prepared file.
    own.emplace(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    PrepareFile(*own, "main", kCreateOwn, !checked);
    // Found sound now: the attach to the player's connection, moments later, does not check again.
    checked = true;
    LoadFrom(*own, kOwnSql);
  }

  void Open() {
    try {
      OpenOwn();
    } catch (const SQLite::Exception& e) {
      // Kept as it is: the player's marks and bucket are in it, whatever is wrong.
      own.reset();
      values.clear();
      // Nothing clears this again, so AttachTo refuses for the rest of this store's life.
      problem = e.what();
      Fault("cannot open the preference file", e);
    }
  }

  // Runs a write on the active connection; the mirror changes only when the file took it.
  template <class Bind>
  bool Run(const char* sql, const Bind& bind) {
    SQLite::Database* db = Active();
    if (db == nullptr) return false;  // the file did not open; said at opening
    // Asked before the statement runs, because some SQLite errors, a full disk for one, can roll
    // the transaction back themselves. Asked afterwards, the answer could be no, and the caller
    // would not get the exception that tells it to give up.
    const bool inTransaction = InSharedTransaction();
    // Inside a caller's transaction a silent refusal would let the rest commit without this write,
    // so it throws; elsewhere the write is just dropped.
    if (stopped) {
      if (inTransaction)
        throw SQLite::Exception("nothing more is saved after a storage fault", SQLITE_ABORT);
      return false;
    }
    try {
      SQLite::Statement st(*db, sql);
      bind(st);
      st.exec();
      return true;
    } catch (const SQLite::Exception& e) {
      Fault("cannot save a preference in", e);
      if (inTransaction) throw;
      return false;
    }
  }

  void Write(const std::string& key, const Value& v) {
    const bool kept = Run(Statements().upsert, [&](SQLite::Statement& st) {
      st.bind(1, key);
      // The variant's index is the stored kind, so the alternatives of Value must keep the order
      // of Kind: SetFloat("volume", 0.5f) binds kind 1 and value 0.5, which LoadFrom reads back as
      // a float.
      st.bind(2, static_cast<int>(v.index()));
      if (auto* i = std::get_if<int>(&v))
        st.bind(3, *i);
      else if (auto* f = std::get_if<float>(&v))
        st.bind(3, static_cast<double>(*f));
      else
        st.bind(3, std::get<std::string>(v));
    });
    if (kept) values[key] = v;
  }

  // A null key means the whole table.
  void Erase(const std::string* key) {
    const bool kept =
        key ? Run(Statements().erase, [&](SQLite::Statement& st) { st.bind(1, *key); })
            : Run(Statements().eraseAll, [](SQLite::Statement&) {});
    if (!kept) return;
    if (key)
      values.erase(*key);
    else
      values.clear();
  }

  // Gives nullptr both for a missing key and for one that holds another type, so GetInt on a key
  // stored as a float returns the caller's default, with no conversion.
  template <class T>
  const T* Find(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
  }
};

PrefStore::PrefStore(const std::filesystem::path& file) : PrefStore(file, false) {}

// `checked` must be set before Open(), which reads it to decide on the damage check. A file that
// fails to open does not throw from here: it ends up in problem() and with the fault handler.
PrefStore::PrefStore(const std::filesystem::path& file, bool checked)
    : impl_(std::make_unique<Impl>()) {
  impl_->file = file;
  impl_->checked = checked;
  impl_->Open();
}

// Defined here because unique_ptr can delete Impl only where that type is complete.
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

// True whatever type the key holds, so it can be true while a getter of another type returns its
// default.
bool PrefStore::HasKey(const std::string& key) const {
  return impl_->values.contains(key);
}
void PrefStore::DeleteKey(const std::string& key) {
  impl_->Erase(&key);
}
void PrefStore::DeleteAll() {
  impl_->Erase(nullptr);
}

const std::filesystem::path& PrefStore::file() const {
  return impl_->file;
}

const std::optional<std::string>& PrefStore::problem() const {
  return impl_->problem;
}

void PrefStore::SetFaultHandler(FaultHandler handler) {
  impl_->handler = std::move(handler);
  if (impl_->handler && impl_->untold) {
    // Copied out and cleared before the call, so a handler that comes back into this store is not
    // told the same fault twice.
    auto [what, e] = *impl_->untold;
    impl_->untold.reset();
    impl_->handler(what, impl_->file.string(), e);
  }
}

// One way for this store: later writes and new attachments are refused, while reads go on from the
// mirror.
void PrefStore::Stop() {
  impl_->stopped = true;
}

bool PrefStore::stopped() const {
  return impl_->stopped;
}

bool PrefStore::AttachTo(SQLite::Database& shared) {
  if (impl_->shared == &shared) return true;
  if (impl_->problem || impl_->stopped) return false;
  // Leaves any other connection first, so the file is attached to one connection of this store at
  // a time.
  Detach();
  try {
    SQLite::Statement attach(shared, "ATTACH DATABASE ? AS prefs");
    attach.bind(1, impl_->file.string());
    attach.exec();
  } catch (const SQLite::Exception& e) {
    impl_->Fault("cannot attach the preference file", e);
    return false;
  }
  // The store's own connection stays open until everything here has succeeded, so after a failure
  // writes continue on it.
  try {
    PrepareFile(shared, "prefs", kCreateAttached, !impl_->checked);
    impl_->LoadFrom(shared, kAttachedSql);
  } catch (const SQLite::Exception& e) {
    // A failing DETACH is swallowed so that the error told below is the one that caused it.
    try {
      shared.exec("DETACH DATABASE prefs");
    } catch (const SQLite::Exception&) {
    }
    impl_->Fault("cannot attach the preference file", e);
    return false;
  }
  impl_->shared = &shared;
  impl_->own.reset();
  return true;
}

void PrefStore::Detach() {
  if (!impl_->shared) return;
  SQLite::Database& shared = *impl_->shared;
  // Cleared before the DETACH, so that even if that fails no later write goes to a connection the
  // caller may be about to close.
  impl_->shared = nullptr;
  try {
    shared.exec("DETACH DATABASE prefs");
  } catch (const SQLite::Exception& e) {
    spdlog::warn("preference file {} not detached: {}", impl_->file.string(), e.what());
  }
  // Opening again also rereads the table, so the mirror matches what was committed.
  try {
    impl_->OpenOwn();
  } catch (const SQLite::Exception& e) {
    impl_->own.reset();
    impl_->Fault("cannot open the preference file", e);
  }
}

bool PrefStore::SharesConnection(const SQLite::Database& database) const {
  return impl_->shared == &database;
}

// The mirror takes a write as soon as its statement succeeds, before the caller commits. If a key
// goes from 3 to 5 and the transaction rolls back, reads give 5 until this call brings back 3.
void PrefStore::Reload() {
  SQLite::Database* db = impl_->Active();
  if (db == nullptr) return;
  try {
    impl_->LoadFrom(*db, impl_->Statements());
  } catch (const SQLite::Exception& e) {
    impl_->Fault("cannot read the preference file", e);
  }
}

// PlayerPrefs: the current run's store.
namespace {
// Looked up at each call and not kept, so the static functions follow whichever run is current.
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
