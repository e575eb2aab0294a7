/*
 * Exercises the SQLite-backed preference store through its public calls, mostly on a real file in
 * a temporary folder. Tests that care about durability write through one store, let it go out of
 * scope, then open the same folder again, so the second round of checks reads what reached the
 * disk. The failure tests prepare the folder by hand first, with broken bytes, a foreign lock or a
 * directory in the file's place, and then check what opening does. Damage leads to a fresh store
 * with the old file kept, while a locked or unreachable path throws PrefsError.
 */
#include "engine/prefs/prefs_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/res/log.h"
#include "tests/support/temp_folder.h"

namespace veldt {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolder;

// A path that cannot be opened gives an empty string, because the iterator over a failed stream
// equals the end iterator at once. The damage test relies on this when there is no -wal file.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed before the
// function returns and the next open sees all the bytes.
void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The damaged store files moved aside in `folder`, without their -wal and -shm companions.
std::vector<fs::path> moved_aside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // The prefix leaves out the live prefs.sqlite3, and the suffix checks make one moved store
    // count once even when its companions moved with it.
    if (name.starts_with("prefs.sqlite3.damaged-") && !name.ends_with("-wal") &&
        !name.ends_with("-shm"))
      found.push_back(entry.path());
  }
  // Directory order is unspecified, and callers take back() as the newest. A name with an added
  // suffix sorts after the same name without it.
  std::sort(found.begin(), found.end());
  return found;
}

// Integers and strings stay apart; an absent key reads as the caller's default or "".
TEST(PrefsStore, ReadsFollowTheKindOfEachKeyAndSurviveAReopen) {
  TempFolder folder;
  const std::string sql_key = "x'); DELETE FROM prefs; --";
  // The explicit length keeps all three bytes; built from the bare literal, the string would end
  // at the NUL and hold only "a".
  const std::string with_nul("a\0b", 3);
  {
    auto store = PrefsStore::open(folder.path());
    store->set_int("music", 1);
    store->set_int("Selection3", 0);
    store->set_int("negative", -5);
    store->set_int("max", INT32_MAX);
    store->set_int("min", INT32_MIN);
    store->set_string("lang", "zh");
    store->set_string("digits", "12");
    store->set_string("empty", "");
    store->set_string("chinese", "中文");
    store->set_string("nul inside", with_nul);
    store->set_string(sql_key, "kept");
    // This key and the next one change kind in opposite directions, so the last write must replace
    // both the value and its kind.
    store->set_int("became text", 4);
    store->set_string("became text", "now text");
    store->set_string("became int", "x");
    store->set_int("became int", 9);
    store->set_int("deleted", 3);
    store->delete_key("deleted");
  }
  struct Case {
    std::string key;
    // Reading with two defaults tells a stored 0 from no integer: "Selection3" gives 0 and 0,
    // while "deleted" gives 0 and 7.
    int32_t as_int;         // get_int(key)
    int32_t as_int_or_7;    // get_int(key, 7)
    std::string as_string;  // get_string(key)
    bool present;
  };
  const std::vector<Case> cases = {
      {"music", 1, 1, "", true},
      {"Selection3", 0, 0, "", true},  // a stored 0 is a value, not the default
      {"negative", -5, -5, "", true},
      {"max", INT32_MAX, INT32_MAX, "", true},
      {"min", INT32_MIN, INT32_MIN, "", true},
      {"lang", 0, 7, "zh", true},
      {"digits", 0, 7, "12", true},  // digits in a string are not an integer
      {"empty", 0, 7, "", true},
      {"chinese", 0, 7, "中文", true},
      {"nul inside", 0, 7, with_nul, true},
      {sql_key, 0, 7, "kept", true},  // a key is data, never SQL
      {"became text", 0, 7, "now text", true},
      {"became int", 9, 9, "", true},
      {"deleted", 0, 7, "", false},
      {"UnlockLevel", 0, 7, "", false},
      {"", 0, 7, "", false},
  };
  auto store = PrefsStore::open(folder.path());
  for (const Case& c : cases) {
    SCOPED_TRACE("key \"" + c.key + "\"");
    EXPECT_EQ(store->get_int(c.key), c.as_int);
    EXPECT_EQ(store->get_int(c.key, 7), c.as_int_or_7);
    EXPECT_EQ(store->get_string(c.key), c.as_string);
    EXPECT_EQ(store->has_key(c.key), c.present);
  }
  const auto entries = store->entries();
  // Fourteen distinct keys were written and one was deleted. Rewriting a key under another kind
  // must not leave a second entry.
  ASSERT_EQ(entries.size(), 13u);
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; }));
  // Keys compare by byte, so the capital S comes before the other keys, which all start with a
  // lowercase letter.
  EXPECT_EQ(entries.front().first, "Selection3");
  EXPECT_EQ(entries.front().second, PrefsStore::Value(0));
}

