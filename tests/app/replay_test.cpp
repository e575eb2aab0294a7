// Replays against the real executable: the bot's attempts are recorded by one process and
// played back, each in a process of its own; bad files are refused with a clear message.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/replay_format.h"
#include "app/replay_play.h"
#include "app/runtime.h"
#include "tests/support/temp_folder.h"

namespace veldt {
namespace {

namespace fs = std::filesystem;

// The code stays -1 when the command did not end by a normal exit.
struct Ran {
  int code = -1;
  std::string output;  // standard output and error together
};

// Runs the executable through the shell and waits for it. Each argument is put in single quotes,
// so spaces are kept but an argument must not hold a single quote itself. The output goes to
// said.txt in dir, which must exist; each run there overwrites the last one's text.
Ran veldt(const std::vector<std::string>& args, const fs::path& dir) {
  const fs::path said = dir / "said.txt";
  std::string line = std::string("'") + VELDT_EXE + "'";
  for (const auto& a : args) line += " '" + a + "'";
  line += " >'" + said.string() + "' 2>&1";
  Ran ran;
  int status = std::system(line.c_str());
  ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(said);
  ran.output.assign(std::istreambuf_iterator<char>(in), {});
  return ran;
}

// A file that cannot be opened reads as an empty string, with no failure of its own.
std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are written out
// before a child process opens the file.
void write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<fs::path> replays_in(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path());
  // A directory is listed in no set order. The attempt numbers are padded with zeros, so order by
  // name is also order by number, and front() is the oldest one kept.
  std::sort(out.begin(), out.end());
  return out;
}

// A file that does not decode records a failure and gives an empty Replay, so the caller's
// remaining checks still run.
Replay decoded(const fs::path& file) {
  std::string error;
  auto r = decode_replay(read(file), error);
  EXPECT_TRUE(r) << file << ": " << error;
  return r ? *r : Replay{};
}

// The bot's recordings, made once for the tests below: its twelve wins (kept as the best of
// each mission) and its twelve losses holding fire (the last ten of one lap, two of another).
class BotRecordings : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new test_support::TempFolder("veldt-replays");
    const fs::path& d = folder_->path();
    // The third run is there because a folder keeps ten attempts: the lap of twelve losses pushes
    // out those of missions 1 and 2, so they are recorded again in a folder of their own.
    for (auto [name, args] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"won", {"--missions", "1-12"}},
             {"lost", {"--missions", "1-12", "--hold-fire"}},
             {"lost-first", {"--missions", "1-2", "--hold-fire"}}}) {
      args.insert(args.begin(), {"--headless", "--autoplay", "--replays", (d / name).string()});
      Ran ran = veldt(args, d);
      // A failed run leaves the set-up at once, with its output as the message; the folders of
      // later runs are then not made.
      ASSERT_EQ(ran.code, 0) << ran.output;
    }
  }
  static void TearDownTestSuite() { delete folder_; }
  static fs::path dir(const std::string& name) { return folder_->path() / name; }
  // Twelve wins, ten losses and the two losses recorded apart make the 24.
  static std::vector<fs::path> all_24() {
    auto out = replays_in(dir("won"), "best-");
    for (auto f : replays_in(dir("lost"), "attempt-")) out.push_back(f);
    for (auto f : replays_in(dir("lost-first"), "attempt-")) out.push_back(f);
    return out;
  }
  // A pointer, so that the suite's tear-down can remove the folder; the tests only read the
  // recordings in it and put altered copies in folders of their own.
  inline static test_support::TempFolder* folder_ = nullptr;
};

