#include "engine/prefs/prefs_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <system_error>

#include "engine/res/log.h"

namespace veldt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite3";
// One attempt waits this long for another process's transaction; an attempt that still finds
// the store busy (a lock SQLite will not wait for, such as recovery) is retried a few times.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kAttempts = 4;
// Opening waits briefly: a store still busy then is held by another running game, which the
// player is told at once rather than after a long freeze.
constexpr int kOpenBusyTimeoutMs = 250;

// The checks keep integers and strings apart even if another program writes the file.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS prefs (
  key TEXT PRIMARY KEY NOT NULL,
  kind TEXT NOT NULL,
  value NOT NULL,
  CHECK ((kind = 'int' AND typeof(value) = 'integer'
          AND value BETWEEN -2147483648 AND 2147483647)
      OR (kind = 'string' AND typeof(value) = 'text'))
) WITHOUT ROWID)sql";

// The file is not a database, or its pages are damaged: open() moves it aside. Should a fresh
// file be damaged too, this escapes as the PrefsError it is.
class DamagedFile : public PrefsError {
 public:
  DamagedFile(const std::string& where, std::string reason)
      : PrefsError(where + ": " + reason), reason_(one_line(std::move(reason))) {}
  const std::string& reason() const { return reason_; }

 private:
  static std::string one_line(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  }
  std::string reason_;
};

bool is_busy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool is_damage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

struct Connection {
  sqlite3* handle = nullptr;
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { sqlite3_close_v2(handle); }
};

class Statement {
 public:
  Statement() = default;
  explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
  Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}
  Statement& operator=(Statement&& other) noexcept {
    std::swap(stmt_, other.stmt_);
    return *this;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// A statement left stepped holds its read transaction open, and later reads would not see
// other processes' writes: every run ends with a reset.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;
  ~ResetOnExit() { sqlite3_reset(stmt_); }

 private:
  sqlite3_stmt* stmt_;
};

std::string quoted(const fs::path& path) {
  return "\"" + path.string() + "\"";
}

std::string column_string(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : "";
}

std::string utc_timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// SQLite pairs a database with the -wal and -shm files beside it by name.
const char* const kCompanions[] = {"-wal", "-shm"};

fs::path with_suffix(const fs::path& path, const char* suffix) {
  return fs::path(path.string() + suffix);
}

bool present(const fs::path& path) {
  std::error_code error;
  const bool found = fs::exists(path, error);
  if (error) throw PrefsError(quoted(path) + ": cannot look for the file: " + error.message());
  return found;
}

bool name_taken(const fs::path& path) {
  if (present(path)) return true;
  for (const char* suffix : kCompanions)
    if (present(with_suffix(path, suffix))) return true;
  return false;
}

fs::path aside_name(const fs::path& file) {
  const std::string base = file.string() + ".damaged-" + utc_timestamp();
  fs::path candidate = base;
  for (int n = 2; name_taken(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

void rename_or_throw(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error)
    throw PrefsError(quoted(from) + ": damaged, and cannot be moved aside to " + quoted(to) + ": " +
                     error.message());
}

// The companions go first: a stale -wal left beside a fresh database would be replayed into it.
void move_aside(const fs::path& file, const std::string& reason) {
  const fs::path aside = aside_name(file);
  for (const char* suffix : kCompanions) {
    const fs::path companion = with_suffix(file, suffix);
    if (present(companion)) rename_or_throw(companion, with_suffix(aside, suffix));
  }
  rename_or_throw(file, aside);
  log_line("PrefsStore: moved the damaged store " + quoted(file) + " to " + quoted(aside) + " (" +
           reason + "); starting a fresh store");
}

// Held while a process opens the store: two processes that find it damaged at the same time
// would otherwise both move files aside, the second one moving the first one's fresh store.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) : folder_(folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) fail("cannot open the store's folder");
    while (::flock(fd_, LOCK_EX) != 0)
      if (errno != EINTR) fail("cannot lock the store's folder");
  }
  ~FolderLock() { ::close(fd_); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Makes the store file's name (a new file or a rename) survive a power loss.
  void sync() {
    if (::fsync(fd_) != 0) fail("cannot sync the store's folder");
  }

 private:
  [[noreturn]] void fail(const char* what) {
    const int error = errno;
    if (fd_ >= 0) ::close(fd_);
    throw PrefsError(quoted(folder_) + ": " + what + ": " + std::generic_category().message(error));
  }
  fs::path folder_;
  int fd_ = -1;
};

}  // namespace

