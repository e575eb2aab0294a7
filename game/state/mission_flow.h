#pragma once
// The moves every director's result and pause-panel handlers share, taken from the mission's
// record (game/state/missions.h): a director's `next`, `restart`, `main` and their rewarded
// variants are one line each, `MissionFlow(*this).next()`. The record is the one of the scene
// the director is in, so a director derived for another mission follows that mission's row.

#include <string>

namespace veldt {
class Component;
class World;
}  // namespace veldt

namespace veldt::game {

struct MissionRecord;

class MissionFlow {
 public:
  explicit MissionFlow(const Component& director);

  // Writes the next mission's unlock (as the record says), then loads the next scene.
  void next();
  // A video first; once paid, the pending 30 s bonus is set and next() runs.
  void next_rewarded();
  void restart();
  // A video first; once paid, the pending 30 s bonus is set and the mission reloads.
  void restart_rewarded();
  void main();
  // Mission 8's home: the next mission's unlock, then the menu.
  void home();
  // Writes the mission's success marker to "Selection".
  void mark_success();

  const MissionRecord* record() const { return record_; }

 private:
  // False (and a log line) when the director's scene has no mission record.
  bool known(const char* handler) const;

  const Component& director_;
  World& world_;
  const MissionRecord* record_;
};

}  // namespace veldt::game
