// The store shared with other processes: a writer killed mid-write, and writers running at
// once. The writer helper prints each key after its write returned (an acknowledgement).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/prefs/prefs_store.h"
#include "tests/support/temp_folder.h"
#include "tests/engine/prefs/writer_entries.h"

extern char** environ;

namespace veldt {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolder;

class WriterProcess {
 public:
  WriterProcess(const fs::path& folder, const std::string& prefix, int count) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string args[] = {VELDT_PREFS_WRITER, folder.string(), prefix, std::to_string(count)};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), nullptr};
    const int rc = posix_spawn(&pid_, VELDT_PREFS_WRITER, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    output_ = fdopen(fds[0], "r");
    if (rc != 0) throw std::runtime_error("cannot start " VELDT_PREFS_WRITER);
  }
  ~WriterProcess() {
    if (pid_ > 0) {
      kill_now();
      wait_status();
    }
    fclose(output_);
  }
  WriterProcess(const WriterProcess&) = delete;
  WriterProcess& operator=(const WriterProcess&) = delete;

  // The next acknowledged key; none once the writer has ended.
  std::optional<std::string> next_ack() {
    char line[256];
    if (!fgets(line, sizeof line, output_)) return std::nullopt;
    std::string key(line);
    if (!key.empty() && key.back() == '\n') key.pop_back();
    return key;
  }
  void kill_now() { ::kill(pid_, SIGKILL); }
  int wait_status() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
};

int key_index(const std::string& key, const std::string& prefix) {
  return std::stoi(key.substr(prefix.size()));
}

// Reads the key back through the getter of its kind (writer values are never negative).
void expect_stored(const PrefsStore& store, const std::string& key,
                   const PrefsStore::Value& expected) {
  if (const auto* number = std::get_if<int32_t>(&expected))
    EXPECT_EQ(store.get_int(key, -1), *number) << key;
  else
    EXPECT_EQ(store.get_string(key), std::get<std::string>(expected)) << key;
}

bool folder_has_damaged_file(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find("damaged") != std::string::npos) return true;
  return false;
}

// The kill lands wherever the writer happens to be: inside SQLite's commit, between writes,
// or (at 0) while the store is still being created. The checks do not depend on where.
TEST(PrefsProcesses, EveryAcknowledgedWriteSurvivesAKill) {
  const int acks_before_kill[] = {0, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233};
  for (const int before_kill : acks_before_kill) {
    SCOPED_TRACE("killed after " + std::to_string(before_kill) + " acknowledgements");
    TempFolder folder;
    std::vector<std::string> acknowledged;
    {
      WriterProcess writer(folder.path(), "k", 1'000'000);
      while (static_cast<int>(acknowledged.size()) < before_kill)
        acknowledged.push_back(writer.next_ack().value());
      writer.kill_now();
      // Lines already in the pipe were acknowledged before the kill: they must hold too.
      while (auto key = writer.next_ack()) acknowledged.push_back(*key);
      const int status = writer.wait_status();
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    auto store = PrefsStore::open(folder.path());
    EXPECT_FALSE(folder_has_damaged_file(folder.path()));
    for (const std::string& key : acknowledged)
      expect_stored(*store, key, prefs_test::writer_value(key_index(key, "k")));
    EXPECT_GE(store->entries().size(), acknowledged.size());
    store->set_int("after the kill", 1);
    EXPECT_EQ(store->get_int("after the kill"), 1);
  }
}

// Two writers create and fill one store at once while this process reads each acknowledged
// key through its own connection as soon as it is acknowledged.
TEST(PrefsProcesses, ConcurrentWritersBothLandAndReadersSeeTheirWrites) {
  constexpr int kCount = 300;
  TempFolder folder;
  WriterProcess a(folder.path(), "a", kCount);
  WriterProcess b(folder.path(), "b", kCount);
  std::unique_ptr<PrefsStore> reader;
  int seen = 0;
  for (bool open_a = true, open_b = true; open_a || open_b;) {
    for (auto [writer, prefix, still_open] :
         {std::tuple{&a, "a", &open_a}, std::tuple{&b, "b", &open_b}}) {
      if (!*still_open) continue;
      const std::optional<std::string> key = writer->next_ack();
      if (!key) {
        *still_open = false;
        continue;
      }
      if (!reader) reader = PrefsStore::open(folder.path());
      expect_stored(*reader, *key, prefs_test::writer_value(key_index(*key, prefix)));
      ++seen;
    }
  }
  EXPECT_EQ(a.wait_status(), 0);
  EXPECT_EQ(b.wait_status(), 0);
  EXPECT_EQ(seen, 2 * kCount);

  reader.reset();
  auto store = PrefsStore::open(folder.path());
  ASSERT_EQ(store->entries().size(), 2u * kCount);
  for (const std::string prefix : {"a", "b"})
    for (int i = 0; i < kCount; ++i)
      expect_stored(*store, prefs_test::writer_key(prefix, i), prefs_test::writer_value(i));
}

}  // namespace
}  // namespace veldt