TEST(PrefsStore, DeleteAllErasesEveryKeyDurably) {
  TempFolder folder;
  {
    auto store = PrefsStore::open(folder.path());
    for (int i = 0; i < 14; ++i) store->set_int("Selection" + std::to_string(i), 1);
    store->set_string("lang", "en");
    store->delete_all();
    EXPECT_TRUE(store->entries().empty());
    // The default must come back here, not a value left over from before the erase.
    EXPECT_EQ(store->get_int("UnlockLevel", 1), 1);
  }
  auto store = PrefsStore::open(folder.path());
  EXPECT_TRUE(store->entries().empty());
  store->set_int("music", 0);
  EXPECT_TRUE(store->has_key("music"));
}

TEST(PrefsStore, InMemoryStoreHasTheSameSemantics) {
  auto store = PrefsStore::open_in_memory();
  EXPECT_TRUE(store->path().empty());
  store->set_string("lang", "en");
  store->set_int("music", 1);
  // Each key is read through the getter of the other kind, which must answer as if the key were
  // absent.
  EXPECT_EQ(store->get_int("lang", 3), 3);
  EXPECT_EQ(store->get_string("music"), "");
  store->delete_all();
  EXPECT_TRUE(store->entries().empty());
}

// A file that is not a store, or whose pages are damaged, is kept under a new name with its
// companions, the move is logged, and a fresh store starts. Twice in a row gets two names.
// The web build saves the browser's copy after every write through this hook.
TEST(PrefsStore, EveryCommittedWriteAndNoReadRunsTheAfterWriteHook) {
  auto store = PrefsStore::open_in_memory();
  int calls = 0;
  store->set_after_write([&] { ++calls; });
  store->set_int("music", 1);
  store->set_string("lang", "en");
  store->get_int("music");
  store->get_string("lang");
  store->has_key("lang");
  store->entries();
  store->delete_key("lang");
  store->delete_all();
  // Four calls change the store: two sets, delete_key and delete_all. "music" is still present
  // when delete_all runs, so that call has something to erase.
  EXPECT_EQ(calls, 4);
}

TEST(PrefsStore, DamagedFileIsMovedAsideAndLogged) {
  struct Damage {
    const char* name;
    // A plain function pointer suffices because the lambdas capture nothing. They return void,
    // which ASSERT_GT needs in order to return early.
    void (*make)(const fs::path& folder);
  };
  const std::vector<Damage> damages = {
      {"not a database",
       [](const fs::path& folder) {
         write_file(folder / "prefs.sqlite3", std::string(8192, 'x'));
         write_file(folder / "prefs.sqlite3-wal", "stale log");
       }},
      {"damaged pages",
       [](const fs::path& folder) {
         {
           // The inner scope closes the store before its file is read and overwritten. In the
           // second round this opens the fresh store left by the first and fills it again.
           auto store = PrefsStore::open(folder);
           for (int i = 0; i < 500; ++i) store->set_string("key" + std::to_string(i), "value");
         }
         std::string bytes = read_file(folder / "prefs.sqlite3");
         // The overwrite covers bytes 8192 to 16383, so the file must be longer than 16384 bytes
         // for it to stay inside.
         ASSERT_GT(bytes.size(), 4u * 4096);
         // The first 8192 bytes stay intact, so the file still starts with a valid SQLite header
         // and the damage has to be found further in.
         std::fill(bytes.begin() + 2 * 4096, bytes.begin() + 4 * 4096, '\x55');
         write_file(folder / "prefs.sqlite3", bytes);
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    TempFolder folder;
    const fs::path file = folder.path() / "prefs.sqlite3";
    for (size_t round = 1; round <= 2; ++round) {
      damage.make(folder.path());
      // The bytes are taken before opening, since opening moves the file and puts a new one under
      // the same name.
      const std::string damaged_bytes = read_file(file);
      const bool had_wal = fs::exists(file.string() + "-wal");
      const std::string wal_bytes = read_file(file.string() + "-wal");
      // Remembers the log's length so that only lines added by this open are examined below.
      const size_t mark = platform_log().size();

      auto store = PrefsStore::open(folder.path());
      EXPECT_TRUE(store->entries().empty());
      store->set_int("music", 1);
      EXPECT_EQ(store->get_int("music"), 1);

      const auto aside = moved_aside(folder.path());
      // The first round's file must still be there in the second, so the count equals the round.
      ASSERT_EQ(aside.size(), round);
      const fs::path& newest = aside.back();  // same-second names gain a "-2" suffix
      EXPECT_EQ(read_file(newest), damaged_bytes);
      if (had_wal) {
        EXPECT_EQ(read_file(newest.string() + "-wal"), wal_bytes);
      }
      const auto lines = platform_log().since(mark);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find("\"" + file.string() + "\""), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find("\"" + newest.string() + "\""), std::string::npos) << lines[0];
    }
  }
}

// Another game holding the store's lock is reported at once, naming the file.
TEST(PrefsStore, AStoreHeldByAnotherGameIsReportedNamingTheFile) {
  TempFolder folder;
  // The temporary store is destroyed at the end of this statement, so it holds no lock when the
  // second connection asks for one.
  PrefsStore::open(folder.path())->set_int("music", 1);
  const std::string file = (folder.path() / "prefs.sqlite3").string();
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  // In SQLite's WAL mode BEGIN EXCLUSIVE alone still admits readers; the exclusive locking mode
  // shuts them out as well.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  try {
    PrefsStore::open(folder.path());
    ADD_FAILURE() << "opened";
  } catch (const PrefsError& error) {
    EXPECT_EQ(std::string(error.what()), "\"" + file +
                                             "\": the store is held by another running game; "
                                             "close it and start again");
  }
  // Closing the connection releases the lock, after which the value written earlier must still be
  // readable.
  sqlite3_close(holder);
  EXPECT_EQ(PrefsStore::open(folder.path())->get_int("music"), 1);
}

