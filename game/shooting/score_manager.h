#pragma once
// The score keeper: adds up what the damage records report and shows it on a label.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class UiText;
}

namespace veldt::game {

class ScoreManager : public Component {
  VELDT_COMPONENT(ScoreManager)
 public:
  int Score = 0;
  int Kills = 0;
  float LongestShot = 0;
  UiText* scoreText = nullptr;

  static void describe(Describe<ScoreManager>& d);

  void AddScore(int score, float distance);
};

}  // namespace veldt::game
