#include "engine/ui/ui_events.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/register.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace veldt::testing {
namespace {

std::vector<std::string> heard;

// A handler for scene bindings: described methods with and without an argument.
class Handler : public Component {
  VELDT_COMPONENT(Handler)
 public:
  static void describe(Describe<Handler>& d) {
    d.method("next", &Handler::next).method("add", &Handler::add);
  }
  void next() { heard.push_back("next"); }
  void add(int n) { heard.push_back("add " + std::to_string(n)); }
};

// A script that notes its updates once something was heard.
class Listener : public Component {
  VELDT_COMPONENT(Listener)
 public:
  static void describe(Describe<Listener>&) {}
  void update() override {
    if (!heard.empty()) heard.push_back("update");
  }
};

// A canvas at the reference resolution (1 unit per pixel, the default 1280 x 720 screen).
class UiEventsTest : public ::testing::Test {
 protected:
  UiEventsTest() {
    static bool once = [] {
      register_ui_types(Registry::global());
      Registry::global().add<Handler>();
      Registry::global().add<Listener>();
      return true;
    }();
    (void)once;
    heard.clear();
    world.set_pointer_phase(&UiEvents::process);  // as the app wires it
    canvas = world.create_object("Canvas")->add_component<Canvas>();
  }

  // A button centred at `centre` (canvas units up from the bottom left: the screen point
  // (x, 720 - y)) that records its clicks as `name`.
  UiButton* button(const char* name, Vec2 centre, Vec2 size = {100, 100},
                   SceneObject* parent = nullptr) {
    SceneObject* o = world.create_object(name, parent ? parent : &canvas->object());
    auto* r = o->add_component<UiRect>();
    r->anchor_min = r->anchor_max = {0, 0};
    r->anchored_position = centre;
    r->size_delta = size;
    o->add_component<UiImage>();
    auto* b = o->add_component<UiButton>();
    b->onClick.add_listener([name] { heard.push_back(name); });
    return b;
  }

  void frame() { world.tick(1.0 / 60); }
  void touch(Vec2 at, TouchPhase phase, int finger = 0) {
    world.input().touch(finger, at, phase);
    frame();
  }
  void tap(Vec2 at) {
    touch(at, TouchPhase::Began);
    touch(at, TouchPhase::Ended);
  }

