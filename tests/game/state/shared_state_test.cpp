/*
 * Pins the starting values of the shared game record and the rules that turn numbers into
 * preference keys and scene names. The record is one object for the whole process, so its zero
 * check holds only while nothing has written to it earlier in the same run.
 */
#include <gtest/gtest.h>

#include "game/state/game_data_manager.h"
#include "game/state/keys.h"

namespace veldt::game {
namespace {

TEST(SharedState, TheRecordStartsZeroedAndIsTheSameObjectEverywhere) {
  GameDataManager* g = GameDataManager::Instance();
  EXPECT_EQ(g, GameDataManager::Instance());
  EXPECT_EQ(g->index, 0);
  EXPECT_EQ(g->namber, 0);
  EXPECT_EQ(g->value, 0);
  EXPECT_EQ(g->killIndex, 0);
  EXPECT_FALSE(g->istrue || g->isUnlock || g->isZoom || g->isShow);
  EXPECT_EQ(g->time, 0.0f);
}

TEST(SharedState, LockKeysAndMissionNumbering) {
  EXPECT_EQ(keys::Selection(0), "Selection0");
  EXPECT_EQ(keys::Selection(13), "Selection13");
  // The lock index is the mission number less 2, so mission 2 has the first lock.
  EXPECT_EQ(lock_index_of_mission(2), 0);
  EXPECT_EQ(lock_index_of_mission(12), 10);
  EXPECT_EQ(scenes::level_gameplay(7 + 2), "level9gameplay");  // the mission-select path's quirk
}

TEST(SharedState, SuccessPanelNumbersNameTheirScenes) {
  struct Case {
    int number;
    const char* scene;
  };
  // Numbers up to 10 name the level two higher, as 10 gives level12gameplay; 11, 13 and -1 fall
  // back to the lion mission.
  const Case cases[] = {{0, "level2gameplay"},   {6, "level8gameplay"},  {7, "level9gameplay"},
                        {8, "level10gameplay"},  {9, "level11gameplay"}, {10, "level12gameplay"},
                        {11, "LionMission1"},    {-1, "LionMission1"},   {13, "LionMission1"}};
  for (const auto& c : cases) EXPECT_EQ(scenes::for_success_number(c.number), c.scene) << c.number;
}

}  // namespace
}  // namespace veldt::game
