/*
 * Appends lines to a bounded queue and counts those pushed out, so a mark taken from size() can
 * later be turned back into a queue position.
 */
#include "engine/res/log.h"

#include <algorithm>

namespace veldt {

void Log::write(std::string line) {
  for (auto& [id, sink] : sinks_) sink(line);
  lines_.push_back(std::move(line));
  if (lines_.size() > kKept) {
    lines_.pop_front();
    ++dropped_;
  }
}

std::vector<std::string> Log::since(size_t mark) const {
  // With 300 lines dropped, mark 450 becomes index 150, while mark 200 becomes 0, the oldest line
  // kept.
  size_t from = mark > dropped_ ? mark - dropped_ : 0;
  if (from >= lines_.size()) return {};
  return {lines_.begin() + static_cast<std::ptrdiff_t>(from), lines_.end()};
}

bool Log::contains(std::string_view line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

int Log::add_sink(Sink sink) {
  sinks_.emplace_back(next_sink_, std::move(sink));
  return next_sink_++;
}

void Log::remove_sink(int id) {
  std::erase_if(sinks_, [id](const auto& s) { return s.first == id; });
}

Log& platform_log() {
  static Log log;
  return log;
}

}  // namespace veldt
