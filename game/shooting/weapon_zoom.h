#pragma once
// A scope overlay driven by the field of view alone: at or below the threshold the models
// below it hide and the scope is drawn; above it the crosshair.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class Camera;
}

namespace veldt::game {

class WeaponZoom : public Component {
  VELDT_COMPONENT(WeaponZoom)
 public:
  std::string CrosshairImg;
  std::string CrosshairZoom;
  Vec2 CrosshairImgSize{64, 64};
  Camera* FPSCamera = nullptr;
  float ThresholdFOV = 45;
  bool IsZoom = false;
  std::vector<SceneObject*> objectTemp;
  bool saved = false;

  static void describe(Describe<WeaponZoom>& d);

  void start() override;
  void update() override;
  void on_overlay(Overlay& overlay) override;

 private:
  void record();
};

}  // namespace veldt::game