// The store refuses to start empty when it cannot reach its file.
TEST(PrefsStore, UnopenableStoreThrowsNamingThePath) {
  TempFolder folder;
  write_file(folder.path() / "plain file", "not a folder");
  fs::create_directory(folder.path() / "dir");
  // A directory takes the store file's name, so the folder is usable but the file itself cannot be
  // opened.
  fs::create_directory(folder.path() / "dir" / "prefs.sqlite3");
  struct Case {
    fs::path folder;
    fs::path named;  // the path the message must name
  };
  const std::vector<Case> cases = {
      {folder.path() / "plain file" / "veldt", folder.path() / "plain file" / "veldt"},
      {folder.path() / "dir", folder.path() / "dir" / "prefs.sqlite3"},
      {"/proc/veldt-prefs", "/proc/veldt-prefs"},  // cannot be created
      {"/proc/self", "/proc/self"},  // exists, takes no new files
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.string());
    try {
      PrefsStore::open(c.folder);
      ADD_FAILURE() << "opened";
    } catch (const PrefsError& error) {
      EXPECT_NE(std::string(error.what()).find("\"" + c.named.string() + "\""), std::string::npos)
          << error.what();
    }
  }
  // An unopenable path is not treated as damage: the directory stays in place and nothing is
  // renamed.
  EXPECT_TRUE(fs::is_directory(folder.path() / "dir" / "prefs.sqlite3"));
  EXPECT_TRUE(moved_aside(folder.path() / "dir").empty());
}

TEST(PrefsStore, DefaultFolderFollowsTheDataHome) {
  struct Case {
    // No value means the variable is unset, which is distinct from set but empty; both fall back
    // to the home folder, as does a relative path.
    std::optional<std::string> data_home;
    std::optional<std::string> home;
    std::optional<fs::path> expected;  // none: throws
  };
  const std::vector<Case> cases = {
      {"/data", "/home/u", "/data/veldt"},
      {std::nullopt, "/home/u", "/home/u/.local/share/veldt"},
      {"", "/home/u", "/home/u/.local/share/veldt"},
      {"relative/dir", "/home/u", "/home/u/.local/share/veldt"},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  auto set = [](const char* name, const std::optional<std::string>& value) {
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  };
  // Both variables are set or unset for each case, so nothing carries over from the case before.
  for (const Case& c : cases) {
    set("XDG_DATA_HOME", c.data_home);
    set("HOME", c.home);
    if (c.expected)
      EXPECT_EQ(PrefsStore::default_folder(), *c.expected);
    else
      EXPECT_THROW(PrefsStore::default_folder(), PrefsError);
  }
}

}  // namespace
}  // namespace veldt
