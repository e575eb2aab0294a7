/*
 * Checks which buttons stay visible for a given channel, age and reward setting, and that the
 * button handlers reach the simulated host. The table tests boot a bridge, build one button per
 * kind, let a frame run and compare a single string naming what is still active. The other tests
 * drive one button and look at the host's calls, its notice or the log. A button settles its
 * visibility in the frame after it is set up, so visibility is read after frames(1).
 */
#include "game/host/button_mgr.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tests/game/bridge/bridge_fixture.h"

namespace veldt::testing {
namespace {

class ButtonMgrTest : public ::testing::Test, public BridgeFixture {
 protected:
  // One button of every kind, started; returns what shows, as "KIND" or, for the age button,
  // "AGE(text)" or "AGE(img SPRITE)", and for the image badge "AgeBt(SPRITE)".
  std::string shown_buttons() {
    std::vector<SceneObject*> buttons;
    for (const char* kind :
         {"REWARD", "MOREGAME", "YINSI", "KEFU", "EXIT", "AGE", "LANG", "AgeBt"}) {
      SceneObject* o = world().create_object(kind);
      // The two children must exist before the frame in which the button picks between them. The
      // preset "badge" sprite makes an image the button never touched show up in the result.
      if (std::string(kind) == "AGE") {
        world().create_object("img", o)->add_component<UiImage>()->sprite = "badge";
        world().create_object("Text", o)->add_component<UiText>();
      }
      if (std::string(kind) == "AgeBt") o->add_component<UiImage>();
      // The component's own name selects the rule, not the object's, and it has to be set before
      // the frame runs.
      o->add_component<game::ButtonMgr>()->name = kind;
      buttons.push_back(o);
    }
    frames(1);
    std::string out;
    for (SceneObject* o : buttons) {
      // Hidden buttons add nothing, so expected strings list the kinds in the creation order
      // above.
      if (!o->active_self()) continue;
      std::string shown = o->name;
      if (o->name == "AGE") {
        SceneObject* img = o->find_child("img");
        shown += img->active_self() ? "(img " + img->get_component<UiImage>()->shown_sprite() + ")"
                                    : "(text)";
        // Both children active, or neither, fails here even when the string happens to match.
        EXPECT_NE(img->active_self(), o->find_child("Text")->active_self());
      }
      if (o->name == "AgeBt") shown += "(" + o->get_component<UiImage>()->shown_sprite() + ")";
      out += (out.empty() ? "" : " ") + shown;
    }
    return out;
  }
};

TEST_F(ButtonMgrTest, TheChannelAndAgeDecideWhichButtonsShow) {
  struct Case {
    BridgeOptions options;
    std::string shown;
  };
  // Compare the two "hw" rows without test mode: age 12 gives the badge image and AgeBt, while age
  // 18 switches AGE to its text and hides AgeBt.
  const std::vector<Case> cases = {
      // Test mode answers channel "none", age 18 and no rewards.
      {{.channel = "hw", .age = 12, .test_mode = true}, "EXIT AGE(text)"},
      {{.channel = "none", .age = 12}, "REWARD EXIT AGE(img My/Textrues/12)"},
      {{.channel = "overseas", .age = 12}, "REWARD EXIT"},
      {{.channel = "overseas", .age = 12, .rewards = false}, "EXIT"},
      {{.channel = "hw", .age = 12},
       "REWARD YINSI EXIT AGE(img My/Textrues/12) LANG AgeBt(My/Textrues/12)"},
      {{.channel = "hw", .age = 18}, "REWARD YINSI EXIT AGE(text) LANG"},
      {{.channel = "hwiaa", .age = 16},
       "REWARD YINSI EXIT AGE(img My/Textrues/16) AgeBt(My/Textrues/16)"},
      {{.channel = "oppo", .age = 18}, "REWARD MOREGAME YINSI KEFU EXIT AGE(text)"},
      {{.channel = "vivo", .age = 8}, "REWARD YINSI KEFU EXIT AGE(img My/Textrues/8)"},
      {{.channel = "hwedu", .age = 18, .rewards = false}, "YINSI KEFU EXIT AGE(text)"},
  };
  for (const Case& c : cases) {
    boot(c.options);
    EXPECT_EQ(shown_buttons(), c.shown) << c.options.channel << " age " << c.options.age;
  }
}

TEST_F(ButtonMgrTest, EveryAgeTheHostMayReportHasItsBadge) {
  for (int age = 0; age <= SimulatedHostSettings::kMaxAge; ++age) {
    boot({.channel = "hw", .age = age});
    std::string badge = "My/Textrues/" + std::to_string(age);
    std::string shown = age == 18
                            ? "REWARD YINSI EXIT AGE(text) LANG"
                            : "REWARD YINSI EXIT AGE(img " + badge + ") LANG AgeBt(" + badge + ")";
    EXPECT_EQ(shown_buttons(), shown) << age;
  }
}

TEST_F(ButtonMgrTest, AnAgeWithoutABadgeKeepsTheImagesOwnSprite) {
  boot({.host = "none"});
  bridge->sChannel = "hw";  // the bridge's cache, answered off the host
  bridge->nAge = 40;
  // AgeBt stays visible with empty brackets because shown_buttons() gave its image no sprite and
  // age 40 supplies none.
  EXPECT_EQ(shown_buttons(), "REWARD YINSI EXIT AGE(text) LANG AgeBt()");
}

TEST_F(ButtonMgrTest, EveryComparisonAsksForTheChannelAgain) {
  boot({.channel = "hwedu"});
  SceneObject* o = world().create_object("Kefu");
  o->add_component<game::ButtonMgr>()->name = "KEFU";
  // Counted after the component is added, so the difference covers the frame in which the button
  // decides.
  size_t before = host()->calls().size();
  frames(1);
  EXPECT_EQ(host()->calls().size() - before, 3u);  // "oppo", "vivo", then "hwedu"
  EXPECT_TRUE(o->active_self());
}

TEST_F(ButtonMgrTest, WithoutABridgeTheButtonStaysHidden) {
  boot();
  // The bridge has to be gone before the button's first frame. EXIT shows in each row of the
  // channel table, so its absence here comes from the missing bridge.
  world().destroy(&bridge->object());
  frames(1);
  SceneObject* o = world().create_object("Exit");
  o->add_component<game::ButtonMgr>()->name = "EXIT";
  frames(1);
  EXPECT_FALSE(o->active_self());
}

TEST_F(ButtonMgrTest, HandlersForwardToTheHost) {
  boot({.channel = "oppo"});
  auto* b = world().create_object("Buttons")->add_component<game::ButtonMgr>();
  b->name = "EXIT";
  frames(1);
  b->more();
  EXPECT_EQ(host()->notice(), SimulatedHost::Notice::MoreGames);
  b->clickYS();
  EXPECT_EQ(host()->notice(), SimulatedHost::Notice::Privacy);
  b->ClickAge();
  EXPECT_EQ(host()->notice(), SimulatedHost::Notice::AgeRating);

  // The reward callback is logged after the host pays and a frame passes; opening the video alone
  // grants nothing.
  mark();
  b->clickReward();
  ASSERT_TRUE(host()->video_pending());
  host()->pay();
  frames(1);
  EXPECT_TRUE(logged("激励回调成功"));

  b->exit();
  EXPECT_TRUE(world().quit_requested());
}

}  // namespace
}  // namespace veldt::testing
