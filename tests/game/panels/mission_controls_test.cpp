// The kill counter, power button, pause, blood effect and tilt beside a mission's targets.

#include <string>

#include "engine/physics/collider_shapes.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/state/game_data_manager.h"
#include "tests/game/frontend/game_fixture.h"

namespace veldt::testing {
namespace {

using game::GameDataManager;

// Presses the buttons of a small test scene and checks what they do to the targets, the clock and
// the objects on screen. The fixture adds the test data folder to the content and enters the scene
// before each test. Tests then click by path, step frames or finish the rewarded video, and read
// the result from the world or the shared GameDataManager.
class MissionControls : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    BridgeOptions options;
    options.extra_content = {std::filesystem::path(VELDT_SOURCE_DIR) / "tests/game/panels/data"};
    enter("MissionControls", options);
  }
  // A failed assertion here leaves only this helper; the calling test runs on.
  void click(const std::string& path) { ASSERT_TRUE(component<UiButton>(path)->click()) << path; }
  bool collider_on(const std::string& lion) { return component<BoxCollider>(lion)->enabled(); }
  bool shows(const std::string& path) { return find(path)->active_self(); }
};

TEST_F(MissionControls, KillCounterShowsTheSharedCount) {
  auto* label = component<UiText>("Canvas/Kills");
  EXPECT_EQ(GameDataManager::Instance()->value, 3);
  EXPECT_EQ(label->text, "3");
  // Changes the shared record alone, with no target touched, so the label must follow the record;
  // it has one frame to do so.
  GameDataManager::Instance()->value -= 1;  // a death handler
  frames(1);
  EXPECT_EQ(label->text, "2");
  // A target removed without its death handler changes nothing.
  world().destroy(find("Lion2"));
  frames(2);
  EXPECT_EQ(label->text, "2");
}

TEST_F(MissionControls, PowerSwitchesOffTheListedCollidersAfterTheVideo) {
  world().time().time_scale = 0;  // pressed while paused
  click("Canvas/Power");
  EXPECT_EQ(world().time().time_scale, 1.0f);
  EXPECT_FALSE(shows("Canvas/Power"));
  frames(1);
  // A frame after the press the video is still unfinished, so the collider must still be on.
  EXPECT_TRUE(collider_on("Lion1"));
  watch_video();
  EXPECT_FALSE(collider_on("Lion1"));
  EXPECT_TRUE(collider_on("Lion2"));
  EXPECT_FALSE(collider_on("Lion3"));
}

// Closing the video early still costs the button, but no collider is switched off: hiding follows
// the press, the effect follows the finished video.
TEST_F(MissionControls, PowerButtonIsGoneEvenWhenTheVideoIsClosed) {
  click("Canvas/Power");
  ASSERT_TRUE(host()->close());
  frames(2);
  EXPECT_FALSE(shows("Canvas/Power"));
  EXPECT_TRUE(collider_on("Lion1"));
  EXPECT_TRUE(collider_on("Lion3"));
}

TEST_F(MissionControls, PauseHidesTheRifleAndFreezesTime) {
  click("Canvas/Pause");
  EXPECT_FALSE(shows("Player"));
  EXPECT_FALSE(shows("Canvas/Pause"));
  EXPECT_TRUE(shows("Canvas/PausePanel"));
  EXPECT_EQ(world().time().time_scale, 0.0f);
}

// The freeze comes with the click, while swapping the button for the object waits for the video.
// Time must still stand at 0 afterwards.
TEST_F(MissionControls, RewardedScreenButtonFreezesAtOnceAndShowsItsObjectAfterTheVideo) {
  click("Canvas/Video");
  EXPECT_EQ(world().time().time_scale, 0.0f);
  frames(1);
  EXPECT_FALSE(shows("Canvas/Shown"));
  EXPECT_TRUE(shows("Canvas/Video"));
  watch_video();
  EXPECT_TRUE(shows("Canvas/Shown"));
  EXPECT_FALSE(shows("Canvas/Video"));
  EXPECT_FALSE(shows("Player"));
  EXPECT_EQ(world().time().time_scale, 0.0f);
}

TEST_F(MissionControls, BloodRemovesItselfHalfAGameSecondAfterShowing) {
  SceneObject* blood = find("Canvas/Blood");
  blood->set_active(true);
  world().time().time_scale = 0;
  // Sixty frames are a full real second, twice the delay, so a timer counting real time would have
  // removed the object here.
  frames(60);
  EXPECT_FALSE(blood->destroyed());
  world().time().time_scale = 1;
  frames(29);  // 0.483 s
  EXPECT_FALSE(blood->destroyed());
  // Now 31 frames have run at normal speed, about 0.517 s, just past the half second.
  frames(2);
  EXPECT_TRUE(blood->destroyed());
}

TEST_F(MissionControls, TiltTurnsTheObjectEveryFrame) {
  world().input().set_tilt({0.5f, 0, -1});
  SceneObject* tilt = find("Canvas/Tilt");
  mark();
  tilt->set_active(true);
  frames(1);
  EXPECT_TRUE(logged("value0.5"));
  // A tilt of 0.5 turns the object 10 degrees in one frame, and the turn adds up: 20 after the
  // second.
  EXPECT_NEAR(tilt->local_euler().z, 10.0f, 1e-3);
  frames(1);
  EXPECT_NEAR(tilt->local_euler().z, 20.0f, 1e-3);
}

}  // namespace
}  // namespace veldt::testing
