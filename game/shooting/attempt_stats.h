#pragma once
// The statistics of one attempt at a mission, for the result panels, the hit marker and the
// reports: shots fired, shots that struck an animal, kills, time, the longest hit and where
// the hits struck. One per mission scene (on its UI); the bullets' ShotTally feeds it. It
// watches the game and changes nothing in it.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/run_state.h"
#include "game/shooting/body_zone.h"

namespace veldt::game {

class AttemptStats : public Component {
  VELDT_COMPONENT(AttemptStats)
 public:
  int shots = 0;
  int hits = 0;          // shots that struck at least one animal
  float longestHit = 0;  // metres from the muzzle to the farthest animal struck
  std::array<int, 4> zones{};  // strikes per BodyZone, in its order

  static void describe(Describe<AttemptStats>& d);
  // The keeper of `world`'s scene, if it has one (found without a search: bullets ask often).
  static AttemptStats* of(const World& world);

  void awake() override;
  void start() override;
  void on_destroy() override;

  void shot_fired();
  // A bullet struck `creature` at `point`, `metres` from the muzzle; `first_of_shot` when the
  // bullet had struck no animal before. True when this attempt counts the creature for the first
  // time: the caller then puts a DeathWatch on it, which reports its death back here.
  bool creature_struck(SceneObject& creature, Vec3 point, float metres, bool first_of_shot);
  // An animal struck was seen dead, or went from the scene (a carcass removed); one only
  // switched off (a lion that mauled the player) lives on.
  void creature_died(uint64_t id);

  // Animals struck that died.
  int kills() const;
  // Game seconds since the mission started, up to the moment the attempt was settled.
  float seconds() const;

  // Called once by the result panel: the clock stops and the outcome is kept.
  void settle(bool won, int stars, bool new_best);
  bool settled() const { return settled_; }
  bool won() const { return won_; }
  int stars() const { return stars_; }
  bool new_best() const { return new_best_; }

  // Real-clock moments of the latest hit and kill, for the hit marker; negative for none.
  float last_hit() const { return last_hit_; }
  float last_kill() const { return last_kill_; }

 private:
  struct Struck {
    uint64_t id;
    bool dead;
  };
  inline static RunValue<AttemptStats*> current_{nullptr};  // one per run
  std::vector<Struck> struck_;
  float started_ = 0, settled_at_ = 0;
  bool settled_ = false, won_ = false, new_best_ = false;
  int stars_ = 0;
  float last_hit_ = -1, last_kill_ = -1;
};

}  // namespace veldt::game