// Every recorded attempt plays back to its outcome and digest in a fresh process, and stays
// within 8 KB per 30 s of play.
TEST_F(BotRecordings, TheTwentyFourAttemptsReplayWithMatchingDigestsInFreshProcesses) {
  const auto files = all_24();
  ASSERT_EQ(files.size(), 24u);
  // Sets of scene names, so the sizes checked at the end count different missions: the same
  // mission lost twice would leave fewer than twelve.
  std::set<std::string> won, lost;
  test_support::TempFolder out("veldt-replay-out");
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.filename().string());
    Replay r = decoded(f);
    (r.outcome == "won" ? won : lost).insert(r.start.scene);
    // Each begun 30 s allows another 8192 bytes, with one share as the least. An attempt of 65 s
    // gives ceil(2.17) = 3 shares, or 24576 bytes.
    EXPECT_LE(fs::file_size(f), 8192 * std::max(1.0, std::ceil(r.seconds() / 30)));
    const fs::path report = out.path() / "report.json";
    Ran ran = veldt({"replay", f.string(), "--report", report.string()}, out.path());
    EXPECT_EQ(ran.code, 0) << ran.output;
    auto j = nlohmann::json::parse(read(report));
    EXPECT_EQ(j["outcome"], r.outcome);
    // Both digests come from the report: the one this run arrived at and the one stored in the
    // file.
    EXPECT_EQ(j["digest"], j["recorded_digest"]);
    EXPECT_EQ(j["frames"], r.frames());
  }
  EXPECT_EQ(won.size(), 12u);
  EXPECT_EQ(lost.size(), 12u);
}

// A lap of twelve attempts keeps the last ten, oldest gone first; a loss is no best.
TEST_F(BotRecordings, TheFolderKeepsTheLastTenAttemptsAndTheBestWinOfEachMission) {
  auto attempts = replays_in(dir("lost"), "attempt-");
  ASSERT_EQ(attempts.size(), 10u);
  // The losses are numbered from 1 in mission order, so with 1 and 2 gone the oldest left is 3,
  // which is mission 3.
  EXPECT_EQ(attempts.front().filename(), "attempt-00000003.veldtreplay");
  EXPECT_EQ(decoded(attempts.front()).start.scene, "level3gameplay");
  EXPECT_TRUE(replays_in(dir("lost"), "best-").empty());
  EXPECT_EQ(replays_in(dir("won"), "best-").size(), 12u);
  for (const auto& e : fs::directory_iterator(dir("won")))
    EXPECT_NE(e.path().extension(), ".tmp") << "a temporary file was left behind";
}

