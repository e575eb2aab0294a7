/*
 * Measures the distance under the crosshair at intervals and draws it, with the wind, as two lines
 * in the scope. update() decides when to measure and measure() leaves the result in range_, which
 * on_overlay() reads when it draws; the wind is read afresh at each draw. All three start from
 * scoped_gun(), so the readout stops as soon as the rifle, its camera or its zoom goes, or a
 * replay starts.
 */
#include "game/shooting/scope_readout.h"

#include <cmath>
#include <cstdio>

#include "engine/core/overlay.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/view/camera.h"
#include "game/i18n/filled_text.h"
#include "game/shooting/gun.h"
#include "game/shooting/gun_handdle.h"
#include "game/shooting/scope_figures.h"
#include "game/shooting/shot_replay.h"
#include "game/shooting/vz_bullet.h"
#include "game/shooting/vz_sniper_kit.h"
#include "game/state/vz_environment.h"

namespace veldt::game {

namespace {

// What the bullet's hit ray sees: every layer but 2, 4, 26, 27 and 29.
constexpr physics::LayerMask kRangeLayers = Physics::all_but({2, 4, 26, 27, 29});

std::string number(const char* format, float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, double(v));
  return buf;
}

}  // namespace

void ScopeReadout::describe(Describe<ScopeReadout>& d) {
  d.field("Interval", &ScopeReadout::Interval).field("MaxRange", &ScopeReadout::MaxRange);
}

// The wind is split into a level part along the view and one across it, and their angle picks one
// of eight 45-degree sectors. Looking along +z, a wind of (3, 0, 0) gives along 0, across 3, a
// turn of 90 and sector 2, the right arrow.
const char* ScopeReadout::wind_arrow(Vec3 wind, Vec3 forward) {
  Vec3 flat_forward = normalized(Vec3{forward.x, 0, forward.z});
  Vec3 right{flat_forward.z, 0, -flat_forward.x};
  const float along = dot(wind, flat_forward), across = dot(wind, right);
  if (along * along + across * across < 1e-8f) return "";
  static const char* const kArrows[] = {"↑", "↗", "→", "↘", "↓", "↙", "←", "↖"};
  const float turn = std::atan2(across, along) * kRad2Deg;  // 0 along the view, 90 to the right
  // Masking with 7 wraps negative turns: -90 degrees rounds to sector -2, which becomes 6, the
  // left arrow.
  const int sector = int(std::lround(turn / 45)) & 7;
  return kArrows[sector];
}

Gun* ScopeReadout::scoped_gun() const {
  auto* handdle = object().get_component<GunHanddle>();
  Gun* gun = handdle ? handdle->CurrentGun : nullptr;
  // Seen as the rifle's own scope is: its object shown, its camera on, no film playing.
  const ShotReplay* replay = ShotReplay::of(world());
  const bool seen = gun && gun->object().active_in_hierarchy() && gun->NormalCamera &&
                    gun->NormalCamera->enabled() && !(replay && replay->playing());
  return seen && gun->Active && gun->Zooming ? gun : nullptr;
}

Vec3 ScopeReadout::wind() const {
  // As a bullet takes it when created.
  Vz_Environment* env = Vz_SniperKit::Environment;
  // An environment with zero wind still counts, so the bullet template is asked only when there is
  // no live environment.
  if (env && !env->object().destroyed()) return env->WindSpeed;
  auto* handdle = object().get_component<GunHanddle>();
  Gun* gun = handdle ? handdle->CurrentGun : nullptr;
  auto* bullet = gun && gun->Bullets ? gun->Bullets->get_component<Vz_Bullet>() : nullptr;
  return bullet ? bullet->WindSpeed : Vec3{};
}

void ScopeReadout::update() {
  if (!scoped_gun()) {
    next_measure_ = 0;  // measured at once when the scope comes up
    return;
  }
  const float now = world().time().real();
  if (now < next_measure_) return;
  next_measure_ = now + Interval;
  measure();
}

// Relies on update() having found a scoped gun, since the pointer is not tested here. The range is
// cleared first, so a ray that meets nothing acceptable leaves it empty.
void ScopeReadout::measure() {
  range_.reset();
  Gun* gun = scoped_gun();
  const SceneObject& view = gun->NormalCamera->object();
  for (const RaycastHit& hit : Physics::raycast_all(world(), view.position(), view.forward(),
                                                    MaxRange, kRangeLayers)) {
    const SceneObject& o = hit.collider->object();
    if (hit.collider->isTrigger || o.tag == "Player") continue;
    range_ = hit.distance;
    return;
  }
}

void ScopeReadout::on_overlay(Overlay& overlay) {
  Gun* gun = scoped_gun();
  if (!gun) return;
  const int size = std::max(12, int(overlay.height * 0.042f));
  const std::string range =
      range_ ? filled_text("scope_range", {{"m", number("%.0f", *range_)}})
             : filled_text("scope_range_none", {});
  const Vec3 w = wind();
  const char* arrow = wind_arrow(w, gun->NormalCamera->object().forward());
  std::string wind = filled_text("scope_calm", {});
  if (*arrow) {
    auto* bullet = gun->Bullets ? gun->Bullets->get_component<Vz_Bullet>() : nullptr;
    const float speed = bullet ? bullet->MuzzleVelocity : 790;
    const Vec3 forward = gun->NormalCamera->object().forward();
    const Vec3 across = w - forward * dot(w, forward);
    const float t = range_ ? *range_ / speed : 0;
    // Treats the wind as a sideways acceleration over the flight time t: at 395 m and 790 m/s t is
    // 0.5 s, so 0.8 across gives 0.5 * 0.8 * 0.25 * 100 = 10 cm. Without a range t is 0 and so is
    // the drift.
    const float drift_cm = 0.5f * length(across) * t * t * 100;
    wind = filled_text("scope_wind", {{"arrow", arrow},
                                      {"strength", number("%.1f", length(Vec3{w.x, 0, w.z}))},
                                      {"drift", number("%.0f", drift_cm)}});
  }
  overlay.label(scope_figures_line(overlay.width, overlay.height, 1), range, size,
                Color{1, 1, 1, 1});
  overlay.label(scope_figures_line(overlay.width, overlay.height, 2), wind, size,
                Color{1, 1, 1, 1});
}

}  // namespace veldt::game