struct PrefsStore::Db {
  using RowFn = std::function<void(sqlite3_stmt*)>;

  std::string where;  // names the store in every message
  bool opening = true;
  Connection connection;
  Statement select_one;
  Statement select_all;
  Statement upsert;
  Statement erase_one;
  Statement erase_all;

  sqlite3* handle() const { return connection.handle; }

  [[noreturn]] void fail(int rc, std::string_view what, std::string_view key = {}) const {
    std::string message(what);
    if (!key.empty()) message += " \"" + std::string(key) + "\"";
    message += ": ";
    message += handle() ? sqlite3_errmsg(handle()) : sqlite3_errstr(rc);
    if (opening && is_damage(rc)) throw DamagedFile(where, message);
    if (opening && is_busy(rc))
      throw PrefsError(where + ": the store is held by another running game; close it and start "
                               "again");
    throw PrefsError(where + ": " + message);
  }

  Statement prepare(const char* sql, std::string_view what) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) fail(rc, what);
    return Statement(stmt);
  }

  void bind_text(sqlite3_stmt* stmt, int index, std::string_view text, std::string_view key) {
    const int rc =
        sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) fail(rc, "cannot bind", key);
  }

  // Steps a statement to the end, handing each row to `on_row`. Only the first step can find
  // the store busy: once a read has its snapshot or a write its lock, the rest cannot block.
  void run(sqlite3_stmt* stmt, std::string_view what, std::string_view key = {},
           const RowFn& on_row = {}) {
    ResetOnExit reset(stmt);
    int rc = sqlite3_step(stmt);
    for (int attempt = 1; is_busy(rc) && attempt < (opening ? 1 : kAttempts); ++attempt) {
      sqlite3_reset(stmt);
      rc = sqlite3_step(stmt);
    }
    for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt))
      if (on_row) on_row(stmt);
    if (rc != SQLITE_DONE) fail(rc, what, key);
  }

  void exec(const char* sql, std::string_view what, const RowFn& on_row = {}) {
    Statement stmt = prepare(sql, what);
    run(stmt.get(), what, {}, on_row);
  }

  std::string exec_text(const char* sql, std::string_view what) {
    std::string first;
    exec(sql, what, [&](sqlite3_stmt* stmt) {
      if (first.empty()) first = column_string(stmt, 0);
    });
    return first;
  }

  static Value decode(sqlite3_stmt* stmt) {
    if (column_string(stmt, 1) == "int") return static_cast<int32_t>(sqlite3_column_int(stmt, 2));
    return column_string(stmt, 2);
  }

  std::optional<Value> lookup(std::string_view key) {
    bind_text(select_one.get(), 1, key, key);
    std::optional<Value> value;
    run(select_one.get(), "cannot read", key, [&](sqlite3_stmt* stmt) { value = decode(stmt); });
    return value;
  }

  void put(std::string_view key, const char* kind, const std::function<int(sqlite3_stmt*)>& bind) {
    sqlite3_stmt* stmt = upsert.get();
    bind_text(stmt, 1, key, key);
    bind_text(stmt, 2, kind, key);
    if (const int rc = bind(stmt); rc != SQLITE_OK) fail(rc, "cannot bind", key);
    run(stmt, "cannot write", key);
  }

  static std::unique_ptr<Db> connect(const std::string& file, std::string where, bool in_memory);
};

// Opens and checks one database file. A file found damaged throws DamagedFile before anything
// is written to it, so it reaches its new name exactly as it was found.
std::unique_ptr<PrefsStore::Db> PrefsStore::Db::connect(const std::string& file, std::string where,
                                                        bool in_memory) {
  auto db = std::make_unique<Db>();
  db->where = std::move(where);
  const int rc = sqlite3_open_v2(file.c_str(), &db->connection.handle,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) db->fail(rc, "cannot open the store");
  sqlite3* handle = db->handle();
  sqlite3_extended_result_codes(handle, 1);
  sqlite3_busy_timeout(handle, kOpenBusyTimeoutMs);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (!in_memory) {
    const std::string verdict = db->exec_text("PRAGMA quick_check(1)", "cannot check the store");
    if (verdict != "ok") throw DamagedFile(db->where, "integrity check: " + verdict);
    if (sqlite3_db_readonly(handle, "main") == 1)
      throw PrefsError(db->where + ": the store file is read-only");
#ifdef __EMSCRIPTEN__
    // A page's file system has no working file locks and no memory shared between connections:
    // one connection holds the store alone and keeps the WAL index in its own memory (no -shm
    // file), which SQLite allows for WAL in exclusive locking mode.
    db->exec("PRAGMA locking_mode=EXCLUSIVE", "cannot lock the store");
#endif
    const std::string mode = db->exec_text("PRAGMA journal_mode=WAL", "cannot set the journal");
    if (mode != "wal")
      throw PrefsError(db->where + ": the store cannot use write-ahead logging (journal mode \"" +
                       mode + "\")");
    db->exec("PRAGMA synchronous=FULL", "cannot make writes durable");
  }
  db->exec(kSchema, "cannot create the table");
  sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  db->opening = false;

  db->select_one = db->prepare("SELECT key, kind, value FROM prefs WHERE key = ?1", "prepare");
  db->select_all = db->prepare("SELECT key, kind, value FROM prefs ORDER BY key", "prepare");
  db->upsert =
      db->prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", "prepare");
  db->erase_one = db->prepare("DELETE FROM prefs WHERE key = ?1", "prepare");
  db->erase_all = db->prepare("DELETE FROM prefs", "prepare");
  return db;
}

