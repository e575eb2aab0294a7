#pragma once
// A crosshair drawn at the centre of the screen, at 80 % opacity.

#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

class Crosshair : public Component {
  VELDT_COMPONENT(Crosshair)
 public:
  std::string CrosshairImg;
  Vec2 CrosshairImgSize{64, 64};  // the texture's pixel size

  static void describe(Describe<Crosshair>& d) {
    d.field("CrosshairImg", &Crosshair::CrosshairImg)
        .field("CrosshairImgSize", &Crosshair::CrosshairImgSize);
  }

  // Also used by WeaponZoom below the threshold.
  static void draw(Overlay& overlay, const std::string& texture, Vec2 size);
  void on_overlay(Overlay& overlay) override { draw(overlay, CrosshairImg, CrosshairImgSize); }
};

}  // namespace veldt::game