  World world;
  Canvas* canvas;
};

TEST_F(UiEventsTest, PressAndReleaseOverTheButtonClicksOnce) {
  UiButton* fire = button("fire", {200, 100});
  touch({210, 630}, TouchPhase::Began);
  EXPECT_TRUE(fire->pressed());
  EXPECT_TRUE(heard.empty());
  touch({220, 625}, TouchPhase::Moved);
  touch({220, 625}, TouchPhase::Ended);
  EXPECT_FALSE(fire->pressed());
  EXPECT_EQ(heard, std::vector<std::string>{"fire"});
  frame();
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(UiEventsTest, ReleaseElsewhereOrCancelledDoesNotClick) {
  UiButton* fire = button("fire", {200, 100});
  button("other", {600, 100});
  touch({200, 620}, TouchPhase::Began);
  touch({600, 620}, TouchPhase::Ended);  // let go over another button
  EXPECT_FALSE(fire->pressed());
  touch({200, 620}, TouchPhase::Began);
  touch({200, 620}, TouchPhase::Canceled);
  touch({600, 620}, TouchPhase::Ended);  // a release never pressed
  EXPECT_TRUE(heard.empty());
}

TEST_F(UiEventsTest, TheTopMostTargetTakesThePress) {
  button("under", {200, 100});
  button("over", {250, 100});  // a later sibling draws on top
  SceneObject* popup = world.create_object("Popup");
  popup->add_component<Canvas>()->sort_order = 1;
  button("popup", {600, 100}, {100, 100}, popup);
  button("hidden", {600, 100});  // created later, but on the lower canvas
  // A panel image without a button covers the right edge and swallows touches there.
  SceneObject* shade = world.create_object("Shade", popup);
  auto* r = shade->add_component<UiRect>();
  r->anchor_min = {0.75f, 0};
  r->anchor_max = {1, 1};
  r->size_delta = {0, 0};
  shade->add_component<UiImage>();
  button("behind", {1200, 100});

  tap({230, 620});   // both buttons: the later one
  tap({170, 620});   // only the first
  tap({600, 620});   // both canvases: the higher sort order
  tap({1200, 620});  // under the shade
  EXPECT_EQ(heard, (std::vector<std::string>{"over", "under", "popup"}));

  shade->get_component<UiImage>()->raycast_target = false;
  tap({1200, 620});
  EXPECT_EQ(heard.back(), "behind");
}

// The game's touch areas skip fingers marked so: a button always wins over an area under it.
TEST_F(UiEventsTest, AFingerThatLandsOnTheUiIsTheUisUntilItLifts) {
  button("pause", {200, 100});
  auto on_ui = [&](int finger) {
    for (const Touch& t : world.input().touches())
      if (t.finger_id == finger) return t.on_ui;
    return false;
  };
  touch({200, 620}, TouchPhase::Began, 1);
  touch({700, 320}, TouchPhase::Began, 2);  // beside every target
  EXPECT_TRUE(on_ui(1));
  EXPECT_FALSE(on_ui(2));
  touch({700, 320}, TouchPhase::Moved, 1);  // slid off the button: still the UI's
  EXPECT_TRUE(on_ui(1));
  touch({700, 320}, TouchPhase::Ended, 1);
  touch({700, 320}, TouchPhase::Began, 1);  // the same finger, down again beside it
  EXPECT_FALSE(on_ui(1));
}

// Esc pauses and resumes: the pause button and the panel's resume button share the key, and
// each press reaches only the top-most one that a tap would reach.
TEST_F(UiEventsTest, AKeyClicksTheTopMostButtonThatCarriesIt) {
  UiButton* pause = button("pause", {1200, 650});
  pause->shortcut = "escape";
  SceneObject* panel = world.create_object("Panel");
  panel->add_component<Canvas>()->sort_order = 1;
  UiButton* resume = button("resume", {640, 360}, {100, 100}, panel);
  resume->shortcut = "escape";
  panel->set_active(false);
  pause->onClick.add_listener([&] { panel->set_active(true); });
  resume->onClick.add_listener([&] { panel->set_active(false); });
  auto press = [&] {
    world.input().press_key("escape");
    frame();
    frame();
  };

  press();  // the panel opens in the click, but this press is spent
  press();
  press();
  EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume", "pause"}));

  // A shade over the pause button keeps the key away, as it keeps taps away.
  panel->set_active(false);
  SceneObject* cover = world.create_object("Cover");
  cover->add_component<Canvas>()->sort_order = 2;
  SceneObject* shade = world.create_object("Shade", cover);
  auto* r = shade->add_component<UiRect>();
  r->anchor_min = {0, 0};
  r->anchor_max = {1, 1};
  r->size_delta = {0, 0};
  shade->add_component<UiImage>();
  heard.clear();
  press();
  EXPECT_TRUE(heard.empty());
}

TEST_F(UiEventsTest, OffOrInactiveButtonsDoNotClick) {
  struct Case {
    const char* what;
    std::function<void(UiButton*)> before_press, before_release;
  };
  auto nothing = [](UiButton*) {};
  std::vector<Case> cases = {
      {"not interactable", [](UiButton* b) { b->interactable = false; }, nothing},
      {"component off", [](UiButton* b) { b->set_enabled(false); }, nothing},
      {"object hidden", [](UiButton* b) { b->object().set_active(false); }, nothing},
      {"parent hidden", [](UiButton* b) { b->object().parent()->set_active(false); }, nothing},
      {"hidden while held", nothing, [](UiButton* b) { b->object().set_active(false); }},
      {"made inert while held", nothing, [](UiButton* b) { b->interactable = false; }},
  };
  for (const auto& c : cases) {
    SceneObject* panel = world.create_object("panel", &canvas->object());
    UiButton* b = button(c.what, {200, 100}, {100, 100}, panel);
    c.before_press(b);
    touch({200, 620}, TouchPhase::Began);
    c.before_release(b);
    touch({200, 620}, TouchPhase::Ended);
    EXPECT_FALSE(b->pressed()) << c.what;
    world.destroy(panel);
    frame();
  }
  EXPECT_TRUE(heard.empty()) << heard.front();
}

TEST_F(UiEventsTest, SceneBindingsRunBeforeCodeListeners) {
  UiButton* next = button("code", {200, 100});
  auto* handler = world.create_object("Director")->add_component<Handler>();
  next->onClick.add_binding({handler, "next", {}});
  next->onClick.add_binding({handler, "add", 3});
  tap({200, 620});
  EXPECT_EQ(heard, (std::vector<std::string>{"next", "add 3", "code"}));
  EXPECT_TRUE(next->click());  // the sim's and tests' click runs the same listeners
  EXPECT_EQ(heard.size(), 6u);
}

TEST_F(UiEventsTest, ClicksLandBeforeTheScriptsUpdate) {
  world.create_object("Director")->add_component<Listener>();  // created before the button
  button("pause", {200, 100});
  touch({200, 620}, TouchPhase::Began);
  touch({200, 620}, TouchPhase::Ended);
  EXPECT_EQ(heard, (std::vector<std::string>{"pause", "update"}));
}

TEST_F(UiEventsTest, MouseClicksLikeATouch) {
  UiButton* fire = button("fire", {200, 100});
  world.input().mouse_move({200, 620});
  world.input().mouse_button(0, true);
  frame();
  EXPECT_TRUE(fire->pressed());
  world.input().mouse_button(0, false);
  frame();
  EXPECT_EQ(heard, std::vector<std::string>{"fire"});
  EXPECT_EQ(UiEvents::button_at(world, {200, 620}), fire);
  EXPECT_EQ(UiEvents::button_at(world, {400, 620}), nullptr);
}

}  // namespace
}  // namespace veldt::testing
