#pragma once
// A clock for a director that keeps its seconds left in a field of its own but never writes
// them on screen (mission 9's `tim`): every frame the label shows that whole number, never
// below 0. The director's rules stay as they are; the label only reads them.

#include <string>

#include "engine/core/component.h"

namespace veldt {
class UiText;
}

namespace veldt::game {

class ClockLabel : public Component {
  VELDT_COMPONENT(ClockLabel)
 public:
  SceneObject* director = nullptr;  // the object carrying the script
  std::string script;               // its type name
  std::string field = "tim";        // its described int field of seconds left
  UiText* text = nullptr;

  static void describe(Describe<ClockLabel>& d);
  void start() override;
  void late_update() override;

 private:
  const int* seconds_ = nullptr;
};

}  // namespace veldt::game
