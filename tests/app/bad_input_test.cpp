// Bad input handed to the veldt executable, one row per kind: the files it finds, how it is
// started, the exit code and what it says (on standard error, or in a sim dump's log lines).
// Each row runs the real executable in a process of its own, so a crash is a failed row, not a
// lost test run.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/temp_folder.h"

namespace veldt {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;  // the root may write anything: read-only rows run as nobody

// One case: the files are written, `prepare` runs, then the executable, then `verify`. The last
// three members have defaults, so most rows stop at the message. Both hooks run in the test's own
// process with its rights, even when the executable runs as another user.
struct Row {
  const char* what;
  std::map<std::string, std::string> files;  // under the row's folder, "{dir}" in args
  std::vector<std::string> args;
  int code;
  std::string message;
  // Takes effect only when the tests run as root; any other user keeps its own identity, being
  // bound by file modes already.
  bool as_user = false;
  std::function<void(const fs::path& dir)> prepare = {};
  std::function<void(const fs::path& dir)> verify = {};
};

// Searches from the start after each replacement, so the folder's own path must not contain
// "{dir}", or the loop would not end. The 5 is the length of that marker.
std::string replace_dir(std::string s, const fs::path& dir) {
  for (size_t at; (at = s.find("{dir}")) != std::string::npos;) s.replace(at, 5, dir.string());
  return s;
}

struct Ran {
  int code = -1;
  std::string output;  // standard output and error together
};

// Sends the output to a file rather than a pipe, so the parent can simply wait and read
// afterwards: a child with a lot to say cannot block on a full pipe.
Ran run_veldt(const Row& row, const fs::path& dir) {
  const fs::path out_file = dir / "out" / "said.txt";
  fs::create_directories(out_file.parent_path());
  // An explicit chmod, since the umask trims the mode of a newly created folder; the child may be
  // another user and has to create its file here.
  chmod(out_file.parent_path().c_str(), 0777);
  fs::remove(out_file);  // a run as another user could not truncate it
  std::vector<std::string> args{VELDT_EXE};
  for (const auto& a : row.args) args.push_back(replace_dir(a, dir));
  const pid_t child = fork();
  if (child == 0) {
    // The group goes first: once the user id is given up, the process may no longer change its
    // group. Exit code 99 marks a failed switch, which no row expects.
    if (row.as_user && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(99);
    const int fd = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    // Both streams share one open file and its position, so their texts follow each other instead
    // of overwriting.
    dup2(fd, 1);
    dup2(fd, 2);
    std::vector<char*> argv;
    // These pointers reach into `args`, which must stay unchanged until execv; the list has to end
    // in a null pointer.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if execv failed. _exit skips the exit handlers and buffered output the child
    // inherited from the test process, which would otherwise run or appear twice.
    _exit(98);
  }
  Ran ran;
  int status = 0;
  waitpid(child, &status, 0);
  // A death by signal maps above 128, for example 139 for signal 11, so a crash cannot pass for
  // one of the expected codes 0, 1 and 2.
  ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream said(out_file, std::ios::binary);
  std::ostringstream text;
  text << said.rdbuf();
  ran.output = text.str();
  return ran;
}

// The message as it stands on standard error, or as a dump's JSON writes it.
bool says(const std::string& output, const std::string& message) {
  // dump() escapes the message and wraps it in quotes; the quotes are cut off below, as the
  // message may sit inside a longer string. For example, a quoted "B" is then looked for as \"B\".
  const std::string in_json = nlohmann::json(message).dump();
  return output.find(message) != std::string::npos ||
         output.find(in_json.substr(1, in_json.size() - 2)) != std::string::npos;
}

// `steps` is one or more JSON objects separated by commas; it cannot be empty, because a comma
// follows it. The closing dump is what puts log lines into the output.
std::string scenario(const std::string& steps) {
  return R"({"steps": [)" + steps + R"(, {"frames": 2}, {"dump": "after"}]})";
}

// A prefab whose parameters nest ten copies of the one before, `levels` deep; "$top" uses the
// last one, or nothing when `use` is empty.
std::string tenfold_prefab(int levels, const std::string& use) {
  // p0 holds ten numbers and each level multiplies by ten: p5 stands for a million numbers and p8
  // for a thousand million, while the text itself grows by only ten short references a level.
  std::string p = R"({"parameters": {"p0": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10])";
  for (int level = 1; level <= levels; ++level) {
    p += ", \"p" + std::to_string(level) + "\": [";
    for (int i = 0; i < 10; ++i) p += (i ? ", \"$p" : "\"$p") + std::to_string(level - 1) + "\"";
    p += "]";
  }
  return p + R"(}, "name": "Bomb", "components": [)" + use + "]}";
}

// With a count of 2, n0 is "Chain", n1 is "$n0", n2 is "$n1" and the name is "$n2", so reaching
// the name means following every link.
std::string chained_defaults(int count) {
  std::string p = R"({"parameters": {"n0": "Chain")";
  for (int i = 1; i <= count; ++i)
    p += ", \"n" + std::to_string(i) + "\": \"$n" + std::to_string(i - 1) + "\"";
  return p + "}, \"name\": \"$n" + std::to_string(count) + "\"}";
}

// The one transition leads to the last state, so its target is found only at the far end of the
// list. `count` must be at least 1, or it would name a state "s-1".
std::string many_states(int count) {
  std::string c = R"({"parameters": [{"name": "go", "type": "trigger"}], "states": [)";
  for (int i = 0; i < count; ++i) c += (i ? ", " : "") + ("{\"name\": \"s" + std::to_string(i) + "\"}");
  return c + R"(], "transitions": [{"from": "any", "to": "s)" + std::to_string(count - 1) +
         R"(", "when": [{"param": "go"}]}]})";
}

