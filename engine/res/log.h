#pragma once
// The platform log: every diagnostic line the engine and the scripts write. Lines are kept in
// order so tests and the sim can read what was written since a mark; sinks see each line live.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veldt {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  void write(std::string line);
  // Lines written since `mark` (a value returned by size()).
  std::vector<std::string> since(size_t mark) const;
  size_t size() const { return lines_.size(); }
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view line) const;
  // Returns an id for remove_sink.
  int add_sink(Sink sink);
  void remove_sink(int id);
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  std::vector<std::pair<int, Sink>> sinks_;
  int next_sink_ = 1;
};

// The one log of the process.
Log& platform_log();
inline void log_line(std::string line) {
  platform_log().write(std::move(line));
}

}  // namespace veldt
