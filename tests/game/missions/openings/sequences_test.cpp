// The opening sequences on small fixture scenes: when their cameras switch, what each shows,
// and how their movers slide lions, prey and camera rigs to their marks.

#include <string>
#include <vector>

#include "tests/game/missions/openings/opening_fixture.h"

namespace veldt::testing {
namespace {

// Builds the JSON text of one scene object. `components` is pasted between the brackets as it is,
// so an empty string gives an empty list and several components need their own commas. The name is
// not escaped and must be plain text.
std::string object_json(const std::string& name, Vec3 p, const std::string& components = "") {
  return "{\"name\": \"" + name + "\", \"position\": [" + std::to_string(p.x) + ", " +
         std::to_string(p.y) + ", " + std::to_string(p.z) + "], \"components\": [" + components +
         "]}";
}

constexpr const char* kRig = R"({"type": "AnimatorRig"})";

// The four three-camera chases differ only in their field names and the lions' parameters.
struct Chase {
  const char* type;
  const char* prey1;
  const char* prey2;
  const char* sound;
  // Parallel lists in which index i means the same lion, so they must be equally long. The first
  // two name script fields; the last two name the animator flags that go off and on when the run
  // starts.
  std::vector<const char*> lions, rigs, poses, runs;
};

// The strings must match the scripts letter for letter: the second lion's pose is "attck" in
// cutscene2 and cutscene3 but "attack" in cutscene4.
const std::vector<Chase> kChases = {
    {"cutscene1",
     "zebra",
     "zebra2",
     "zebrasound",
     {"lion", "lion2"},
     {"lionmove", "lionmove2"},
     {"roar", "roar"},
     {"run", "run"}},
    {"cutscene2",
     "sheep1",
     "sheep2",
     "sheepsound",
     {"lion1", "lion2", "lion3"},
     {"lionmove1", "lionmove2", "lionmove3"},
     {"roar", "attck", "bite"},
     {"run", "run2", "run3"}},
    {"cutscene3",
     "cow1",
     "cow2",
     "cowsound",
     {"lion1", "lion2", "lion3"},
     {"lionmove1", "lionmove2", "lionmove3"},
     {"roar", "attck", "bite"},
     {"run", "run", "run"}},
    {"cutscene4",
     "goat1",
     "goat2",
     "goatsound",
     {"lion1", "lion2", "lion3"},
     {"lionmove1", "lionmove2", "lionmove3"},
     {"roar", "attack", "bite"},
     {"run", "run", "run"}},
};

// Lions 3 units from the target at (0, 0, 10); the script's object at the origin, 2 units a second.
std::string chase_scene(const Chase& c) {
  // A chase with two lions uses only the first two places.
  const Vec3 lion_at[] = {{3, 0, 10}, {-3, 0, 10}, {0, 0, 13}};
  std::string objects = object_json("Prey1", {0, 0, 20}) + "," +
                        object_json("Prey2", {0, 0, 20}, kRig) + "," +
                        object_json("Sound", {0, 0, 20}) + "," + object_json("Target", {0, 0, 10});
  for (int cam = 1; cam <= 3; ++cam)
    objects += "," + object_json("Cam" + std::to_string(cam), {0, 2, 0});
  // Prey2 fills two fields, the script's second prey and its `move`, which is why it is created
  // with a rig. Each lion below likewise serves as both the object and its rig.
  std::string fields = std::string("\"") + c.prey1 + "\": \"Prey1\", \"" + c.prey2 +
                       "\": \"Prey2\", \"" + c.sound +
                       "\": \"Sound\", \"move\": \"Prey2\", \"target\": \"Target\", \"speed\": 2, "
                       "\"camera1\": \"Cam1\", \"camera2\": \"Cam2\", \"camera3\": \"Cam3\"";
  for (size_t i = 0; i < c.lions.size(); ++i) {
    std::string name = "Lion" + std::to_string(i + 1);
    objects += "," + object_json(name, lion_at[i], kRig);
    fields += std::string(", \"") + c.lions[i] + "\": \"" + name + "\", \"" + c.rigs[i] + "\": \"" +
              name + "\"";
  }
  std::string script = std::string("{\"type\": \"") + c.type + "\", " + fields + "}";
  return "{\"objects\": [" + objects + "," + object_json("Director", {0, 0, 0}, script) + "]}";
}

class Sequences : public OpeningFixture {
 protected:
  // True when camera n is shown and the others up to `of` are hidden. One missed hide or one
  // missed show is enough to make it false.
  bool only_camera(int n, int of = 3) {
    for (int cam = 1; cam <= of; ++cam)
      if (shown("Cam" + std::to_string(cam)) != (cam == n)) return false;
    return true;
  }
  float distance_to(const std::string& a, const std::string& b) { return distance(at(a), at(b)); }
};

TEST_F(Sequences, TheChasesShowThePreyThenTheLionsAt5sThenTheRunAt7s) {
  // All four scripts go through one timeline, each in a fresh runtime, and the trace puts the
  // script's type into any failure message.
  for (const Chase& c : kChases) {
    SCOPED_TRACE(c.type);
    enter("Chase", chase_scene(c));
    size_t lions = c.lions.size();
    auto lion = [](size_t i) { return "Lion" + std::to_string(i + 1); };

    seconds(1);
    EXPECT_TRUE(only_camera(1));
    EXPECT_TRUE(shown("Prey1") && shown("Sound"));
    EXPECT_FALSE(shown("Prey2") || shown("Target"));
    for (size_t i = 0; i < lions; ++i) EXPECT_FALSE(shown(lion(i)));
    EXPECT_NEAR(at("Director").z, 2, 0.05f);  // its own object walks at `speed` from the start

    // 4.9 s in. Together with the check at 5.1 s this pins the cut to 5 s within a tenth either
    // way, and the same pairing is used around 7 s.
    seconds(3.9);
    EXPECT_TRUE(only_camera(1));
    seconds(0.2);  // 5.1 s
    EXPECT_TRUE(only_camera(2));
    for (size_t i = 0; i < lions; ++i) EXPECT_TRUE(shown(lion(i)));
    EXPECT_FALSE(shown("Prey1") || shown("Prey2") || shown("Sound") || shown("Target"));

    seconds(1.8);  // 6.9 s
    EXPECT_TRUE(only_camera(2));
    seconds(0.2);  // 7.1 s
    EXPECT_TRUE(only_camera(3));
    EXPECT_TRUE(shown("Prey2") && shown("Target"));
    EXPECT_FALSE(shown("Prey1"));
    EXPECT_FALSE(rig("Prey2").get_bool("idle"));
    EXPECT_TRUE(rig("Prey2").get_bool("run"));
    for (size_t i = 0; i < lions; ++i) {
      EXPECT_FALSE(rig(lion(i)).get_bool(c.poses[i])) << lion(i);
      EXPECT_TRUE(rig(lion(i)).get_bool(c.runs[i])) << lion(i);
    }

    // Each lion starts 3 units off, so about 1 unit is left whichever side it comes from.
    seconds(2);  // 9.1 s: two seconds of running at 1 unit a second
    for (size_t i = 0; i < lions; ++i) EXPECT_NEAR(distance_to(lion(i), "Target"), 1, 0.1f);
    seconds(5);  // the movers never stop: an arrived lion stays on the target, still running
    for (size_t i = 0; i < lions; ++i) {
      EXPECT_TRUE(coincide(at(lion(i)), at("Target"))) << lion(i);
      // Clears the flag by hand. If it is set again after the next few frames, the mover must
      // still be running, although the lion has nowhere left to go.
      rig(lion(i)).set_bool(c.runs[i], false);
    }
    seconds(0.1);
    for (size_t i = 0; i < lions; ++i) EXPECT_TRUE(rig(lion(i)).get_bool(c.runs[i]));
    // The director had 10 units to cover at 2 a second, so it arrived at 5 s and has stood on the
    // target since.
    EXPECT_TRUE(coincide(at("Director"), at("Target")));
  }
}

TEST_F(Sequences, SlowedTimeDelaysTheChasesExceptTheOneThatResetsIt) {
  for (const Chase& c : kChases) {
    SCOPED_TRACE(c.type);
    enter("Chase", chase_scene(c), 0.5f);
    bool resets = std::string(c.type) == "cutscene4";
    // At half speed this is only 2.55 game seconds, too early for the cut at 5. The script that
    // resets the scale has lived through all 5.1 and is already on its second camera.
    seconds(5.1);
    EXPECT_EQ(only_camera(2), resets);
    EXPECT_FLOAT_EQ(world().time().time_scale, resets ? 1 : 0.5f);
    // Now the slowed scripts are at 5.05 game seconds and have just cut, while cutscene4 is well
    // past its cut at 7.
    seconds(5);  // 10.1 s: 5 game seconds at half speed
    EXPECT_TRUE(only_camera(resets ? 3 : 2));
  }
}

TEST_F(Sequences, TheHuntersSequenceSwitchesAt5And7And12sAndPausedTimeDelaysIt) {
  std::string objects;
  for (const char* name : {"Lion", "Cow", "Hero1", "Hero2", "CowSound", "LionSound", "Gunfire"})
    objects += object_json(name, {0, 0, 10}) + ",";
  for (int cam = 1; cam <= 4; ++cam) objects += object_json("Cam" + std::to_string(cam), {}) + ",";
  enter("Hunters", "{\"objects\": [" + objects +
                       object_json("Director", {}, R"({"type": "cutscene5",
      "lion": "Lion", "cow": "Cow", "camera1": "Cam1", "camera2": "Cam2", "camera3": "Cam3",
      "camera4": "Cam4", "hero1": "Hero1", "hero2": "Hero2", "cowsound": "CowSound",
      "lionsound": "LionSound", "gunfire": "Gunfire"})") +
                       "]}");
  // One checkpoint: the game time in seconds, the one camera that must be on, and the objects that
  // must be shown or hidden then.
  struct Step {
    double at;
    int camera;
    std::vector<const char*> shown, hidden;
  };
  // The times lie a tenth of a second after each cut, except the first, which looks at the opening
  // state.
  const std::vector<Step> steps = {
      {0.2, 1, {"CowSound", "Cow"}, {"Hero1", "Hero2", "Lion"}},
      {5.1, 2, {"LionSound", "Lion"}, {"CowSound", "Cow", "Hero1", "Hero2"}},
      {7.1, 3, {"Gunfire", "Hero1", "Hero2"}, {"LionSound", "Cow", "Lion"}},
      {12.1, 4, {"Cow", "Hero1", "Hero2", "Lion"}, {"Gunfire"}},
  };
  double now = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    // Stops 0.2 s before the checkpoint and so 0.1 s before the cut. For the second step that is
    // 5.1 - 0.2 - 0.2 = 4.7 s more, to 4.9. The first step gives zero and runs no frames.
    seconds(s.at - 0.2 - now);
    // The first step has no earlier camera to compare with.
    if (s.camera > 1) EXPECT_TRUE(only_camera(s.camera - 1, 4));  // not a frame early
    if (s.camera == 3) {
      // Two seconds of pause hold the sequence where it is.
      world().time().time_scale = 0;
      // At 6.9 s, two more seconds of running time would carry the sequence past its cut at 7.
      seconds(2);
      EXPECT_TRUE(only_camera(2, 4));
      world().time().time_scale = 1;
    }
    seconds(0.2);
    // Counts game time only. The two paused seconds are left out, or the last step would stop too
    // early.
    now = s.at;
    EXPECT_TRUE(only_camera(s.camera, 4));
    for (const char* o : s.shown) EXPECT_TRUE(shown(o)) << o;
    for (const char* o : s.hidden) EXPECT_FALSE(shown(o)) << o;
  }
}

