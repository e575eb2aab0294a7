/*
 * Checks how labels, images and the language button follow the table "My/lang" and the stored
 * language. A test writes its table, boots, sets "lang", creates components and steps a frame, in
 * which they fetch their text or sprite. The first request for the manager, direct or through a
 * component, reads both table and language, so table, store and resource roots must be ready
 * before it. After that setLang changes the language, and components pick it up on the next frame.
 * The tests with a parameter cover a first launch with no stored language.
 */
#include "game/i18n/localization_manager.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "engine/res/resources.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/host/button_mgr.h"
#include "game/i18n/localization_image.h"
#include "game/i18n/localization_text.h"
#include "game/i18n/setlang.h"
#include "tests/support/temp_folder.h"
#include "tests/game/bridge/bridge_fixture.h"

namespace veldt::testing {
namespace {

using game::LocalizationManager;

// The manager lives for the whole process, so each test makes it at most once: first with
// the table `table` (written as given, line ends included) unless it is left empty.
class LocalizationTest : public ::testing::Test, public BridgeFixture {
 protected:
  void boot_with_table(const std::string& table, const BridgeOptions& o = {}) {
    std::filesystem::create_directories(content.path() / "res/My");
    // Binary mode keeps carriage returns and invalid bytes exactly as the test wrote them. The
    // folder has to exist first, as a stream does not create it.
    std::ofstream(content.path() / "res/My/lang.txt", std::ios::binary) << table;
    BridgeOptions with_table = o;
    // Replaces any extra content given in `o`, so the test's folder is the only addition.
    with_table.extra_content = {content.path()};
    boot(with_table);
  }
  // `own_text` is what the label keeps when the table has no entry for its key. Nothing is looked
  // up until a frame runs.
  UiText* label(const std::string& key, const std::string& own_text) {
    SceneObject* o = world().create_object("Label " + key);
    auto* text = o->add_component<UiText>();
    text->text = own_text;
    o->add_component<game::LocalizationText>()->key = key;
    return text;
  }
  PrefsStore& prefs() { return runtime->prefs(); }

