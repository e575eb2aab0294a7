/*
 * Adds up points and kills, keeps the longest distance, and rewrites the label after each report
 * if one is set.
 */
#include "game/shooting/score_manager.h"

#include <algorithm>
#include <string>

#include "engine/ui/ui_text.h"

namespace veldt::game {

void ScoreManager::describe(Describe<ScoreManager>& d) {
  d.field("Score", &ScoreManager::Score)
      .field("Kills", &ScoreManager::Kills)
      .field("LongestShot", &ScoreManager::LongestShot)
      .field("scoreText", &ScoreManager::scoreText);
}

void ScoreManager::AddScore(int score, float distance) {
  Score += score;
  // Each call counts as one kill, whatever its score.
  ++Kills;
  LongestShot = std::max(LongestShot, distance);
  if (scoreText) scoreText->text = std::to_string(Score);
}

}  // namespace veldt::game