TEST_F(Sequences, TheWalkInStartsAfterTenSeconds) {
  enter("WalkIn", "{\"objects\": [" + object_json("Hero1", {0, 0, 0}) + "," +
                      object_json("T1", {0, 0, 50}) + "," + object_json("T2", {20, 0, 0}) + "," +
                      object_json("Rig", {}, R"({"type": "cutscene6", "hero1": "Hero1",
                          "target1": "T1", "target2": "T2", "speed": 4})") +
                      "]}");
  seconds(9.9);
  // Exact equality, as neither may have taken a single step before the tenth second.
  EXPECT_EQ(at("Hero1"), (Vec3{0, 0, 0}));
  EXPECT_EQ(at("Rig"), (Vec3{0, 0, 0}));
  seconds(1.1);  // about a second of walking at 4 units a second
  // The targets lie on different axes, so this also shows who goes where: the hero walks along x
  // to target2 while the script's own object walks along z to target1.
  EXPECT_NEAR(at("Hero1").x, 4, 0.2f);
  EXPECT_NEAR(at("Rig").z, 4, 0.2f);
  // Enough for the longer way, which is 50 units at 4 a second, or 12.5 s.
  seconds(20);
  EXPECT_TRUE(coincide(at("Hero1"), at("T2")));
  EXPECT_TRUE(coincide(at("Rig"), at("T1")));
}

