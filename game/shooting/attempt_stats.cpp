/*
 * Counts one attempt's shots, strikes and deaths until settle() keeps the outcome. Awake registers
 * the component as the current keeper, which of() hands to callers from the same world. A strike
 * lists its creature in struck_ once, and a later creature_died with that id marks it dead for
 * kills(). Deaths are still marked after settling, so kills() can grow while shots, hits and
 * seconds() stay fixed.
 */
#include "game/shooting/attempt_stats.h"

#include <algorithm>

#include "engine/core/world.h"

namespace veldt::game {

void AttemptStats::describe(Describe<AttemptStats>& d) {
  d.field("shots", &AttemptStats::shots)
      .field("hits", &AttemptStats::hits)
      .field("longestHit", &AttemptStats::longestHit);
}

AttemptStats* AttemptStats::of(const World& world) {
  AttemptStats* current = current_;
  return current && &current->world() == &world ? current : nullptr;
}

void AttemptStats::awake() {
  current_ = this;
}

void AttemptStats::on_destroy() {
  // Another keeper may have registered since; its pointer must survive this one's removal.
  if (current_ == this) current_ = nullptr;
}

void AttemptStats::start() {
  started_ = world().time().scene();
}

void AttemptStats::shot_fired() {
  if (!settled_) ++shots;
}

bool AttemptStats::creature_struck(SceneObject& creature, Vec3 point, float metres,
                                   bool first_of_shot) {
  if (settled_) return false;
  // One bullet through two animals adds one hit but two zone strikes.
  if (first_of_shot) ++hits;
  longestHit = std::max(longestHit, metres);
  ++zones[size_t(body_zone(creature, point))];
  last_hit_ = world().time().real();
  const uint64_t id = creature.id();
  if (std::any_of(struck_.begin(), struck_.end(), [id](const Struck& s) { return s.id == id; }))
    return false;
  struck_.push_back({id, false});
  return true;
}

void AttemptStats::creature_died(uint64_t id) {
  for (Struck& s : struck_) {
    if (s.id != id || s.dead) continue;
    s.dead = true;
    if (!settled_) last_kill_ = world().time().real();
  }
}

int AttemptStats::kills() const {
  return int(std::count_if(struck_.begin(), struck_.end(), [](const Struck& s) { return s.dead; }));
}

float AttemptStats::seconds() const {
  // Started at 10 and settled at 45, this stays 35 however long the scene runs on.
  return (settled_ ? settled_at_ : world().time().scene()) - started_;
}

void AttemptStats::settle(bool won, int stars, bool new_best) {
  if (settled_) return;
  settled_at_ = world().time().scene();
  settled_ = true;
  won_ = won;
  stars_ = stars;
  new_best_ = new_best;
}

}  // namespace veldt::game
