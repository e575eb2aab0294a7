#pragma once
// The settings' "show the hints again" button: every first-time hint shows again, and the
// button's label says so.

#include "engine/core/component.h"

namespace veldt::game {

class LocalizationText;

class HintSettings : public Component {
  VELDT_COMPONENT(HintSettings)
 public:
  LocalizationText* label = nullptr;  // the button's label, told that the hints are back

  static void describe(Describe<HintSettings>& d);
  void ResetHints();
};

}  // namespace veldt::game