TEST_F(Sequences, MovelionFacesItsTargetAndIsRemovedOnTheFrameItLands) {
  enter("Walker", "{\"objects\": [" + object_json("Mark", {2, 0, 0}) + "," +
                      object_json("Lion", {0, 0, 0}, R"({"type": "movelion", "target": "Mark"})") +
                      "]}");
  // The scene sets no speed, so the walker goes at its own default of one unit a second and is
  // halfway to the mark.
  seconds(1);
  EXPECT_NEAR(at("Lion").x, 1, 0.05f);
  EXPECT_NEAR(object("Lion").forward().x, 1, 1e-4f);
  int frames = 0;
  // The limit of 120 frames is twice what the remaining unit needs, so a lion that is not removed
  // fails the check below instead of looping forever.
  while (world().find_path("Lion") && frames < 120) {
    // Read before the frame runs, since the lion may no longer exist after it.
    Vec3 before = at("Lion");
    runtime_->run_frames(1);
    ++frames;
    // Gone at the end of the frame that brought it onto the mark, never standing there.
    if (distance(before, at("Mark")) <= world().time().delta) {
      EXPECT_EQ(world().find_path("Lion"), nullptr);
    }
  }
  EXPECT_EQ(world().find_path("Lion"), nullptr);
  EXPECT_NEAR(frames, 60, 2);
}

