// The mission countdown: its start value and bonus, its label, its failure and the rewarded
// extra time.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/bridge/constant.h"
#include "game/panels/time_add_panel.h"
#include "game/state/game_data_manager.h"

namespace veldt::game {
// Unit tests that build the countdown panel by hand in a bare world, without a scene. The fixture
// registers the component types, creates the bridge and an inactive game-over object, and make()
// assembles the panel and activates it, which starts the countdown. The remaining time and the
// pending bonus live in the shared GameDataManager record, which the tests read and set directly,
// while seconds() drives the world at 60 ticks per second.
void register_panels_types(Registry&);
void register_bridge_types(Registry&);
void register_host_types(Registry&);
void register_state_types(Registry&);
void register_i18n_types(Registry&);
}  // namespace veldt::game

namespace veldt::game {
namespace {

// Stands in for mission 1's lion: counts the failures the countdown asks for.
class Lioncontroller : public Component {
  VELDT_COMPONENT(Lioncontroller)
 public:
  int fails = 0;
  static void describe(Describe<Lioncontroller>& d) { d.method("fail", &Lioncontroller::fail); }
  void fail() { ++fails; }
};

struct Countdown : ::testing::Test {
  World world;
  SceneObject* panel = nullptr;
  SceneObject* game_over = nullptr;
  GameDataManager& record = *GameDataManager::Instance();

  Countdown() {
    // The registry is global while the fixture is constructed anew for each test, so the static
    // flag keeps the types from being added twice.
    static bool registered = false;
    if (!registered) {
      Registry& r = Registry::global();
      register_engine_types(r);
      register_state_types(r);
      register_bridge_types(r);
      register_host_types(r);
      register_i18n_types(r);
      register_panels_types(r);
      r.add<Lioncontroller>();
      registered = true;
    }
    // The record outlives a single test, so a bonus left pending by one would start the next
    // countdown at 60.
    record.istrue = false;
    world.create_object("Bridge")->add_component<Constant>();  // test mode: videos pay at once
    game_over = world.create_object("GameOver");
    game_over->set_active(false);
  }
  // The bridge component belongs to this fixture's world, so the static pointer is cleared before
  // the world goes and the next test cannot reach the old one.
  ~Countdown() override { Constant::instance = nullptr; }
  TimeAddPanel& make(SceneObject* lion = nullptr) {
    panel = world.create_object("Countdown");
    // Kept inactive until the button, label and references are in place, because activation is
    // what starts the countdown.
    panel->set_active(false);
    panel->add_component<UiButton>();
    world.create_object("Seconds", panel)->add_component<UiText>();
    auto* t = panel->add_component<TimeAddPanel>();
    t->gameOverPanel = game_over;
    t->lion = lion;
    panel->set_active(true);
    return *t;
  }
  std::string label() { return panel->find_child("Seconds")->get_component<UiText>()->text; }
  void seconds(double s) {
    // Adding 0.5 rounds to the nearest frame, so 0.6 s gives 36 ticks even if the product falls
    // slightly short of 36.
    for (int i = 0; i < int(s * 60 + 0.5); ++i) world.tick(1.0 / 60);
  }
};

TEST_F(Countdown, StartsAtThirtyOrSixtyWithAPendingBonus) {
  record.istrue = true;
  make();
  // 60 less 0.5 leaves 59.5, shown as 59; without the bonus the label would read 29.
  seconds(0.5);
  EXPECT_EQ(label(), "59");
  EXPECT_FALSE(record.istrue);
}

TEST_F(Countdown, StandsStillWhileTheGameIsFrozen) {
  make();
  seconds(1);
  world.time().time_scale = 0;
  float left = record.time;
  // Far longer than the 29 seconds left, so a countdown on real time would have failed by now.
  seconds(100);
  EXPECT_EQ(record.time, left);
  EXPECT_FALSE(game_over->active_self());
}

TEST_F(Countdown, ShowsTruncatedSecondsAndFailsOnlyAtZero) {
  make();
  seconds(29.5);
  EXPECT_EQ(label(), "0");  // 0.5 s left
  EXPECT_FALSE(game_over->active_self());
  seconds(0.6);
  EXPECT_TRUE(game_over->active_self());
  EXPECT_EQ(record.time, 0);
}

TEST_F(Countdown, FailsTheLionEveryFrameAtZero) {
  SceneObject* lion = world.create_object("LION");
  auto* controller = lion->add_component<Lioncontroller>();
  make(lion);
  // The time runs out at 30 s, leaving about 30 frames at zero; asking for 20 allows for rounding.
  // With a lion set, the failure goes to it and the game-over panel stays hidden.
  seconds(30.5);
  EXPECT_GE(controller->fails, 20);
  EXPECT_FALSE(game_over->active_self());
}

TEST_F(Countdown, ARewardedVideoAddsThirtyEvenAfterTheFailure) {
  make();
  seconds(31);
  ASSERT_TRUE(game_over->active_self());
  panel->get_component<UiButton>()->click();
  // Exactly 30, because the time was held at 0 during the extra second instead of going negative.
  EXPECT_EQ(record.time, 30);
  seconds(1);
  EXPECT_TRUE(game_over->active_self());  // the failure stays shown
}

}  // namespace
}  // namespace veldt::game
