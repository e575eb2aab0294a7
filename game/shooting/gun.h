#pragma once
// The rifle: fires bullets through the centre of the view, counts cartridges in the chamber,
// magazine and spare pack, cycles the bolt and reloads with clip animations, raises the scope
// through the view camera's field of view, sways the model and draws the crosshair or scope.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class AudioSource;
class Camera;
class ClipPlayer;
}  // namespace veldt

namespace veldt::game {

class FPSController;

class Gun : public Component {
  VELDT_COMPONENT(Gun)
 public:
  bool Active = true;
  SceneObject* Bullets = nullptr;
  float LifeTimeBullet = 5;
  SceneObject* Shell = nullptr;
  SceneObject* ShellSpawn = nullptr;
  SceneObject* MuzzlePoint = nullptr;
  SceneObject* MuzzleFX = nullptr;
  Camera* NormalCamera = nullptr;
  float FireRate = 0.2f;
  float KickPower = 10;
  std::vector<float> ZoomFOVLists;
  int IndexZoom = 0;
  Vec2 Offset;
  float CooldownTime = 0.8f;
  float BoltTime = 0.35f;
  std::string CrosshairImg;
  std::string CrosshairZoom;
  Vec2 CrosshairImgSize{64, 64};  // the crosshair texture's pixel size
  bool HideGunWhileZooming = true;
  std::string SoundGunFire;
  std::string SoundBoltEnd;
  std::string SoundBoltStart;
  std::string SoundReloadStart;
  std::string SoundReloadEnd;
  float MouseSensitive = 0.5f;
  bool Zooming = false;
  bool SemiAuto = false;
  bool InfinityAmmo = true;
  int BulletNum = 1;
  int Spread = 0;
  int Clip = 30;
  int ClipSize = 30;
  int AmmoIn = 1;
  int AmmoPack = 90;
  float MouseSensitiveZoom = 0.2f;
  bool boltout = false;
  float timefire = 0;
  int gunState = 0;
  AudioSource* audiosource = nullptr;
  float fovTemp = 0;
  float cooldowntime = 0;
  Quat rotationTemp;
  Vec3 positionTemp;
  std::string IdlePose = "Idle";
  std::string ShootPose = "Shoot";
  std::string ReloadPose = "Reload";
  std::string BoltPose = "Bolt";
  FPSController* FPSmotor = nullptr;

  static void describe(Describe<Gun>& d);

  void Shoot();
  void Reload();
  void Zoom() { Zooming = !Zooming; }
  void ChangeZoom() { Zooming = false; }
  void ZoomToggle();
  void ZoomDelta(int plus);
  void OffsetAdjust(Vec2 adj) { Offset = Offset + adj; }
  void SetActive(bool active);

  void awake() override;
  void start() override;
  void update() override;
  void fixed_update() override;
  void on_overlay(Overlay& overlay) override;

 private:
  ClipPlayer* clips() const;
  float clock() const;
  void play_sound(const std::string& sound);
  void spawn_bullet();
  void eject_case();
  void advance_state(ClipPlayer& player);
  bool camera_enabled() const;
};

}  // namespace veldt::game