TEST_F(Sequences, MoveplayerStepsOncePerCallAndSpheremoveTurnsFiveDegreesASecond) {
  enter("Controls", "{\"objects\": [" + object_json("Player", {0, 0, 0}) + "," +
                        object_json("Left", {-10, 0, 0}) + "," +
                        object_json("Right", {0.1f, 0, 0}) + "," +
                        object_json("Controls", {}, R"({"type": "moveplayer",
                            "player": "Player", "leftside": "Left", "rightside": "Right"})") +
                        "," + object_json("Sphere", {}, R"({"type": "spheremove"})") + "]}");
  seconds(2);
  EXPECT_NEAR(object("Sphere").euler().y, 10, 0.05f);
  // The script is the only component on this object, so it is at index 0.
  auto* controls = object("Controls").components()[0].get();
  // The step happens inside the call, with no frame run in between. At 60 frames a second it is 20
  // / 60, about 0.33 unit.
  controls->call_method("left");
  EXPECT_NEAR(at("Player").x, -20 * world().time().delta, 1e-4f);  // one step of 20 per second
  controls->call_method("right");
  // The first call returns the player to 0. The mark is then 0.1 away, less than a full step, so
  // this call must stop on it and not run past.
  controls->call_method("right");
  EXPECT_TRUE(coincide(at("Player"), at("Right")));  // the step lands on a nearer mark
}

