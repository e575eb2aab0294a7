/*
 * Registers each component type listed below with the registry it is handed, one add per type, and
 * keeps no state of its own. The types are template arguments, so a component's header has to be
 * included here before its line can be added. Some of these components find each other at run time
 * by looking on their own scene object, and the notes below tell which pairings their code relies
 * on.
 */
#include "engine/core/reflect.h"
#include "game/shooting/aim_sensitivity.h"
#include "game/shooting/ap_bullet_follow_preset.h"
#include "game/shooting/ap_fast_hit.h"
#include "game/shooting/ap_hit_slow_preset.h"
#include "game/shooting/ap_slow_hit_preset.h"
#include "game/shooting/ap_slowmotion.h"
#include "game/shooting/attempt_stats.h"
#include "game/shooting/crosshair.h"
#include "game/shooting/damage_manager.h"
#include "game/shooting/death_watch.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/fps_input_controller.h"
#include "game/shooting/fps_input_controller_mobile.h"
#include "game/shooting/gun.h"
#include "game/shooting/gun_handdle.h"
#include "game/shooting/handed_layout.h"
#include "game/shooting/hit_body.h"
#include "game/shooting/hit_marker.h"
#include "game/shooting/hit_head.h"
#include "game/shooting/hit_normal.h"
#include "game/shooting/hold_breath_button.h"
#include "game/shooting/impact_cue.h"
#include "game/shooting/score_manager.h"
#include "game/shooting/scope_readout.h"
#include "game/shooting/shot_replay.h"
#include "game/shooting/shot_tally.h"
#include "game/shooting/touch_screen_val.h"
#include "game/shooting/vz_action_camera.h"
#include "game/shooting/vz_action_preset.h"
#include "game/shooting/vz_bullet.h"
#include "game/shooting/vz_bullet_hiter.h"
#include "game/shooting/vz_ragdoll_replace.h"
#include "game/shooting/vz_rotation.h"
#include "game/shooting/vz_sniper_manager.h"
#include "game/shooting/vz_sound_on_hit.h"
#include "game/shooting/weapon_zoom.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_shooting_types(Registry& registry) {
  registry.add<Gun>();
  registry.add<GunHanddle>();
  registry.add<HoldBreathButton>();
  registry.add<FPSController>();
  registry.add<FPSInputController>();
  registry.add<FPSInputControllerMobile>();
  registry.add<TouchScreenVal>();
  // Its DoHit looks for a Vz_Bullet on its own object and does nothing without one, or before that
  // bullet has a strike to tell of.
  registry.add<ImpactCue>();
  registry.add<ShotTally>();
  registry.add<AttemptStats>();
  registry.add<DeathWatch>();
  registry.add<HitMarker>();
  // Needs a GunHanddle on the same object: without one it finds no rifle, so it neither measures
  // nor draws.
  registry.add<ScopeReadout>();
  // The instance that woke last is the one ShotReplay::of hands out, so a second one in a scene
  // takes the first one's place.
  registry.add<ShotReplay>();
  registry.add<AimSensitivity>();
  registry.add<HandedLayout>();
  registry.add<Crosshair>();
  registry.add<WeaponZoom>();
  registry.add<Vz_Bullet>();
  registry.add<Vz_SniperManager>();
  registry.add<Vz_ActionCamera>();
  registry.add<Vz_ActionPreset>();
  registry.add<AP_BulletFollowPreset>();
  registry.add<AP_FastHit>();
  registry.add<AP_HitSlowPreset>();
  registry.add<AP_SlowHitPreset>();
  registry.add<AP_Slowmotion>();
  registry.add<Vz_BulletHiter>();
  registry.add<Hit_Body>();
  registry.add<Hit_Head>();
  registry.add<Hit_Normal>();
  registry.add<Vz_SoundOnHit>();
  registry.add<DamageManager>();
  registry.add<ScoreManager>();
  registry.add<Vz_RagdollReplace>();
  registry.add<Vz_rotation>();
}

}  // namespace veldt::game
