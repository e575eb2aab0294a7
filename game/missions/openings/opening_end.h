#pragma once
// Ends an opening sequence: loads the mission it opens after `seconds` game seconds, or at once
// through finish() (the skip button). The sequence scripts never start play themselves.

#include <string>

#include "engine/core/component.h"

namespace veldt::game {

class OpeningEnd : public Component {
  VELDT_COMPONENT(OpeningEnd)
 public:
  std::string scene;  // the mission's scene
  float seconds = 0;  // game seconds to the hand-over; 0: only finish() ends the opening

  static void describe(Describe<OpeningEnd>& d) {
  d.schedules({"finish"});
    d.field("scene", &OpeningEnd::scene)
        .field("seconds", &OpeningEnd::seconds)
        .method("finish", &OpeningEnd::finish);
  }

  void awake() override;
  void start() override;
  void finish();
};

}  // namespace veldt::game
