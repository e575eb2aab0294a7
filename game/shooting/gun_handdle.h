#pragma once
// The fire control on the player object: the surface the on-screen buttons, the touch and key
// input and the mission scripts call (fire, scope, reload, weapon switch, hold breath, drop
// the scope). Mission 1's fire button also tells the lion that the player has fired.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class Camera;
}

namespace veldt::game {

class Gun;

class GunHanddle : public Component {
  VELDT_COMPONENT(GunHanddle)
 public:
  int countshoot = 0;
  Camera* FPScamera = nullptr;
  std::vector<Gun*> Guns;
  int GunIndex = 0;
  Gun* CurrentGun = nullptr;

  static void describe(Describe<GunHanddle>& d);

  void shootnew();
  void shootnew1();
  void ZoomToggle();
  void Zoom();
  void ChangeZoom();
  void Reload();
  void ZoomAdjust(int delta);
  void OffsetAdjust(Vec2 delta);
  void SwitchGun(int index);
  void SwitchGun();
  void HoldBreath(int noiseMult);
  void Shoot() {}

  void start() override;
  void update() override;
};

}  // namespace veldt::game
