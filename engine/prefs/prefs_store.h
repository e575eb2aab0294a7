#pragma once
// The persistent preference store: integers and strings by key, on SQLite in WAL mode.
// Every write is its own committed transaction and is durable when the call returns.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace veldt {

class PrefsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PrefsStore {
 public:
  using Value = std::variant<int32_t, std::string>;

  // Opens (or creates) "prefs.sqlite3" in `folder`, creating the folder. A file that is not a
  // database or fails its integrity check is moved aside (renamed, never deleted), logged, and
  // a fresh store is started. Throws PrefsError when the store cannot be opened at all (for
  // example an unwritable folder): a store that cannot be opened is never silently emptied.
  static std::unique_ptr<PrefsStore> open(const std::filesystem::path& folder);
  // A store that lives in memory only, for tests that do not exercise persistence.
  static std::unique_ptr<PrefsStore> open_in_memory();
  // The default folder: $XDG_DATA_HOME/veldt, or ~/.local/share/veldt.
  static std::filesystem::path default_folder();

  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  int32_t get_int(std::string_view key, int32_t fallback = 0) const;
  std::string get_string(std::string_view key) const;  // absent or not a string: ""
  bool has_key(std::string_view key) const;
  void set_int(std::string_view key, int32_t value);
  void set_string(std::string_view key, std::string_view value);
  void delete_key(std::string_view key);
  void delete_all();
  // Every key present, in key order, with its value.
  std::vector<std::pair<std::string, Value>> entries() const;
  const std::filesystem::path& path() const { return path_; }

 private:
  struct Db;
  PrefsStore(std::unique_ptr<Db> db, std::filesystem::path path);
  std::unique_ptr<Db> db_;
  std::filesystem::path path_;
};

}  // namespace veldt