TEST_F(Sequences, LionLevel2SlowsTo30PercentThenBlursAndCutsToTheSecondCamera) {
  enter("Level2Opening",
        "{\"objects\": [" + object_json("Lion", {0, 0, 30}) + "," + object_json("Mark", {0, 0, 0}) +
            "," + object_json("Cam1", {}) + "," + object_json("Cam2", {}) + "," +
            "{\"name\": \"Blur\", \"active\": false}," +
            object_json("Director", {}, R"({"type": "lionlevel2cutscene", "lion1": "Lion",
                "cam1": "Cam1", "cam2": "Cam2", "target": "Mark", "blur": "Blur"})") +
            "]}",
        0);
  // The scene was entered with time frozen. Without this reset none of the game-time delays below
  // would elapse.
  EXPECT_FLOAT_EQ(world().time().time_scale, 1);
  seconds(0.45);
  EXPECT_FLOAT_EQ(world().time().time_scale, 0.3f);
  // Counts about 0.4 s at full speed. The rest of the 0.45 s passes at 30 percent and adds only a
  // few hundredths of a unit, inside the tolerance.
  EXPECT_NEAR(at("Lion").z, 30 - 2 * 0.4f, 0.1f);  // 2 units a game second
  // Dividing by the scale turns game seconds into seconds of frames: 0.7 / 0.3 is 2.33 s, or 140
  // frames.
  seconds(0.7 / 0.3);                              // 0.7 game seconds later
  EXPECT_TRUE(shown("Blur"));
  EXPECT_TRUE(shown("Cam1"));
  seconds(1 / 0.3);
  EXPECT_FALSE(shown("Blur"));
  EXPECT_FALSE(shown("Cam1"));
  EXPECT_TRUE(shown("Cam2"));
  object("Director").components().back()->call_method("Begin");
  // The requested scene is checked after a frame has run, not straight after the call.
  runtime_->run_frames(1);
  EXPECT_EQ(world().active_scene(), "level2opening");  // mission 2, through its own opening
}

TEST_F(Sequences, MovezebrShowsTheRunningZebraAt3sAndSlidesBothLionsFrom6s) {
  enter("Zebras", "{\"objects\": [" + object_json("Mark", {0, 0, 10}) + "," +
                      object_json("Zebra", {}) + "," +
                      "{\"name\": \"Zeb2\", \"active\": false, \"components\": [" + kRig + "]}," +
                      object_json("Cam1", {}) + "," + object_json("Cam2", {}) + "," +
                      object_json("Cam3", {}) + "," + object_json("Lion", {5, 0, 10}) + "," +
                      object_json("Lion2", {-5, 0, 10}) + "," +
                      object_json("Rig", {}, R"({"type": "movezebr", "Tareget": "Mark",
                          "speed": 3, "ali": "Zeb2", "zeb2": "Zeb2", "Zebra": "Zebra",
                          "cam1": "Cam1", "cam2": "Cam2", "cam3": "Cam3", "lion": "Lion",
                          "lion2": "Lion2"})") +
                      "]}");
  // Zeb2 is inactive in the scene file, so the script must have shown it within these first
  // frames. It fills both `ali` and `zeb2`.
  seconds(0.1);
  EXPECT_TRUE(shown("Zeb2"));
  seconds(2.8);
  EXPECT_TRUE(shown("Cam1") && shown("Zebra"));
  seconds(0.2);  // 3.1 s
  EXPECT_TRUE(only_camera(3));
  EXPECT_FALSE(shown("Zebra"));
  EXPECT_FALSE(rig("Zeb2").get_bool("Idle"));
  EXPECT_TRUE(rig("Zeb2").get_bool("run"));
  // The rig moves from the first frame, not from the cut: 3 units a second for 3.1 s gives 9.3,
  // still short of the mark at 10.
  EXPECT_NEAR(at("Rig").z, 3 * 3.1f, 0.1f);
  // 5.9 s in. Exact equality shows that the lions have not begun to slide.
  seconds(2.8);
  EXPECT_EQ(at("Lion"), (Vec3{5, 0, 10}));
  seconds(1.1);  // a second of sliding from 6 s
  EXPECT_NEAR(at("Lion").x, 4, 0.1f);
  EXPECT_NEAR(at("Lion2").x, -4, 0.1f);
  // Each lion has 5 units to go at one a second from 6 s on, so both arrive at about 11 s and then
  // have some 6 s in which they could drift off.
  seconds(10);  // both loops go on once the lions are there
  EXPECT_TRUE(coincide(at("Lion"), at("Mark")) && coincide(at("Lion2"), at("Mark")));
  // Called by hand, since the checks above find only cameras 1 and 3 in use.
  object("Rig").components()[0]->call_method("oncam2");
  EXPECT_TRUE(only_camera(2));
}