std::unique_ptr<PrefsStore> PrefsStore::open(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error)
    throw PrefsError(quoted(folder) + ": cannot create the store's folder: " + error.message());
  const fs::path file = folder / kFileName;
  if (fs::is_directory(file, error))
    throw PrefsError(quoted(file) + ": a directory stands where the store file should be");
  // Asked before SQLite opens anything: a read of a store it cannot write would leave its
  // -wal and -shm files behind.
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    throw PrefsError(quoted(folder) + ": the store's folder is not writable: " +
                     std::generic_category().message(errno));
  if (present(file) && ::access(file.c_str(), W_OK) != 0)
    throw PrefsError(quoted(file) + ": the store file is read-only");

  FolderLock lock(folder);
  std::unique_ptr<Db> db;
  try {
    db = Db::connect(file.string(), quoted(file), false);
  } catch (const DamagedFile& damage) {
    move_aside(file, damage.reason());
    db = Db::connect(file.string(), quoted(file), false);
  }
  lock.sync();
  return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(db), file));
}

std::unique_ptr<PrefsStore> PrefsStore::open_in_memory() {
  return std::unique_ptr<PrefsStore>(
      new PrefsStore(Db::connect(":memory:", "in-memory store", true), {}));
}

fs::path PrefsStore::default_folder() {
  // Relative values are invalid by the XDG rules and are ignored.
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && fs::path(data_home).is_absolute()) return fs::path(data_home) / "veldt";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "veldt";
  throw PrefsError("neither XDG_DATA_HOME nor HOME is set: no default folder for the store");
}

PrefsStore::PrefsStore(std::unique_ptr<Db> db, fs::path path)
    : db_(std::move(db)), path_(std::move(path)) {}

PrefsStore::~PrefsStore() = default;

int32_t PrefsStore::get_int(std::string_view key, int32_t fallback) const {
  const std::optional<Value> value = db_->lookup(key);
  const auto* number = value ? std::get_if<int32_t>(&*value) : nullptr;
  return number ? *number : fallback;
}

std::string PrefsStore::get_string(std::string_view key) const {
  std::optional<Value> value = db_->lookup(key);
  auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? std::move(*text) : std::string();
}

bool PrefsStore::has_key(std::string_view key) const {
  return db_->lookup(key).has_value();
}

void PrefsStore::set_int(std::string_view key, int32_t value) {
  db_->put(key, "int", [value](sqlite3_stmt* stmt) { return sqlite3_bind_int(stmt, 3, value); });
  written();
}

void PrefsStore::set_string(std::string_view key, std::string_view value) {
  db_->put(key, "string", [value](sqlite3_stmt* stmt) {
    return sqlite3_bind_text64(stmt, 3, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  });
  written();
}

void PrefsStore::delete_key(std::string_view key) {
  db_->bind_text(db_->erase_one.get(), 1, key, key);
  db_->run(db_->erase_one.get(), "cannot delete", key);
  written();
}

void PrefsStore::delete_all() {
  db_->run(db_->erase_all.get(), "cannot delete every key");
  written();
}

std::vector<std::pair<std::string, PrefsStore::Value>> PrefsStore::entries() const {
  std::vector<std::pair<std::string, Value>> all;
  db_->run(db_->select_all.get(), "cannot list the keys", {},
           [&](sqlite3_stmt* stmt) { all.emplace_back(column_string(stmt, 0), Db::decode(stmt)); });
  return all;
}

}  // namespace veldt
