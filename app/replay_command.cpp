#include "app/replay_play.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/replay_recorder.h"
#include "app/replay_state.h"
#include "app/runtime.h"
#include "app/screen.h"
#include "engine/scene/scene_library.h"

namespace veldt {

namespace {

namespace fs = std::filesystem;

std::string hex(uint64_t v) {
  std::ostringstream s;
  s << std::hex << v;
  return s.str();
}

}  // namespace

int run_replay(const CommandLine& command, std::ostream& out, std::ostream& err) {
  const std::string& file = command.replay_file;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    err << "replay: cannot read " << file << "\n";
    return kReplayBadFile;
  }
  // Never more than a replay can hold, whatever the file's size.
  std::string bytes(kMaxReplayBytes + 1, '\0');
  in.read(bytes.data(), std::streamsize(bytes.size()));
  bytes.resize(size_t(in.gcount()));
  std::string problem;
  auto replay = load_replay(bytes, problem);
  if (!replay) {
    err << "replay: " << file << ": " << problem << "\n";
    return kReplayBadFile;
  }
  RuntimeOptions base = command.options;
  {
    Runtime probe(replay_options(replay->start, base));
    if (content_digest(probe) != replay->start.content) {
      err << "replay: " << file
          << ": recorded with other game content; this build cannot play it back as it was\n";
      return kReplayBadFile;
    }
    if (!probe.scenes().has(replay->start.entered) || !probe.scenes().has(replay->start.scene)) {
      err << "replay: " << file << ": the scene \"" << replay->start.entered
          << "\" is not in the catalogue\n";
      return kReplayBadFile;
    }
  }
  // With screenshots, the game is drawn every second of play and at the end.
  ScreenshotScreen shots;
  if (!command.screenshots.empty())
    shots = open_screenshot_screen(command.screenshots, "replay", err);
  std::unique_ptr<render::HeadlessContext>& context = shots.context;
  std::unique_ptr<Screen>& screen = shots.screen;
  auto snapshot = [&](Runtime& rt, const std::string& name) {
    screen->draw(rt.world(), rt.simulated_host());
    std::string error;
    if (!context->write_png((fs::path(command.screenshots) / (name + ".png")).string(), &error))
      err << "replay: " << error << "\n";
  };
  const int frames = replay->frames();
  const ReplayVerdict v = play_replay(*replay, base, [&](Runtime& rt, int frame) {
    if (!screen) return;
    if (frame % 60 == 0 || frame == frames) {
      char name[32];
      std::snprintf(name, sizeof name, "frame%06d", frame);
      snapshot(rt, name);
    }
  });
  if (!command.report.empty()) {
    nlohmann::ordered_json report = {{"scene", replay->start.scene},
                                     {"frames", v.frames},
                                     {"seconds", replay->seconds()},
                                     {"recorded_outcome", replay->outcome},
                                     {"outcome", v.outcome},
                                     {"recorded_digest", hex(replay->digest)},
                                     {"digest", hex(v.digest)},
                                     {"matches", v.matches}};
    if (v.first_divergence >= 0) report["first_divergence"] = v.first_divergence;
    std::ofstream f(command.report);
    f << report.dump(2) << "\n";
    if (!f) err << "replay: cannot write " << command.report << "\n";
  }
  if (v.matches) {
    out << "replay: " << replay->start.scene << ": " << v.outcome << " after " << v.frames
        << " frames, as recorded\n";
    return kReplayMatches;
  }
  err << "replay: " << replay->start.scene << ": diverged: recorded " << replay->outcome
      << " (digest " << hex(replay->digest) << "), played " << v.outcome << " (digest "
      << hex(v.digest) << ")\n";
  if (command.explain) {
    if (v.first_divergence >= 0)
      err << "replay: the shared record first differs at the check after frame "
          << v.first_divergence << " (checked every " << ReplayRecorder::kCheckFrames
          << " frames)\n";
    else
      err << "replay: the shared record matched at every check; the animals or the stored "
             "progress differ at the end\n";
  }
  return kReplayDiverged;
}

}  // namespace veldt
