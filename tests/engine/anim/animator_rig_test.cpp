/*
 * Checks how an AnimatorRig plays a controller: parameters pick the state, speed and the chosen
 * clock move its time, and a scale curve writes to the object. The rig tests put a rig on an
 * object in the fixture's world, change parameters or clocks, step frames, and read the state
 * back. The last test needs no world: it hands JSON text to the controller parser and compares the
 * error.
 */
#include "engine/anim/animator_rig.h"

#include <cmath>

#include "engine/res/log.h"
#include "tests/engine/anim/anim_fixture.h"

namespace veldt::testing {
namespace {

// Frames of 1/64 s keep the clocks exact in binary.
constexpr int kFramesPerSecond = 64;

class AnimatorRigTest : public AnimTest {
 protected:
  AnimatorRig* make_rig(const char* controller) {
    SceneObject* o = world.create_object("lion");
    // The object stays inactive until the controller name is set, since waking is what loads the
    // controller. Activate it earlier and the rig would wake with no name to load.
    o->set_active(false);
    auto* rig = o->add_component<AnimatorRig>();
    rig->controller = controller;
    o->set_active(true);  // wakes: the controller loads
    return rig;
  }
};

TEST_F(AnimatorRigTest, ParametersDriveTheStates) {
  AnimatorRig* rig = make_rig("Test/Beast");
  ASSERT_NE(rig->controller_data(), nullptr);
  EXPECT_EQ(rig->state(), "idle");
  EXPECT_TRUE(rig->get_bool("idle"));  // the controller's default

  struct Step {
    const char* what;
    std::function<void()> act;
    const char* state;
  };
  // The rows form one sequence, each starting from the state the row before left. "hit ends by
  // itself" does nothing on purpose: the second of settling after the trigger is what ends the
  // clip. In the last row "run" is switched on but must not lead out of "death".
  std::vector<Step> steps = {
      {"run on", [&] { rig->set_bool("run", true); }, "run"},
      {"run off", [&] { rig->set_bool("run", false); }, "idle"},
      {"hit fires once", [&] { rig->set_trigger("hit"); }, "hit"},
      {"hit ends by itself", [] {}, "idle"},
      {"death from anywhere", [&] { rig->set_bool("death", true); }, "death"},
      {"death holds", [&] { rig->set_bool("run", true); }, "death"},
  };
  for (const auto& s : steps) {
    s.act();
    // One frame is enough for a parameter to change the state, so the state is read before the
    // settling frames run.
    run(1);
    EXPECT_EQ(rig->state(), s.state) << s.what;
    run(kFramesPerSecond);  // settle: long enough for the hit clip to end
  }
  EXPECT_FALSE(rig->get_bool("hit"));  // the transition consumed the trigger
}

TEST_F(AnimatorRigTest, ParametersChangedThisFrameTakeEffectThisFrame) {
  AnimatorRig* rig = make_rig("Test/Beast");
  rig->set_bool("run", true);
  world.tick(1.0 / 64);
  EXPECT_EQ(rig->state(), "run");
  // The new state starts at 0, not 1/64: the frame that enters it does not count towards its time.
  EXPECT_EQ(rig->state_time(), 0);
  EXPECT_EQ(rig->state_enter_time(), world.time().game());
}

TEST_F(AnimatorRigTest, NormalizedTimeFollowsSpeedAndGameTime) {
  AnimatorRig* rig = make_rig("Test/Beast");  // idle: a 2 s loop
  // At speed 2, 32 frames are half a second of game time and 1 s of the state, half of the 2 s
  // loop. Another 64 frames bring it to 3 s, or 1.5 loops, of which phase() keeps only the
  // fraction.
  rig->speed = 2;
  run(kFramesPerSecond / 2);
  EXPECT_FLOAT_EQ(rig->state_time(), 1.0f);
  EXPECT_FLOAT_EQ(rig->normalized_time(), 0.5f);
  run(kFramesPerSecond);
  EXPECT_FLOAT_EQ(rig->normalized_time(), 1.5f);  // keeps counting loops
  EXPECT_FLOAT_EQ(rig->phase(), 0.5f);

  world.time().time_scale = 0;
  run(kFramesPerSecond);
  EXPECT_FLOAT_EQ(rig->normalized_time(), 1.5f);  // frozen with the game

  rig->unscaled_time = true;
  // 16 frames are 0.25 s, doubled by speed to 0.5 s, a quarter of the loop, so 1.5 becomes 1.75.
  // The second spent frozen is not made up when the rig changes clocks.
  run(kFramesPerSecond / 4);
  EXPECT_FLOAT_EQ(rig->normalized_time(), 1.75f);  // real time runs on
}

TEST_F(AnimatorRigTest, ScaleCurvePulsesTheObjectInRealTime) {
  AnimatorRig* rig = make_rig("Test/Pulse");
  // With time_scale at 0 the game clock stands still, so without this flag the pulse would never
  // leave its first value.
  rig->unscaled_time = true;
  world.time().time_scale = 0;  // a frozen result screen
  // Quarter of a second steps along the curve: x is 1.2 at 0.25 s, peaks here at 1.4 at 0.5 s, and
  // is back to 1.0 after one second. z stays at 1.
  run(kFramesPerSecond / 4);
  EXPECT_FLOAT_EQ(rig->object().local_scale().x, 1.2f);
  run(kFramesPerSecond / 4);
  EXPECT_FLOAT_EQ(rig->object().local_scale().x, 1.4f);
  EXPECT_FLOAT_EQ(rig->object().local_scale().z, 1.0f);
  run(kFramesPerSecond / 2);
  EXPECT_FLOAT_EQ(rig->object().local_scale().x, 1.0f);
}

TEST_F(AnimatorRigTest, MissingControllerKeepsTheCurrentOne) {
  AnimatorRig* rig = make_rig("Test/Beast");
  rig->set_bool("run", true);
  run(1);
  // A failed load returns false and changes neither the controller name nor the playing state, so
  // the rig carries on as before.
  EXPECT_FALSE(rig->set_controller("Test/NoSuchController"));
  EXPECT_EQ(rig->controller, "Test/Beast");
  EXPECT_EQ(rig->state(), "run");
}

TEST_F(AnimatorRigTest, UndeclaredParametersAreKeptAndReportedOnce) {
  AnimatorRig* rig = make_rig("Test/Beast");
  // Remembers the log's length, so that only lines written by this test are compared. Three writes
  // to "howl" must leave one line.
  size_t mark = platform_log().size();
  rig->set_bool("howl", true);
  rig->set_bool("howl", false);
  rig->set_bool("howl", true);
  EXPECT_TRUE(rig->get_bool("howl"));
  EXPECT_EQ(platform_log().since(mark),
            std::vector<std::string>{
                "AnimatorRig on lion: controller \"Test/Beast\" has no parameter \"howl\""});
}

TEST_F(AnimatorRigTest, ValuesSetBeforeWakingSurviveTheControllerDefaults) {
  SceneObject* o = world.create_object("lion");
  o->set_active(false);
  auto* rig = o->add_component<AnimatorRig>();
  rig->controller = "Test/Beast";
  // The controller's own default for "idle" is true, so reading false after waking proves that
  // loading did not overwrite the earlier value. At this point no controller is loaded yet.
  rig->set_bool("idle", false);
  rig->set_bool("run", true);
  o->set_active(true);
  EXPECT_FALSE(rig->get_bool("idle"));
  run(1);
  EXPECT_EQ(rig->state(), "run");
}

// A float written to an int parameter reads as the nearest whole number the int can hold.
TEST_F(AnimatorRigTest, AnIntParameterReadsWithinTheIntRange) {
  AnimatorRig* rig = make_rig("Test/Beast");
  struct Case {
    float written;
    int read;
  };
  // 7.9 loses its fraction and reads 7. Values beyond either end of int stop at that end, and NaN
  // reads 0. 2147483648.0f is the tightest case, one above the largest int; a plain C++ cast of it
  // would be undefined. The lowest int is written as a subtraction because 2147483648 itself does
  // not fit an int.
  const Case cases[] = {{7.9f, 7}, {1e30f, 2147483647}, {-1e30f, -2147483647 - 1},
                        {2147483648.0f, 2147483647}, {std::nanf(""), 0}};
  for (const Case& c : cases) {
    // Reset for each row, so that no row can pass on the value the one before it left.
    rig->set_integer("count", 0);
    rig->set_float("count", c.written);
    EXPECT_EQ(rig->get_integer("count"), c.read) << c.written;
  }
}

TEST(AnimControllerParse, ErrorsNameTheLocation) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Text that cannot be parsed is located by line and column, and a fault in the content by its
  // path within the document, with array items counted from 0. The numbers probe different limits:
  // 1e999 does not fit a double and fails in the parser, 1e39 fits a double but not a float, and
  // 3000000000 is whole but above the 32-bit limit of 2147483647.
  std::vector<Case> cases = {
      {R"({"states": []})", "c.json: /states: a controller needs at least one state"},
      {R"({"states": [{"name": "a", "length": 0}]})", "c.json: /states/0/length: must be above 0"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b", "exit_time": 1}]})",
       "c.json: /transitions/0/to: no state \"b\""},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "any", "to": "a",
           "when": [{"param": "run", "is": true}]}]})",
       "c.json: /transitions/0/when/0/param: no parameter \"run\""},
      {R"({"parameters": [{"name": "f", "type": "float"}], "states": [{"name": "a"}],
           "transitions": [{"from": "a", "to": "a", "when": [{"param": "f", "is": true}]}]})",
       "c.json: /transitions/0/when/0/is: \"is\" tests a bool or trigger parameter"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a"}]})",
       "c.json: /transitions/0: a transition needs conditions (\"when\") or an \"exit_time\""},
      {R"({"parameters": [{"name": "n", "type": "int", "default": 1e39}], "states": [{"name": "a"}]})",
       "c.json: /parameters/0/default: expected a whole number, found number"},
      {R"({"parameters": [{"name": "n", "type": "int", "default": 3000000000}], "states": [{"name": "a"}]})",
       "c.json: /parameters/0/default: number out of range for a 32-bit integer"},
      {R"({"parameters": [{"name": "f", "type": "float", "default": 1e39}], "states": [{"name": "a"}]})",
       "c.json: /parameters/0/default: number out of range"},
      {R"({"states": [{"name": "a", "speed": -1e300}]})", "c.json: /states/0/speed: number out of range"},
      {R"({"states": [{"name": "a"}, {"name": "a"}]})", "c.json: /states/1/name: state \"a\" twice"},
      {R"({"states": [{"name": "a", "length": 1e999}]})",
       "c.json: line 1, column 37: number out of range: 1e999"},
  };
  for (const auto& c : cases) {
    std::string error;
    // A refused controller gives a null result as well as the message, so callers have to test the
    // pointer before using it.
    EXPECT_EQ(parse_anim_controller(c.json, "c.json", error), nullptr) << c.json;
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  EXPECT_EQ(parse_anim_controller("{", "c.json", error), nullptr);
  EXPECT_EQ(error, "c.json: line 1, column 2: not valid JSON");
}

}  // namespace
}  // namespace veldt::testing
