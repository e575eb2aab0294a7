#pragma once
// An image laid out in its object's UiRect. Scripts can show another sprite over the
// configured one (override_sprite) and clear it again.

#include <string>

#include "engine/core/component.h"

namespace veldt {

class UiImage : public Component {
  VELDT_COMPONENT(UiImage)
 public:
  std::string sprite;  // resource name; empty draws a plain rectangle
  Vec3 colour{1, 1, 1};
  float alpha = 1;
  bool raycast_target = true;   // takes touches: covers whatever lies below it
  std::string override_sprite;  // shown instead of `sprite` while set

  static void describe(Describe<UiImage>& d);

  Color rgba() const { return {colour.x, colour.y, colour.z, alpha}; }
  const std::string& shown_sprite() const {
    return override_sprite.empty() ? sprite : override_sprite;
  }
  void set_override_sprite(std::string name) { override_sprite = std::move(name); }
  void clear_override_sprite() { override_sprite.clear(); }
};

}  // namespace veldt
