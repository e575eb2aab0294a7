#pragma once
// A volume slider of the settings page: the effects or the music volume (`kind`), heard at once
// while the slider moves and stored when the finger lets go; its label shows the per cent.

#include <string>

#include "engine/core/component.h"

namespace veldt {
class UiSlider;
class UiText;
}  // namespace veldt

namespace veldt::game {

class SoundVolume : public Component {
  VELDT_COMPONENT(SoundVolume)
 public:
  std::string kind = "effects";  // "effects" or "music"
  UiSlider* slider = nullptr;
  UiText* valueText = nullptr;  // optional

  static void describe(Describe<SoundVolume>& d);
  void awake() override;
  void update() override;

 private:
  bool music() const { return kind == "music"; }
  void hear(int percent);
  bool dragging_ = false;
};

}  // namespace veldt::game
