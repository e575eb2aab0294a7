#pragma once
// The platform log: every diagnostic line the engine and the scripts write. The latest lines are
// kept in order so tests and the sim can read what was written since a mark; sinks see each line
// live. Only the latest kKept lines stay, so a long game that logs steadily does not grow without
// bound.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veldt {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  static constexpr size_t kKept = 10000;

  void write(std::string line);
  // Lines written since `mark` (a value returned by size()) that are still kept.
  std::vector<std::string> since(size_t mark) const;
  // Lines written in all, the dropped ones included: a mark stays valid as old lines go.
  size_t size() const { return dropped_ + lines_.size(); }
  const std::deque<std::string>& lines() const { return lines_; }
  bool contains(std::string_view line) const;
  // Returns an id for remove_sink.
  int add_sink(Sink sink);
  void remove_sink(int id);
  void clear() {
    dropped_ += lines_.size();
    lines_.clear();
  }

 private:
  std::deque<std::string> lines_;
  size_t dropped_ = 0;
  std::vector<std::pair<int, Sink>> sinks_;
  int next_sink_ = 1;
};

// The one log of the process.
Log& platform_log();
inline void log_line(std::string line) {
  platform_log().write(std::move(line));
}

}  // namespace veldt
