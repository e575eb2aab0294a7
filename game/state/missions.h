#pragma once
// The mission records: one row per mission of the chain in content/tables/missions.json,
// read once per set of content folders. The menu's cells and locks, the directors' next,
// restart and main handlers (MissionFlow), the autoplay bot and the tests take their missions
// from here. A new field: a member here, one line in missions.cpp, one row of docs/missions.md.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldt {
class Resources;
}

namespace veldt::game {

struct MissionRecord {
  int number = 0;
  std::string scene;        // the mission's scene, as the menu loads it
  std::optional<int> lock;  // lock index (key "Selection" + lock); mission 1 has none
  std::string briefing;     // language key of the mission's briefing text
  int success_marker = 0;   // what the success handler writes to "Selection"
  // The next handler: the lock it writes 1 to (none when absent), then the scene it loads.
  struct Next {
    std::string scene;
    std::optional<int> unlock;
    // The shared record's `index` is set to that lock first (missions 2 to 4, whose next the
    // Parts build on the index).
    bool sets_index = false;
  } next;
  std::string restart;        // default: the mission's own scene
  std::string main = "Menu";  // the main-menu handler's scene
  int par = 0;  // seconds within which a win with every shot a hit earns the third star; 0: none
  // How the autoplay bot plays it: tags to shoot, most urgent first, and the views that mean
  // the mission is lost.
  struct Autoplay {
    std::vector<std::string> targets;
    std::vector<std::string> lost_views = {"UI/FailPanel"};
  } autoplay;
};

class MissionTable {
 public:
  // Reads the "missions" table; a problem leaves the table empty and names file and field.
  static MissionTable read(const Resources& resources);

  const std::vector<MissionRecord>& all() const { return records_; }
  const std::string& error() const { return error_; }
  // Missions are numbered 1 to size() in chain order.
  int size() const { return static_cast<int>(records_.size()); }
  const MissionRecord* by_number(int number) const;
  const MissionRecord* by_scene(std::string_view scene) const;
  // `veldt check`: the read's error, or each scene a record names that `has_scene` lacks.
  std::vector<std::string> problems(const std::function<bool(std::string_view)>& has_scene) const;

 private:
  std::vector<MissionRecord> records_;
  std::string error_;
};

// The table of the process's content folders (resources()), read again when they change.
const MissionTable& missions();

}  // namespace veldt::game
