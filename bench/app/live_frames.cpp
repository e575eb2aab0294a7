/*
 * Decides from the time scale and the mission's ending views whether the game still runs, and sums
 * up the recorded frame times as counters and a mean.
 */
#include "bench/app/live_frames.h"

#include <algorithm>

#include "game/state/missions.h"

namespace veldt::bench {

LiveFrames::LiveFrames(World& world, int mission) : world_(world) {
  // An unknown mission number leaves the success panel as the sole ending view.
  if (const game::MissionRecord* record = game::missions().by_number(mission))
    ending_views_ = record->autoplay.lost_views;
  ending_views_.push_back("UI/SuccessPanel");
}

bool LiveFrames::live() const {
  if (!(world_.time().applied_scale() > 0)) return false;
  return std::none_of(ending_views_.begin(), ending_views_.end(), [this](const std::string& p) {
    SceneObject* o = world_.find_path(p);
    return o && o->active_in_hierarchy();
  });
}

void LiveFrames::report(benchmark::State& state) const {
  state.counters["live_frames"] = double(seconds_.size());
  // With no frames, size() - 1 below would wrap around to a huge index.
  if (seconds_.empty()) return;
  std::vector<double> sorted = seconds_;
  auto at = [&sorted](double q) {
    // The rank is cut to a whole index: ten frames at 0.9 give 8.1, so the ninth smallest.
    auto k = sorted.begin() + ptrdiff_t(q * double(sorted.size() - 1));
    std::nth_element(sorted.begin(), k, sorted.end());
    return *k * 1e6;
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p90_us"] = at(0.9);
}

double LiveFrames::mean_seconds() const {
  if (seconds_.empty()) return 0;
  double sum = 0;
  for (double s : seconds_) sum += s;
  return sum / double(seconds_.size());
}

}  // namespace veldt::bench