const std::string kUseBomb = R"({"objects": [{"prefab": "bomb"}]})";
// "$p8" is the deepest parameter only for a prefab built with 8 levels, so the two numbers change
// together.
const std::string kLabel = R"({"type": "UiText", "text": "$p8"})";
const char* kController = "content/res/My/Animations/Controller/Bad.json";

fs::path store_of(const fs::path& dir) {
  return dir / "store" / "prefs.sqlite3";
}

// A folder no one but the root may write to, and back.
void lock(const fs::path& dir) {
  // Reading and entering stay allowed, only writing is refused. The folder must exist by now: the
  // rows that lock it list a file inside it, and files are written before `prepare`.
  chmod((dir / "locked").c_str(), 0555);
}
// Gives the owner write permission back, without which an ordinary user could not delete what is
// inside.
void unlock(const fs::path& dir) {
  chmod((dir / "locked").c_str(), 0755);
}

// The arguments keep their "{dir}" marker here, since the folder exists only once a row runs.
// Expected messages that name a store path begin partway through it, leaving out the part that
// changes from run to run.
std::vector<Row> rows() {
  auto check = std::vector<std::string>{"check", "--content", "{dir}/content"};
  auto sim = std::vector<std::string>{"sim", "{dir}/s.json", "--content", "{dir}/content",
                                      "--data-dir", "{dir}/data"};
  return {
      // 1. prefab parameters
      {"defaults nested tenfold eight deep, unused",
       {{"content/scenes/Big.json", kUseBomb}, {"content/prefabs/bomb.json", tenfold_prefab(8, "")}},
       check, 0, "0 with errors"},
      {"defaults nested tenfold eight deep, used",
       {{"content/scenes/Big.json", kUseBomb}, {"content/prefabs/bomb.json", tenfold_prefab(8, kLabel)}},
       check, 2, "prefabs/bomb.json: /parameters/p6/0: parameter \"p5\" expands the prefab past 16 MiB"},
      {"thirty thousand defaults, each naming the next",
       {{"content/scenes/Big.json", kUseBomb}, {"content/prefabs/bomb.json", chained_defaults(30000)}},
       check, 0, "0 with errors"},
      // 2. openings
      {"an opening that has an opening",
       {{"content/scenes/Start.json",
         R"({"objects": [{"name": "End", "components": [{"type": "OpeningEnd", "scene": "A"}]}]})"},
        {"content/scenes/A.json", R"({"opening": "B", "objects": []})"},
        {"content/scenes/B.json", R"({"opening": "C", "objects": []})"},
        {"content/scenes/C.json", R"({"objects": []})"},
        {"s.json", scenario(R"({"load": "Start"}, {"frames": 1},
                               {"call": {"component": "OpeningEnd", "method": "finish"}})")}},
       sim, 0, "load scene: A: the opening \"B\" has an opening of its own, entering the scene"},
      {"an empty opening",
       {{"content/scenes/Unnamed.json", R"({"opening": "", "objects": []})"}},
       check, 2, "scenes/Unnamed.json: /opening: expected a scene name, found \"\""},
      // 3. animation controllers
      {"an int parameter defaulting to 1e39",
       {{kController, R"({"parameters": [{"name": "n", "type": "int", "default": 1e39}],
                          "states": [{"name": "a"}]})"}},
       check, 2, "Bad.json: /parameters/0/default: expected a whole number, found number"},
      {"an int parameter defaulting to 3000000000",
       {{kController, R"({"parameters": [{"name": "n", "type": "int", "default": 3000000000}],
                          "states": [{"name": "a"}]})"}},
       check, 2, "Bad.json: /parameters/0/default: number out of range for a 32-bit integer"},
      {"a controller of 100,000 states", {{kController, many_states(100000)}}, check, 0,
       "0 with errors"},
      // 4. the language table
      {"a language table of 2 MiB",
       {{"content/res/My/lang.txt", "title=标题=" + std::string(2u << 20, 'a')},
        {"s.json", scenario(R"({"load": "Menu"})")}},
       sim, 0, "My/lang: larger than 1 MiB, every label keeps its own text"},
      {"a language text of 256 KB of line breaks",
       {{"content/res/My/lang.txt", "menu_title=" + std::string(3 << 16, '@') + "=" +
                                 [] { std::string t; for (int i = 0; i < 1 << 16; ++i) t += "a@@"; return t; }()},
        {"s.json", scenario(R"({"load": "Menu"})")}},
       sim, 0, R"({"label":"after")"},
      // 5. the aim setting
      {"an aim step of 2147483647",
       {{"content/scenes/Aim.json",
         R"({"objects": [{"name": "Aim", "components": [{"type": "AimSensitivity", "step": 2147483647}]}]})"}},
       check, 2, "scenes/Aim.json: /objects/0/components/0/step: expected a whole number from 1 to 1000"},
      // 6. the command line
      {"an unknown first scene", {}, {"--scene", "Nope", "--data-dir", "{dir}/data"}, 2,
       "veldt: --scene: no scene \"Nope\" in the catalogue"},
      {"a first scene for the bot", {}, {"--headless", "--autoplay", "--scene", "Menu"}, 2,
       "veldt: --scene does not go with --autoplay: the bot plays from the boot scene"},
      // 7. what the page now drops itself
      {"an age past the ratings", {}, {"--age", "19"}, 2,
       "veldt: --age needs a whole number of years from 0 to 18"},
      // 8. read-only data
      {"a read-only store",
       {{"s.json", scenario(R"({"set_prefs": {"level": 3}})")}},
       {"sim", "{dir}/s.json", "--data-dir", "{dir}/store"}, 1,
       "/store/prefs.sqlite3\": the store file is read-only", true,
       [](const fs::path& dir) {
         // A first run with the test's own rights creates the store, so that there is a file to
         // make read-only. A failed ASSERT leaves this lambda only; the row still goes on.
         Row first{"", {}, {"sim", "{dir}/s.json", "--data-dir", "{dir}/store"}, 0, ""};
         ASSERT_EQ(run_veldt(first, dir).code, 0);
         // The folder is open to everyone and the file alone is read-only, so the refusal has to
         // come from the file, as the message says.
         chmod((dir / "store").c_str(), 0777);
         chmod(store_of(dir).c_str(), 0444);
       },
       [](const fs::path& dir) {
         // The refused run must leave no journal or other helper file beside the store; the count
         // on the next line confirms it.
         EXPECT_EQ(fs::directory_iterator(dir / "store")->path(), store_of(dir));  // alone
         EXPECT_EQ(std::distance(fs::directory_iterator(dir / "store"), {}), 1);
       }},
      {"an unwritable data folder",
       {{"s.json", scenario(R"({"set_prefs": {"level": 3}})")}, {"locked/README", "kept"}},
       {"sim", "{dir}/s.json", "--data-dir", "{dir}/locked"}, 1,
       "/locked\": the store's folder is not writable: Permission denied", true, lock,
       [](const fs::path& dir) {
         // Just the README remains, so the refused run left nothing behind; the folder is unlocked
         // after the count.
         EXPECT_EQ(std::distance(fs::directory_iterator(dir / "locked"), {}), 1);
         unlock(dir);
       }},
      {"a data folder inside an unwritable one",
       {{"s.json", scenario(R"({"set_prefs": {"level": 3}})")}, {"locked/README", "kept"}},
       {"sim", "{dir}/s.json", "--data-dir", "{dir}/locked/veldt"}, 1,
       "/locked/veldt\": cannot create the store's folder: Permission denied", true, lock,
       unlock},
  };
}

// Every row gets a fresh folder, so nothing carries over from one to the next. The checks are
// EXPECTs, not ASSERTs: after a failure `verify` still runs, which also unlocks folders, and the
// later rows still get their turn.
TEST(BadInput, EachKindEndsWithItsExitCodeAndMessage) {
  for (const Row& row : rows()) {
    test_support::TempFolder dir("veldt-bad-input");
    chmod(dir.path().c_str(), 0755);  // readable by an unprivileged run
    // Made for every row, so that a --content argument names an existing folder even when the row
    // puts no file there.
    fs::create_directories(dir.path() / "content");
    for (const auto& [rel, text] : row.files) {
      fs::create_directories((dir.path() / rel).parent_path());
      // The temporary stream closes at the end of the statement, so the whole text is on disk
      // before the executable starts.
      std::ofstream(dir.path() / rel, std::ios::binary) << text;
    }
    if (row.prepare) row.prepare(dir.path());
    Ran ran = run_veldt(row, dir.path());
    // The output is cut to 2000 characters in the failure text only; the search for the message
    // below covers all of it.
    EXPECT_EQ(ran.code, row.code) << row.what << "\n" << ran.output.substr(0, 2000);
    EXPECT_TRUE(says(ran.output, row.message))
        << row.what << ": expected \"" << row.message << "\" in\n" << ran.output.substr(0, 2000);
    if (row.verify) row.verify(dir.path());
  }
}

}  // namespace
}  // namespace veldt
