#pragma once
// The fail panel's line that says why the mission was lost, where the scene can tell: the
// countdown at 0 means the time ran out; else the view of the player killed means an animal
// reached him; else the first FailCause on the panel that holds; else the scene's own reason,
// or no line. Decided when the panel shows and once more in the next frame (a script may show
// the killed view just after the panel), from what the scene shows then, so no mission script
// needs to tell it.

#include <string>

#include "engine/core/component.h"

namespace veldt::game {

class FailCause;
class LocalizationText;

class FailReason : public Component {
  VELDT_COMPONENT(FailReason)
 public:
  SceneObject* countdown = nullptr;   // the mission's countdown panel, when it has one
  SceneObject* caught = nullptr;      // the view of the player killed
  LocalizationText* label = nullptr;  // the line; its object is hidden when there is no reason
  std::string timeKey = "fail_reason_time";
  std::string caughtKey = "fail_reason_caught";
  std::string otherKey;  // any other loss of this scene; empty: no line

  static void describe(Describe<FailReason>& d);
  void on_enable() override;
  void update() override;

 private:
  const FailCause* first_cause() const;
  void decide();
  bool settled_ = false;
};

}  // namespace veldt::game