// A replay that no longer ends as recorded exits 3; --explain names the first check of the
// shared record that failed.
TEST_F(BotRecordings, AReplayThatEndsOtherwiseThanRecordedDivergesAndExplainsWhere) {
  test_support::TempFolder t("veldt-replay-diverge");
  const Replay won = decoded(dir("won") / "best-level3gameplay.veldtreplay");
  struct Case {
    const char* what;
    std::function<void(Replay&)> change;
    std::string said;
  };
  // Each row alters a winning replay in one way and names a piece of the text that --explain must
  // then print.
  std::vector<Case> cases = {
      {"the recorded digest",
       [](Replay& r) { r.digest ^= 1; },
       "the shared record matched at every check"},
      {"a check of the shared record",
       [](Replay& r) {
         // Changes the recorded value of the first check alone, hence the break. The play itself
         // is the same, so the report must point to that check, the one after frame 60.
         for (auto& s : r.steps)
           if (s.kind == ReplayStep::Kind::Check) {
             s.record ^= 1;
             break;
           }
       },
       "first differs at the check after frame 60"},
      {"the shots left out",
       [](Replay& r) {
         // Takes out the touches and leaves all other steps, so the frames still run but the play
         // no longer reaches the recorded win.
         std::erase_if(r.steps, [](const ReplayStep& s) {
           return s.kind == ReplayStep::Kind::Feed && s.event.kind == InputEvent::Kind::Touch;
         });
       },
       "diverged: recorded won"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Replay r = won;
    c.change(r);
    // Encoding the changed replay anew makes a well-formed file, so it is played and exits 3
    // rather than being refused as damaged with 2.
    write(t.path() / "changed.veldtreplay", encode_replay(r));
    Ran ran = veldt({"replay", (t.path() / "changed.veldtreplay").string(), "--explain"}, t.path());
    EXPECT_EQ(ran.code, 3) << ran.output;
    EXPECT_NE(ran.output.find(c.said), std::string::npos) << ran.output;
  }
}

// Files that are no playable replay: exit 2 and a message that says why, never a crash.
TEST_F(BotRecordings, BadFilesAreRefusedWithAClearMessage) {
  test_support::TempFolder t("veldt-replay-bad");
  const fs::path good = dir("won") / "best-LionMission1.veldtreplay";
  const std::string bytes = read(good);
  // Changes the decoded replay and encodes it again, so the file is whole and the refusal has to
  // come from the check of the value itself, not from the check for damage.
  auto reencoded = [&](const std::function<void(Replay&)>& change) {
    Replay r = decoded(good);
    change(r);
    return encode_replay(r);
  };
  std::string wrong_version = bytes;
  // Byte 4 holds the format version. The file is not sealed again, yet the message expected is the
  // one about the version, so that must be looked at before the seal.
  wrong_version[4] = 9;
  std::string flipped = bytes;
  // Flips a single bit in the middle; the length stays the same, so only the check of the contents
  // can notice it.
  flipped[bytes.size() / 2] ^= 0x20;
  std::string too_long = bytes;
  too_long.resize(kMaxReplayBytes + 10, '\0');
  Replay endless = decoded(good);
  // One default step is one frame, so this is a single frame over the limit. The row expects
  // "longer than", not "larger than", so the encoded file must stay within the limit on bytes.
  endless.steps.assign(size_t(kMaxReplayFrames) + 1, ReplayStep{});
  const fs::path changed_content = t.path() / "content";
  fs::create_directories(changed_content);
  write(changed_content / "notes.txt", "a file the game does not read still changes its content");
  struct Row {
    const char* what;
    std::string file;
    std::vector<std::string> extra_args;
    std::string said;
  };
  // Each row gives the bytes of the file, any further arguments, and a piece of the message. The
  // last row's file is a good one: only the content folder passed with it makes it refused.
  const std::vector<Row> rows = {
      {"truncated", bytes.substr(0, bytes.size() / 2), {}, "cut short or altered"},
      {"cut to its header", bytes.substr(0, 6), {}, "ends too soon"},
      {"empty", "", {}, "not a replay file"},
      {"not a replay", "{\"steps\": []}", {}, "not a replay file"},
      {"corrupted", flipped, {}, "damaged, cut short or altered"},
      {"wrong version", wrong_version, {}, "replay format 9, this build reads format 3"},
      {"over-long file", too_long, {}, "larger than a replay can be"},
      {"over-long attempt", encode_replay(endless), {}, "longer than"},
      {"tampered: an unknown scene",
       reencoded([](Replay& r) { r.start.scene = r.start.entered = "NoSuchScene"; }),
       {},
       "\"NoSuchScene\" is not in the catalogue"},
      {"tampered: an outcome of no kind", reencoded([](Replay& r) { r.outcome = "drawn"; }), {},
       "none of won, lost, left"},
      {"tampered: another build", reencoded([](Replay& r) { r.start.build = "veldt-0"; }), {},
       "recorded by game build \"veldt-0\""},
      {"tampered: a class-wide value this game lacks",
       reencoded([](Replay& r) { r.start.numbers.emplace_back("zebra::herd", 3); }), {},
       "class-wide script value \"zebra::herd\" that this game does not have"},
      {"tampered: a class-wide value left out",
       reencoded([](Replay& r) { r.start.numbers.erase(r.start.numbers.begin()); }), {},
       "recorded without the class-wide script value \"DefenceLine::crossed_\""},
      {"tampered: a class-wide value given twice",
       reencoded([](Replay& r) { r.start.numbers.push_back(r.start.numbers.back()); }), {},
       "not in name order"},
      {"the content changed since", bytes, {"--content", changed_content.string()},
       "recorded with other game content"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const fs::path file = t.path() / "bad.veldtreplay";
    write(file, row.file);
    std::vector<std::string> args{"replay", file.string()};
    args.insert(args.end(), row.extra_args.begin(), row.extra_args.end());
    Ran ran = veldt(args, t.path());
    EXPECT_EQ(ran.code, 2) << ran.output;
    EXPECT_NE(ran.output.find(row.said), std::string::npos) << ran.output;
  }
  // A path with no file behind it ends with the same exit code as a bad file, but its own message.
  Ran missing = veldt({"replay", (t.path() / "none.veldtreplay").string()}, t.path());
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.output.find("cannot read"), std::string::npos) << missing.output;
}

// A window's attempts: mouse look, keys, the wheel and fire with the desktop controls on, a
// gamepad and a safe area, frame times that vary, and a restart whose second attempt starts
// from what the first left.
TEST(WindowRecording, MouseKeysAndARestartReplayAsPlayed) {
  // The first part records two attempts inside this process; the second part decodes the files and
  // plays them back, also in this process.
  test_support::TempFolder t("veldt-replay-window");
  {
    // The inner block ends the Runtime before the folder is listed and the replays are played.
    RuntimeOptions options;
    options.in_memory_prefs = true;
    options.boot = false;
    options.replay_dir = t.path();
    Runtime rt(options);
    rt.set_desktop_controls(true);
    Input& in = rt.world().input();
    in.note_mouse();
    in.set_pointer_locked(true);
    in.note_gamepad();
    // Set once, before any scene is loaded. The second attempt gets no such call of its own, so
    // its recording must carry the insets in its starting state.
    in.set_safe_insets({40, 40, 0, 20});  // a notch: the second attempt starts with it
    for (int attempt = 0; attempt < 2; ++attempt) {
      // Loading the mission again ends the first attempt, and loading the Menu below ends the
      // second.
      rt.world().load_scene("LionMission1", World::Opening::skip);
      for (int i = 0; i < 900; ++i) {
        // Every seventh frame moves the mouse by -11 to 11 across and -2 to 2 up or down, so the
        // view turns both ways by changing amounts.
        if (i % 7 == 0) in.mouse_delta({float(i % 23) - 11, float(i % 5) - 2});
        if (i == 200) in.scroll(2);
        if (i == 300) in.key_down("left shift");
        if (i == 400) in.key_up("left shift");
        // Fire goes down at frames 100, 250, 400 and so on to 850, and up two frames later: six
        // presses in each attempt.
        if (i % 150 == 100) in.mouse_button(0, true);
        if (i % 150 == 102) in.mouse_button(0, false);
        if (i == 500) in.press_key("r");
        // Steps of 16.6, 16.7 and 16.8 ms in turn; the playback matches only if each frame's own
        // time is kept.
        rt.tick(0.0166 + 0.0001 * (i % 3));
      }
    }
    rt.world().load_scene("Menu", World::Opening::skip);
    rt.tick(0.0166);
  }
  auto files = replays_in(t.path(), "attempt-");
  ASSERT_EQ(files.size(), 2u);
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.filename().string());
    Replay r = decoded(f);
    // Exactly the 900 frames of the loop: the tick in the Menu belongs to neither attempt.
    EXPECT_EQ(r.frames(), 900);
    EXPECT_TRUE(r.start.desktop_controls);
    // The last of the four insets is the 20 given above. Only the second attempt's file is checked
    // for it.
    if (f == files.back()) EXPECT_EQ(r.start.insets[3], 20);
    // 900 frames of about 16.7 ms make some 15 s, so one share of 8192 bytes is the limit.
    EXPECT_LE(fs::file_size(f), 8192u);
    // Default options are enough here, as the desktop controls and insets of the attempt come from
    // the replay's own start and steps.
    const ReplayVerdict v = play_replay(r, RuntimeOptions{});
    EXPECT_TRUE(v.matches) << "first divergence " << v.first_divergence;
    EXPECT_EQ(v.outcome, r.outcome);
  }
}

}  // namespace
}  // namespace veldt