  test_support::TempFolder content;
};

TEST_F(LocalizationTest, LabelsShowTheTableTextInTheCurrentLanguage) {
  // A line is key=Chinese=English and ends at the line feed alone, so the first line's English
  // field is "Hello@@world" plus the carriage return. The last line needs no line end.
  boot_with_table("greeting=你好@@世界=Hello@@world\r\nplain=中文=English\r\nlast=最后=Last@@@");
  prefs().set_string("lang", "zh");
  UiText* greeting = label("greeting", "scene text");
  UiText* plain = label("plain", "scene text");
  UiText* missing = label("no such key", "scene text");
  frames(1);
  EXPECT_EQ(greeting->text, "你好\n世界");  // "@@" breaks the line
  EXPECT_EQ(plain->text, "中文");
  EXPECT_EQ(missing->text, "scene text");

  // The store changes at once, the labels only with the next frame.
  LocalizationManager::GetInstance()->setLang("en");
  EXPECT_EQ(prefs().get_string("lang"), "en");
  frames(1);
  // A carriage return before the line feed stays with the English text.
  EXPECT_EQ(greeting->text, "Hello\nworld\r");
  EXPECT_EQ(plain->text, "English\r");
  EXPECT_EQ(missing->text, "scene text");
  // GetValue returns the raw field; it is the label that turns "@@" into a line break.
  EXPECT_EQ(LocalizationManager::GetInstance()->GetValue("last"), "Last@@@");  // as stored

  // Any other writer of the label is overruled on the next frame.
  plain->text = "changed";
  frames(1);
  EXPECT_EQ(plain->text, "English\r");
}

TEST_F(LocalizationTest, MalformedLinesAreSkippedAndLogged) {
  boot_with_table(
      "a=甲=A\n\nshort=两段\nempty=\na=乙=B\nd=丁=D=ignored\nbad=\xE4\xB8=B\nlong=\xC0\xAF=L\n");
  mark();
  // This first request is what reads the table, so mark() has to come before it to catch the
  // messages.
  LocalizationManager* m = LocalizationManager::GetInstance();
  EXPECT_EQ(logged(), (std::vector<std::string>{
                          "My/lang: line 2: fewer than three fields, skipped",
                          "My/lang: line 3: fewer than three fields, skipped",
                          "My/lang: line 4: fewer than three fields, skipped",
                          "My/lang: line 5: repeated key \"a\", skipped",
                          "My/lang: line 7: not valid UTF-8, skipped",
                          "My/lang: line 8: not valid UTF-8, skipped",
                          "My/lang: line 9: fewer than three fields, skipped",
                          "getChannel：xiaomi",  // no language stored yet: the channel decides
                      }));
  EXPECT_EQ(m->dic1, (std::unordered_map<std::string, std::string>{{"a", "甲"}, {"d", "丁"}}));
  EXPECT_EQ(m->dic2, (std::unordered_map<std::string, std::string>{{"a", "A"}, {"d", "D"}}));
}

TEST_F(LocalizationTest, AMissingTableLeavesEveryLabelItsOwnText) {
  boot();
  test_support::TempFolder empty;
  // Done after the boot, which needs its content, but before anything asks for the manager. With
  // only an empty root left, the shipped table cannot be found either.
  resources().clear_roots();
  resources().add_root(empty.path());
  mark();
  UiText* title = label("health_title", "scene text");
  frames(2);
  EXPECT_EQ(title->text, "scene text");
  EXPECT_TRUE(LocalizationManager::GetInstance()->dic1.empty());
  EXPECT_TRUE(LocalizationManager::GetInstance()->dic2.empty());
  EXPECT_TRUE(logged("My/lang: not found, every label keeps its own text"));
}

TEST_F(LocalizationTest, ATableLargerThanAMebibyteIsNotRead) {
  // The English field alone fills the limit, so the key, the Chinese text and the separators push
  // the file just past it. The line is otherwise well formed, which leaves size as the only reason
  // to refuse it.
  boot_with_table("title=标题=" + std::string(LocalizationManager::kMaxTableBytes, 'a'));
  mark();
  UiText* title = label("title", "scene text");
  frames(2);
  EXPECT_EQ(title->text, "scene text");
  EXPECT_TRUE(logged("My/lang: larger than 1 MiB, every label keeps its own text"));
}

TEST_F(LocalizationTest, AnUnknownCodeReadsEnglishAndLeavesImagesAlone) {
  boot_with_table("title=标题=Title");
  prefs().set_string("lang", "fr");
  UiText* title = label("title", "");
  SceneObject* o = world().create_object("Logo");
  auto* image = o->add_component<UiImage>();
  image->sprite = "logo_scene";
  auto* localized = o->add_component<game::LocalizationImage>();
  localized->zh = "logo_zh";
  localized->en = "logo_en";
  frames(1);
  EXPECT_EQ(LocalizationManager::GetInstance()->language, "fr");
  EXPECT_EQ(title->text, "Title");
  EXPECT_EQ(image->sprite, "logo_scene");
  // The image component takes over the current code even when it has no sprite for it.
  EXPECT_EQ(localized->key, "fr");

  LocalizationManager::GetInstance()->setLang("zh");
  frames(1);
  EXPECT_EQ(image->sprite, "logo_zh");
  LocalizationManager::GetInstance()->setLang("en");
  frames(1);
  EXPECT_EQ(image->sprite, "logo_en");
  EXPECT_EQ(localized->key, "en");
}

TEST_F(LocalizationTest, TheLanguageButtonTogglesBetweenChineseAndEnglish) {
  boot_with_table("title=标题=Title");
  auto* button = world().create_object("Lang")->add_component<game::ButtonMgr>();
  button->name = "LANG";
  frames(1);
  struct Case {
    const char* stored;
    const char* first;
    const char* second;
  };
  // Only a stored "zh" switches to English; any other value, unknown or empty, goes to Chinese
  // first.
  for (const Case& c : {Case{"zh", "en", "zh"}, Case{"en", "zh", "en"}, Case{"fr", "zh", "en"},
                        Case{"", "zh", "en"}}) {
    // Written past the manager, whose language is still that of the previous case. The second case
    // starts with "zh" in the manager and "en" in the store, and its result shows that the button
    // goes by the store.
    prefs().set_string("lang", c.stored);
    button->changeLang();
    EXPECT_EQ(prefs().get_string("lang"), c.first) << c.stored;
    EXPECT_EQ(LocalizationManager::GetInstance()->language, c.first);
    button->changeLang();
    EXPECT_EQ(prefs().get_string("lang"), c.second) << c.stored;
    EXPECT_EQ(LocalizationManager::GetInstance()->language, c.second);
  }
}

TEST_F(LocalizationTest, SetlangStoresChineseForTheNextLaunchOnly) {
  boot_with_table("title=标题=Title");
  prefs().set_string("lang", "en");
  UiText* title = label("title", "");
  frames(1);
  // Added after the manager has read "en", so only the stored value changes while the running game
  // stays in English.
  world().create_object("SetLang")->add_component<game::setlang>();
  frames(2);
  EXPECT_EQ(prefs().get_string("lang"), "zh");
  EXPECT_EQ(LocalizationManager::GetInstance()->language, "en");
  EXPECT_EQ(title->text, "Title");
}

// First use with no stored language: the channel decides. One process per case, as the
// manager is made once per process.
struct FirstLaunch {
  const char* what;
  std::string host;
  std::string channel;
  bool with_bridge;
  const char* language;
};

// GoogleTest calls this to print a parameter; without it the report would show the struct as raw
// bytes.
void PrintTo(const FirstLaunch& c, std::ostream* os) {
  *os << c.what;
}

class FirstLaunchTest : public ::testing::TestWithParam<FirstLaunch>, public BridgeFixture {};

TEST_P(FirstLaunchTest, WritesTheLanguageFromTheChannel) {
  const FirstLaunch& c = GetParam();
  boot({.host = c.host, .channel = c.channel});
  if (!c.with_bridge) {
    // Removes the bridge before the manager is first requested, so the language has to be decided
    // without a channel.
    world().destroy(&bridge->object());
    frames(1);
  }
  ASSERT_FALSE(runtime->prefs().has_key("lang"));
  // This first request both picks the language and stores it, so the check that no key exists has
  // to come before it.
  EXPECT_EQ(LocalizationManager::GetInstance()->language, c.language);
  EXPECT_EQ(runtime->prefs().get_string("lang"), c.language);
  // Later requests leave the store alone.
  runtime->prefs().set_string("lang", "xx");
  LocalizationManager::GetInstance();
  EXPECT_EQ(runtime->prefs().get_string("lang"), "xx");
}

// Only "overseas" with the bridge present gives English. The no_bridge row has the same channel,
// so its "zh" comes from the missing bridge alone. The `what` texts become test names, which may
// hold only letters, digits and underscores and must differ from each other.
INSTANTIATE_TEST_SUITE_P(
    Channels, FirstLaunchTest,
    ::testing::Values(FirstLaunch{"overseas", "sim", "overseas", true, "en"},
                      FirstLaunch{"hw", "sim", "hw", true, "zh"},
                      FirstLaunch{"none", "sim", "none", true, "zh"},
                      FirstLaunch{"off_the_host", "none", "", true, "zh"},  // cached "xiaomi"
                      FirstLaunch{"no_bridge", "sim", "overseas", false, "zh"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace veldt::testing
