// Every way to lose each shipped mission, played out: the fail panel names the cause, in both
// languages, told from what the scene shows (the countdown, the killed view, an animal's pose
// or place) without a word from the directors.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/i18n/localization_manager.h"
#include "game/i18n/localization_text.h"
#include "game/state/game_data_manager.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

// Plays a table of losses through the shipped missions and checks which cause the fail panel
// names. A row holds the scene, a label for failure messages, a function that brings the loss
// about and the text key expected on the panel. The test enters the scene in a fresh mission, runs
// the function, then reads the key from the panel's Reason object. Some functions only let time
// pass; others first cut the countdown short or hit an animal.
struct Loss {
  const char* scene;
  const char* how;
  std::function<void(ShippedMission&)> play;
  const char* key;
};

// Sends the hit message straight to the animal, so these losses depend on neither aim nor bullet
// flight nor the rifle's reload.
void hit(ShippedMission& m, const char* animal, int times) {
  for (int i = 0; i < times; ++i) m.object(animal).send_message("gethit1");
}
// Leaves half a second on the countdown and runs a whole one, so it passes zero. It acts on the
// mission already entered.
void run_out_of_time(ShippedMission& m) {
  GameDataManager::Instance()->time = 0.5f;
  m.seconds(1);
}

TEST(FailCauses, EveryFailPanelOfEveryMissionNamesItsCauseInBothLanguages) {
  const std::vector<Loss> losses = {
      {"level2gameplay", "time", run_out_of_time, "fail_reason_time"},
      {"level2gameplay", "lion 1", [](ShippedMission& m) { m.seconds(12); }, "fail_reason_a_lion"},
      {"level3gameplay", "time", run_out_of_time, "fail_reason_time"},
      {"level3gameplay", "lion 1 at its goal", [](ShippedMission& m) { m.seconds(28); },
       "fail_reason_a_lion"},
      {"level3gameplay", "the wounded lion fled",
       [](ShippedMission& m) {
         // Three hits wound this lion without ending the mission as a win; the 12 seconds let it
         // run off.
         hit(m, "Gameplay/Lion3", 3);
         m.seconds(12);
       },
       "fail_reason_got_away"},
      {"level4gameplay", "time", run_out_of_time, "fail_reason_time"},
      {"level4gameplay", "the attacker", [](ShippedMission& m) { m.seconds(17); },
       "fail_reason_a_lion"},
      {"level5gameplay", "time", run_out_of_time, "fail_reason_time"},
      {"level5gameplay", "the lioness shot",
       [](ShippedMission& m) {
         hit(m, "Gameplay/Lion1", 2);
         m.seconds(0.6);
       },
       "fail_reason_lioness"},
      {"level5gameplay", "a lion at its goal", [](ShippedMission& m) { m.seconds(25); },
       "fail_reason_a_lion"},
      {"level6gameplay", "the line", [](ShippedMission& m) { m.seconds(12); }, "fail_reason_line"},
      {"level7gameplay", "the zebra shot",
       [](ShippedMission& m) {
         hit(m, "Zebra", 1);
         m.seconds(1.2);
       },
       "fail_reason_zebra"},
      {"level7gameplay", "the zebra escaped", [](ShippedMission& m) { m.seconds(28.5); },
       "fail_reason_zebra_away"},
      {"level8gameplay", "the zebra shot",
       [](ShippedMission& m) {
         hit(m, "Zebra", 1);
         m.seconds(1.2);
       },
       "fail_reason_zebra"},
      {"level8gameplay", "time", [](ShippedMission& m) { m.seconds(31.5); }, "fail_reason_time"},
      {"level9gameplay", "the line", [](ShippedMission& m) { m.seconds(25); }, "fail_reason_line"},
      {"level10gameplay", "the line", [](ShippedMission& m) { m.seconds(25); }, "fail_reason_line"},
      {"level11gameplay", "the line", [](ShippedMission& m) { m.seconds(25); }, "fail_reason_line"},
      {"level12gameplay", "the line", [](ShippedMission& m) { m.seconds(25); }, "fail_reason_line"},
  };
  for (const Loss& loss : losses) {
    // A failed ASSERT_TRUE below ends the whole test, leaving later rows unplayed; this trace
    // tells which row it was.
    SCOPED_TRACE(std::string(loss.scene) + ", " + loss.how);
    // Built anew for each row, and before killIndex is set, so no loss carries over into the next
    // row.
    ShippedMission m;
    GameDataManager::Instance()->killIndex = 3;  // late in a run: every attack acts at once
    m.enter(loss.scene);
    loss.play(m);
    ASSERT_TRUE(m.shown("UI/FailPanel"));
    // Gives the panel a few frames to fill in its reason before it is read.
    m.seconds(0.1);
    SceneObject& reason = m.object("UI/FailPanel/Box/Reason");
    EXPECT_TRUE(reason.active_self());
    EXPECT_EQ(reason.get_component<LocalizationText>()->key, loss.key);
    const LocalizationManager& texts = *LocalizationManager::GetInstance();
    // Only the presence of the key in both dictionaries is checked, not the wording.
    EXPECT_TRUE(texts.dic1.contains(loss.key) && texts.dic2.contains(loss.key));
  }
}

}  // namespace
}  // namespace veldt::game
