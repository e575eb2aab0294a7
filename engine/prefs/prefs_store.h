#pragma once
// The persistent preference store: integers and strings by key, on SQLite in WAL mode.
// Every write is its own committed transaction and is durable when the call returns.
// Several processes may open the same store: writes wait their turn, and every read sees the
// writes other processes have committed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace veldt {

// The store cannot be opened, read or written. The message names the store's path.
class PrefsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PrefsStore {
 public:
  using Value = std::variant<int32_t, std::string>;

  // Opens (or creates) "prefs.sqlite3" in `folder`, creating the folder. A file that is not a
  // database or fails its integrity check is moved aside (renamed, never deleted) together
  // with its -wal and -shm files, logged, and a fresh store is started. Throws PrefsError when
  // the store cannot be opened at all (for example an unwritable folder, or a directory where
  // the file should be): a store that cannot be opened is never silently emptied.
  static std::unique_ptr<PrefsStore> open(const std::filesystem::path& folder);
  // A store that lives in memory only, for tests that do not exercise persistence.
  static std::unique_ptr<PrefsStore> open_in_memory();
  // The default folder: $XDG_DATA_HOME/veldt, or $HOME/.local/share/veldt (an unset, empty or
  // relative XDG_DATA_HOME is ignored). Throws PrefsError when neither variable helps.
  static std::filesystem::path default_folder();

  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Integers and strings are kept apart: a key holding a string reads as `fallback` here, and a
  // key holding an integer reads as "" from get_string, as an absent key does.
  int32_t get_int(std::string_view key, int32_t fallback = 0) const;
  std::string get_string(std::string_view key) const;
  bool has_key(std::string_view key) const;
  // A write replaces the key's value and kind. Throws PrefsError when it cannot be committed.
  void set_int(std::string_view key, int32_t value);
  void set_string(std::string_view key, std::string_view value);
  void delete_key(std::string_view key);
  // Erases every key in one transaction: afterwards all keys are gone, or none is.
  void delete_all();
  // Every key present, in key order (bytewise), with its value.
  std::vector<std::pair<std::string, Value>> entries() const;
  // The database file; empty for a store in memory.
  const std::filesystem::path& path() const { return path_; }
  // Called after every committed write (set_int, set_string, delete_key, delete_all); the web
  // build saves its data folder there. An empty function removes it.
  void set_after_write(std::function<void()> hook) { after_write_ = std::move(hook); }

 private:
  struct Db;
  PrefsStore(std::unique_ptr<Db> db, std::filesystem::path path);
  void written() const {
    if (after_write_) after_write_();
  }
  std::unique_ptr<Db> db_;
  std::filesystem::path path_;
  std::function<void()> after_write_;
};

}  // namespace veldt
