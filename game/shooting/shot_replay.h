#pragma once
// "Watch the shot": the success panel plays the winning shot again, from its firing to the
// animal's fall, in slow motion from a camera beside the bullet, with a skip button, and ends
// in the frame the panel froze. It records its own short film while the mission runs: from
// each shot fired, the bullet's path and the poses of the animals it struck, frame by frame;
// the latest shot that killed is the one played (else the latest that struck, else the last). Playing draws the recorded poses in
// place of the live ones (Visual::shown) and moves only its own camera, bullet and stand-ins
// (for animals removed since): the game's objects, its outcome and the stored progress are
// untouched, and time stays frozen.
//
// On the mission's UI; `panel` is the success panel, whose "Box/Watch" button starts it and
// whose "Replay" holds the caption, "Skip", "Camera" and "Bullet".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/view/visual.h"
#include "engine/core/run_state.h"

namespace veldt {
class Canvas;
class UiImage;
}  // namespace veldt

namespace veldt::game {

class ShotReplay : public Component {
  VELDT_COMPONENT(ShotReplay)
 public:
  SceneObject* panel = nullptr;
  float FlightSpeed = 0.02f;  // playback speed while the bullet flies: 60 m take about 4 s
  float MaxFlightSeconds = 5;  // real seconds a flight takes at most: a long one plays faster
  float FallSpeed = 0.3f;     // after the strike
  float FallSeconds = 2.5f;   // game seconds filmed after the strike; then a cut to the end
  float HoldSeconds = 0.6f;   // real seconds the last frame holds before the panel returns
  int MaxSamples = 600;       // recorded frames per shot; past it the last one follows the game

  static void describe(Describe<ShotReplay>& d);
  static ShotReplay* of(const World& world);

  void awake() override;
  void start() override;
  void on_destroy() override;
  void update() override;
  void late_update() override;

  void Watch();
  void Skip();
  bool playing() const { return playing_; }
  bool has_shot() const;
  // Real seconds the film takes at its speeds (without the hold at the end).
  float film_seconds() const;

  // From the bullet's ShotTally and the struck animals' DeathWatch.
  void shot_fired(SceneObject& bullet);
  void animal_struck(SceneObject& bullet, SceneObject& animal, Vec3 point);
  void bullet_gone(const SceneObject& bullet);
  void animal_died(const SceneObject& animal);
  void animal_gone(const SceneObject& animal);

 private:
  struct Sample {
    float t = 0;  // game seconds since the shot
    Vec3 bullet;
    bool flying = false;
    std::vector<Visual::Shown> poses;  // per tracked visual, for those tracked by then
  };
  struct Look {
    std::string model;
    Vec3 colour;
    float alpha = 1;
    bool shadow = true;
    int variant = 0;
    Vec3 scale{1, 1, 1};
  };
  struct Film {
    uint64_t bullet = 0;
    SceneObject* bullet_object = nullptr;  // null once spent or gone
    Vec3 direction{0, 0, 1};
    float strike_t = -1;  // game seconds from the shot to its first strike on an animal
    Vec3 strike_point;
    // When and where the flight ended: the strike, or where a miss came down (or ended).
    float landed_t = -1;
    Vec3 landed_at;
    bool killed = false;  // an animal it struck died
    int worth() const { return killed ? 2 : strike_t >= 0 ? 1 : 0; }
    std::vector<uint64_t> owners;  // the animal of each tracked visual
    std::vector<Visual*> visuals;  // null once its animal is gone
    std::vector<Look> looks;       // how each looked, for a stand-in once it is gone
    std::vector<Sample> samples;
  };

  void record(Film& film, float dt);
  float flight_end(const Film& film) const;
  float flight_speed(const Film& film) const;
  Sample sample_now(const Film& film, float t) const;
  const Film* chosen() const;
  void show(float t);
  Visual::Shown pose_at(size_t visual, float t) const;
  void finish();
  // "Box/..." of the panel, or "Replay/..." of the film's own view.
  SceneObject* part(const char* path) const;

  inline static RunValue<ShotReplay*> current_{nullptr};  // one per run
  SceneObject* replay_ = nullptr;  // the panel's "Replay", moved to the root at start
  // The latest shot, and the best one before it: the latest that killed, else that struck.
  std::unique_ptr<Film> latest_, kept_;
  bool playing_ = false;
  Film film_;          // what is playing, with the live frame at its end
  float play_t_ = 0;   // game seconds into the film
  float held_ = 0;     // real seconds at the last frame
  std::vector<Canvas*> hidden_canvases_;
  std::vector<SceneObject*> stand_ins_;  // in place of animals gone from the scene
  float backdrop_alpha_ = 0;
  bool watch_offered_ = false;
};

}  // namespace veldt::game
