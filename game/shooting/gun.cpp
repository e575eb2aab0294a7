/*
 * Runs a rifle as a state machine paced by its clip animations. Shoot fires and picks the next
 * state; update then calls advance_state, which waits out the cooldown, works the bolt, reloads
 * and returns to ready. Chamber, magazine and spare pack are counted separately, and both Shoot
 * and Reload are refused outside the ready state. awake has to record the rest pose before the
 * model is first lowered, because SetActive and the sway in fixed_update measure from it. The
 * scope is only the Zooming flag: update eases the camera's field of view to match it and
 * on_overlay picks the picture.
 */
#include "game/shooting/gun.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/clip_player.h"
#include "engine/core/overlay.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/view/audio_source.h"
#include "engine/view/camera.h"
#include "game/settings/player_settings.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/scope_figures.h"
#include "game/shooting/shot_random.h"
#include "game/shooting/spawn.h"
#include "game/shooting/text_form.h"

namespace veldt::game {

namespace {

// A bolt-action shot goes kReady, kCooldown, kReady, kBolt, kReady; an empty magazine goes through
// kReloadRequested and kReloading instead. Gun::gunState holds these as a plain int that describe
// registers, so renumbering changes what a stored value means.
enum GunState { kReady = 0, kCooldown = 1, kBolt = 2, kReloadRequested = 3, kReloading = 4 };

void lower_model(SceneObject& model, Vec3 rest) {
  // A newly shown rifle rises into view as the sway lifts it back.
  model.set_local_position(rest - Vec3{0, 1, 0});
}

}  // namespace

// The strings are the names by which fields and methods are looked up, so they must stay in step
// with whatever refers to them. rotationTemp and positionTemp are left out because awake takes
// them from the object.
void Gun::describe(Describe<Gun>& d) {
  d.field("Active", &Gun::Active)
      .field("Bullets", &Gun::Bullets)
      .field("LifeTimeBullet", &Gun::LifeTimeBullet)
      .field("Shell", &Gun::Shell)
      .field("ShellSpawn", &Gun::ShellSpawn)
      .field("MuzzlePoint", &Gun::MuzzlePoint)
      .field("MuzzleFX", &Gun::MuzzleFX)
      .field("NormalCamera", &Gun::NormalCamera)
      .field("FireRate", &Gun::FireRate)
      .field("KickPower", &Gun::KickPower)
      .field("ZoomFOVLists", &Gun::ZoomFOVLists)
      .field("IndexZoom", &Gun::IndexZoom)
      .field("Offset", &Gun::Offset)
      .field("CooldownTime", &Gun::CooldownTime)
      .field("BoltTime", &Gun::BoltTime)
      .field("CrosshairImg", &Gun::CrosshairImg)
      .field("CrosshairZoom", &Gun::CrosshairZoom)
      .field("CrosshairImgSize", &Gun::CrosshairImgSize)
      .field("HideGunWhileZooming", &Gun::HideGunWhileZooming)
      .field("SoundGunFire", &Gun::SoundGunFire)
      .field("SoundBoltEnd", &Gun::SoundBoltEnd)
      .field("SoundBoltStart", &Gun::SoundBoltStart)
      .field("SoundReloadStart", &Gun::SoundReloadStart)
      .field("SoundReloadEnd", &Gun::SoundReloadEnd)
      .field("MouseSensitive", &Gun::MouseSensitive)
      .field("Zooming", &Gun::Zooming)
      .field("SemiAuto", &Gun::SemiAuto)
      .field("InfinityAmmo", &Gun::InfinityAmmo)
      .field("BulletNum", &Gun::BulletNum)
      .field("Spread", &Gun::Spread)
      .field("Clip", &Gun::Clip)
      .field("ClipSize", &Gun::ClipSize)
      .field("AmmoIn", &Gun::AmmoIn)
      .field("AmmoPack", &Gun::AmmoPack)
      .field("MouseSensitiveZoom", &Gun::MouseSensitiveZoom)
      .field("boltout", &Gun::boltout)
      .field("timefire", &Gun::timefire)
      .field("gunState", &Gun::gunState)
      .field("audiosource", &Gun::audiosource)
      .field("fovTemp", &Gun::fovTemp)
      .field("cooldowntime", &Gun::cooldowntime)
      .field("IdlePose", &Gun::IdlePose)
      .field("ShootPose", &Gun::ShootPose)
      .field("ReloadPose", &Gun::ReloadPose)
      .field("BoltPose", &Gun::BoltPose)
      .field("FPSmotor", &Gun::FPSmotor)
      .method("Shoot", &Gun::Shoot)
      .method("Reload", &Gun::Reload)
      .method("Zoom", &Gun::Zoom)
      .method("ChangeZoom", &Gun::ChangeZoom)
      .method("ZoomToggle", &Gun::ZoomToggle)
      .method("ZoomDelta", &Gun::ZoomDelta)
      .method("SetActive", &Gun::SetActive);
}

ClipPlayer* Gun::clips() const {
  return object().get_component<ClipPlayer>();
}
float Gun::clock() const {
  return world().time().game();
}
bool Gun::camera_enabled() const {
  return NormalCamera && NormalCamera->enabled();
}

void Gun::play_sound(const std::string& sound) {
  if (audiosource && !sound.empty()) audiosource->play_one_shot(sound);
}

void Gun::awake() {
  // Must come before lower_model, which overwrites the local position being recorded here.
  rotationTemp = object().local_rotation();
  positionTemp = object().local_position();
  lower_model(object(), positionTemp);
}

void Gun::start() {
  // advance_state waits on the clips' progress, so an animation halted while the model is out of
  // view would hold up the bolt or the reload.
  if (ClipPlayer* player = clips()) player->animate_off_screen = true;
  FPSmotor = object().root()->get_component_in_children<FPSController>(true);
  Zooming = false;
  audiosource = object().get_component<AudioSource>();
  if (NormalCamera) fovTemp = NormalCamera->field_of_view;
  // The chamber holds one cartridge at most; a larger configured value is cut to 1.
  if (AmmoIn >= 2) AmmoIn = 1;
}

// Showing or hiding the rifle drops the scope and gives the camera back its resting field of view.
// gunState and the cartridge counts are kept, so a rifle put away during a reload is still
// reloading when it returns.
void Gun::SetActive(bool active) {
  Active = active;
  object().set_active(active);
  Zooming = false;
  IndexZoom = 0;
  lower_model(object(), positionTemp);
  if (NormalCamera) NormalCamera->field_of_view = fovTemp;
}

void Gun::Shoot() {
  // The comparison is strict: after a shot at 10.0 with FireRate 0.2, the next is accepted only
  // once the clock is past 10.2.
  if (!Active || !(timefire + FireRate < clock()) || gunState != kReady) return;
  if (AmmoIn >= 1) {
    if (FPSmotor) FPSmotor->stunY = KickPower;
    play_sound(SoundGunFire);
    for (int i = 0; i < BulletNum; ++i) spawn_bullet();
    buzz(world(), kShotBuzzMs);
    boltout = false;
    if (ClipPlayer* player = clips()) {
      player->stop();
      player->play(ShootPose);
    }
    // Two timers start together: timefire limits the rate of fire here, cooldowntime ends
    // kCooldown in advance_state.
    timefire = cooldowntime = clock();
    if (SemiAuto) {
      if (Shell && ShellSpawn) eject_case();
      // The next cartridge is chambered at once and the state stays kReady, so FireRate alone
      // paces a semi-automatic.
      if (Clip >= 1) {
        AmmoIn = 1;
        --Clip;
      } else {
        gunState = kReloadRequested;
      }
    } else {
      // From AmmoIn 1 and Clip 30 the shot leaves 0 and 30; after the cooldown the bolt takes one
      // from the magazine and ends at 1 and 29.
      gunState = kCooldown;
      --AmmoIn;
    }
  }
  // An empty magazine goes straight to reloading, even right after a shot.
  if (Clip <= 0) gunState = kReloadRequested;
}

// Called once per projectile, so with BulletNum above 1 each one draws its own spread and makes
// its own muzzle flash.
void Gun::spawn_bullet() {
  if (!Bullets || !NormalCamera) return;
  const SceneObject& cam = NormalCamera->object();
  // Drawn in this order: x, y, z.
  int rx = random_range(-Spread, Spread);
  int ry = random_range(-Spread, Spread);
  int rz = random_range(-Spread, Spread);
  // Offset and spread count in thousandths of the unit forward vector: Offset.x 5 with a draw of 2
  // adds 0.007 to x.
  Vec3 forward =
      cam.forward() + Vec3{Offset.x + float(rx), Offset.y + float(ry), float(rz)} * 0.001f;
  SceneObject* bullet = world().instantiate(*Bullets, cam.position(), cam.rotation());
  bullet->set_rotation(Quat::look_rotation(forward, cam.up()));
  // The copy is switched on explicitly, so the template object may itself be kept inactive.
  bullet->set_active(true);
  world().destroy(bullet, LifeTimeBullet);
  if (MuzzleFX && MuzzlePoint) {
    SceneObject* flash =
        spawn(*MuzzleFX, MuzzlePoint->position(), MuzzlePoint->rotation(), MuzzlePoint);
    world().destroy(flash, 3);
  }
}

// Callers check Shell and ShellSpawn first, as both are dereferenced here. A case without a
// Rigidbody simply gets no push.
void Gun::eject_case() {
  SceneObject* shell = spawn(*Shell, ShellSpawn->position(), ShellSpawn->rotation());
  if (auto* body = shell->get_component<Rigidbody>()) {
    body->AddForce(ShellSpawn->right() * 2);
    body->AddTorque(random_rotation().euler_degrees() * 10);
  }
  world().destroy(shell, 5);
}

void Gun::Reload() {
  // Refusing every other state keeps a second call from emptying the magazine in the middle of a
  // bolt or reload.
  if (gunState != kReady) return;
  // The cartridges left in the chamber and magazine are lost.
  AmmoIn = 0;
  Clip = 0;
  gunState = kReloadRequested;
}

void Gun::ZoomToggle() {
  Zooming = true;
  // The size is cast to int before subtracting, since an empty list would otherwise wrap round to
  // a huge unsigned number. With three entries, index 0 moves to 1 and the scope comes up.
  if (IndexZoom < int(ZoomFOVLists.size()) - 1) {
    IndexZoom = 1;  // the value 1, not one more than before
  } else {
    IndexZoom = 0;
    Zooming = false;
  }
}

// Steps through the zoom list without leaving it; a plus of 0 counts as a step down.
void Gun::ZoomDelta(int plus) {
  if (!Active) return;
  if (plus >= 1 && IndexZoom < int(ZoomFOVLists.size()) - 1) ++IndexZoom;
  if (plus <= 0 && IndexZoom > 0) --IndexZoom;
}

void Gun::update() {
  if (HideGunWhileZooming && FPSmotor && camera_enabled()) FPSmotor->HideGun(!Zooming);
  ClipPlayer* player = clips();
  // Without a ClipPlayer nothing below runs, so the state machine stands still.
  if (!player || !Active) return;
  advance_state(*player);
  if (FPSmotor) {
    float sens = Zooming ? MouseSensitiveZoom : MouseSensitive;
    world().input().set_aim_scoped(Zooming);  // the player's scoped setting applies
    FPSmotor->sensitivityXMult = FPSmotor->sensitivityYMult = sens;
    FPSmotor->Noise = Zooming;
  }
  if (NormalCamera) {
    float& fov = NormalCamera->field_of_view;
    if (Zooming && !ZoomFOVLists.empty()) {
      // IndexZoom is a registered field and can be set from outside, so it is clamped before it
      // indexes the list.
      float entry = ZoomFOVLists[size_t(std::clamp(IndexZoom, 0, int(ZoomFOVLists.size()) - 1))];
      // Aiming slows in proportion to the zoom.
      MouseSensitiveZoom = entry * MouseSensitive * 0.16f / 10;
      // Closes a tenth of the gap per update: from 60 towards 20 it goes 56, then 52.4. The pace
      // therefore follows the frame rate.
      fov += (entry - fov) / 10;
    } else if (!Zooming) {
      fov += (fovTemp - fov) / 10;
    }
  }
  // Sounds deepen in slow motion, but no lower than half pitch.
  if (audiosource) audiosource->pitch = std::max(world().time().time_scale, 0.5f);
}

// Makes at most one state change per call, so a reload passes through its states over several
// frames.
void Gun::advance_state(ClipPlayer& player) {
  switch (gunState) {
    case kReady:
      if (AmmoIn > 0) return;
      if (Clip >= 1) {
        player.clip = BoltPose;
        player.cross_fade(BoltPose, 0.5f);
        gunState = kBolt;
        if (Zooming && FPSmotor) {
          FPSmotor->localCameraRotationOffset = {0, 0, 20};
          FPSmotor->stunY = 0.2f;
        }
        play_sound(SoundBoltStart);
        // The cartridge leaves the magazine now but reaches the chamber only when the bolt closes;
        // until then neither count includes it.
        --Clip;
      } else {
        gunState = kReloadRequested;
      }
      return;
    case kCooldown:
      if (clock() >= cooldowntime + CooldownTime) gunState = kReady;
      return;
    case kBolt: {
      player.play();
      float t = player.normalized_time(BoltPose);
      // boltout, cleared by Shoot, lets this condition, which stays true for many frames, throw
      // out a single case.
      if (t > BoltTime && !boltout && Shell && ShellSpawn) {
        eject_case();
        boltout = true;
        if (Zooming && FPSmotor) {
          FPSmotor->localCameraRotationOffset = {0, 0, -5};
          FPSmotor->stunY = 0.1f;
        }
      }
      if (t > 0.9f) {
        gunState = kReady;
        AmmoIn = 1;
        player.cross_fade(IdlePose);
        play_sound(SoundBoltEnd);
      }
      return;
    }
    case kReloadRequested:
      // When no reload is possible the gun goes back to ready. With chamber and magazine both
      // empty, ready asks again on the next update, so cartridges added to the pack later are
      // picked up.
      if (player.has_clip(ReloadPose) && (AmmoPack > 0 || InfinityAmmo)) {
        player.clip = ReloadPose;
        player.cross_fade(ReloadPose, 0.5f);
        gunState = kReloading;
        Zooming = false;
        play_sound(SoundReloadStart);
      } else {
        gunState = kReady;
      }
      return;
    case kReloading:
      if (!player.has_clip(ReloadPose)) {
        gunState = kReady;
        return;
      }
      // If something else has taken over the player, the reload clip is started again, since its
      // progress is what ends this state.
      if (player.clip != ReloadPose) {
        player.clip = ReloadPose;
        player.cross_fade(ReloadPose, 0.5f);
      }
      if (player.normalized_time(ReloadPose) > 0.8f) {
        gunState = kReady;
        if (InfinityAmmo) {
          Clip = ClipSize;
        } else if (AmmoPack >= ClipSize) {
          Clip = ClipSize;
          AmmoPack -= ClipSize;
        } else {
          // A pack smaller than a magazine is used up: with ClipSize 30 and 12 left, Clip becomes
          // 12 and the pack 0. The chamber stays as it was, and an empty one is filled by a bolt
          // cycle.
          Clip = AmmoPack;
          AmmoPack = 0;
        }
        if (Clip >= 1) {
          player.cross_fade(IdlePose);
          play_sound(SoundReloadEnd);
        }
      }
      return;
  }
}

void Gun::fixed_update() {
  if (!FPSmotor || !Active) return;
  float step = world().time().fixed_delta;
  // The bands below use half the movement speed: 3 gives 1.5, the middle band, and anything above
  // 4 the fastest.
  float speed = clamp(FPSmotor->movement_speed() * 0.5f, 0, 10);
  float f = 0, a = 0.05f;
  if (speed > 2) {
    f = 1.4f;
    a = 0.2f;
  } else if (speed >= 1) {
    f = 1;
    a = 0.1f;
  }
  float t = clock();
  // Vertical bob runs at twice the sideways rate. Standing still f is 0, so the target is a fixed
  // point 0.015 above rest.
  Vec3 target =
      positionTemp + Vec3{a * 0.2f * std::sin(5 * f * t), a * 0.3f * std::cos(10 * f * t), 0};
  SceneObject& model = object();
  // Moves a fraction of the way each step, 8% at a step of 0.02, which also lifts a lowered rifle
  // into view.
  model.set_local_position(lerp(model.local_position(), target, 4 * step));
  Vec3 e = rotationTemp.euler_degrees() +
           Vec3{FPSmotor->rotationDif.x, FPSmotor->rotationDif.y, FPSmotor->direction.x * 7};
  model.set_local_rotation(slerp(model.local_rotation(), Quat::euler(e), clamp(3 * step, 0, 1)));
}

void Gun::on_overlay(Overlay& overlay) {
  if (!Active || !camera_enabled()) return;
  float w = float(overlay.width), h = float(overlay.height);
  if (Zooming) {
    if (CrosshairZoom.empty()) return;
    // The square is taller than the screen and centred on it: at 1280 by 720 the side is 1296,
    // starting at x -8 and y -288.
    float side = 1.8f * h;
    overlay.draw_texture({(w - side) / 2, (h - side) / 2, side, side}, CrosshairZoom);
    // In the scope's readout area with the range and the wind, clear of the reticle: beside
    // the aim point it covered the target.
    overlay.label(scope_figures_line(overlay.width, overlay.height, 0),
                  "H " + float_text(Offset.x) + " : V " + float_text(Offset.y), 24,
                  Color{0, 0, 0, 1});
  } else if (!CrosshairImg.empty()) {
    Vec2 s = CrosshairImgSize;
    overlay.draw_texture({(w - s.x) / 2, (h - s.y) / 2, s.x, s.y}, CrosshairImg,
                         Color{1, 1, 1, 0.8f});
  }
}

}  // namespace veldt::game