TEST_F(Sequences, Cutscene10SchedulesItsCutEachTimeItsObjectIsShown) {
  enter("Late10", "{\"objects\": [" + object_json("Mark", {0, 0, 10}) + "," +
                      object_json("LionMark", {4, 0, 0}) + "," + object_json("Lion", {0, 0, 0}) +
                      "," + object_json("Cam1", {}) + "," + object_json("Cam2", {}) + "," +
                      "{\"name\": \"Rig\", \"active\": false, \"components\": [" +
                      R"({"type": "cutscene10", "Tareget": "Mark", "Tareget1": "LionMark",
                          "speed": 2, "lion": "Lion", "cam1": "Cam1", "cam2": "Cam2"})" +
                      "]}]}");
  // The rig is still hidden, so this second must not count toward the cut. The delay runs from the
  // first showing.
  seconds(1);
  object("Rig").set_active(true);
  seconds(1);
  EXPECT_NEAR(at("Rig").z, 2, 0.1f);
  // Hiding the object must not cancel the cut already scheduled. The first stays due 3 s after the
  // first showing, and the second comes one second after it.
  object("Rig").set_active(false);
  object("Rig").set_active(true);  // a second "usama", 3 s from now
  seconds(1.9);                    // 3 s after the first showing
  EXPECT_TRUE(shown("Cam1"));
  seconds(0.2);
  EXPECT_FALSE(shown("Cam1"));
  EXPECT_TRUE(shown("Cam2"));
  seconds(0.8);
  EXPECT_NEAR(at("Lion").x, 0.9f, 0.05f);  // from the cut on, a unit a second toward its mark
  // The first cut already hid this camera, so it is shown again to make the second cut visible.
  object("Cam1").set_active(true);
  seconds(0.2);  // the second "usama" cuts again
  EXPECT_FALSE(shown("Cam1"));
  EXPECT_TRUE(shown("Cam2"));
}

TEST_F(Sequences, Cutscene11And12SlideTheirObjectsByOneStepLength) {
  enter("Late12",
        "{\"objects\": [" + object_json("M0", {0, 0, 10}) + "," + object_json("M1", {10, 0, 0}) +
            "," + object_json("M2", {0, 0, -1}) + "," + object_json("L1", {}) + "," +
            object_json("L2", {}) + "," +
            object_json("Cam", {}, R"({"type": "cutscene11", "Tareget": "M1", "speed": 1})") + "," +
            object_json("Rig", {}, R"({"type": "cutscene12", "Tareget": "M0",
                          "Tareget1": "M1", "Tareget2": "M2", "lion1": "L1", "lion2": "L2",
                          "speed": 2})") +
            "]}");
  seconds(2);
  // Each slider keeps its own script's speed for 2 s: the camera covers 2 units at speed 1, and
  // the rig and the first lion cover 4 at speed 2.
  EXPECT_NEAR(at("Cam").x, 2, 0.05f);
  EXPECT_NEAR(at("Rig").z, 4, 0.05f);
  EXPECT_NEAR(at("L1").x, 4, 0.05f);
  // This mark is only 1 unit away and is reached after half a second, so the remaining time tests
  // that the lion does not overshoot.
  EXPECT_TRUE(coincide(at("L2"), at("M2")));  // the nearer mark reached and kept
}

TEST_F(Sequences, AnOpeningStartsAtNormalSpeedAndEndsByItsTimeoutOrItsSkip) {
  const std::string scene = R"({"objects": [{"prefab": "opening_ui",
      "overrides": {"": {"components": {"OpeningEnd": {"scene": "Menu", "seconds": 4}}}}}]})";
  enter("Opening", scene, 0);  // a result panel froze the game before the load
  // The timeout counts only while game time runs, so an opening left frozen would not end by
  // itself.
  EXPECT_FLOAT_EQ(world().time().time_scale, 1);
  seconds(3.9);
  EXPECT_EQ(world().active_scene(), "Opening");
  seconds(0.2);
  EXPECT_EQ(world().active_scene(), "Menu");

  // Starts again in a new runtime, this time at the default scale.
  enter("Opening", scene);
  // Clicked at once, long before the 4 s are up, so the change of scene can only come from the
  // button.
  click("OpeningUI/Skip");
  runtime_->run_frames(1);
  EXPECT_EQ(world().active_scene(), "Menu");
}

}  // namespace
}  // namespace veldt::testing
