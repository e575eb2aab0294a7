#pragma once
// The settings page's picture switch: the stored "quality" (1 High, 0 Low), shown by its High and
// Low buttons, each of which sets the other.

#include "engine/core/component.h"

namespace veldt {
class SceneObject;
}

namespace veldt::game {

class QualitySwitch : public Component {
  VELDT_COMPONENT(QualitySwitch)
 public:
  SceneObject* high = nullptr;
  SceneObject* low = nullptr;

  static void describe(Describe<QualitySwitch>& d);
  void update() override;

  // The buttons' handler: 1 High, 0 Low; the next frame shows it.
  void setQuality(int quality);
};

}  // namespace veldt::game
