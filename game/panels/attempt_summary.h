#pragma once
// The result panels' account of the attempt: on its label, two lines of statistics (hits,
// accuracy, kills, time, the longest hit, where the hits struck); on the success panel also
// the stars won, the rule that gives them and "new best" when the win bettered the mission's
// best, which it stores. Settled once, in the first frame the panel shows (the killing strike
// is counted by then), so showing the panel again changes nothing. The mission is the one whose
// record names the scene.

#include "engine/core/component.h"

namespace veldt {
class UiText;
}

namespace veldt::game {

class AttemptSummary : public Component {
  VELDT_COMPONENT(AttemptSummary)
 public:
  bool won = false;  // on the success panel
  UiText* stars = nullptr;          // the stars won, success only
  UiText* rule = nullptr;           // how stars are won, success only
  SceneObject* newBest = nullptr;   // shown on a new best

  static void describe(Describe<AttemptSummary>& d);
  void on_enable() override;
  void update() override;

 private:
  void settle();
  bool shown_ = false;
};

}  // namespace veldt::game
