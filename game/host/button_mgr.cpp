/*
 * Decides at start whether a store button is visible, then passes its clicks to the bridge. The
 * button's name is parsed to a kind, and the kind picks which of the host's answers (reward flag,
 * channel or age) must hold. The language button's handler works without the bridge: it flips the
 * stored language and tells the language manager.
 */
#include "game/host/button_mgr.h"

#include <optional>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "engine/res/log.h"
#include "engine/res/resources.h"
#include "engine/ui/ui_image.h"
#include "game/bridge/constant.h"
#include "game/i18n/localization_manager.h"
#include "game/state/keys.h"

namespace veldt::game {

namespace {

// The match is exact and case-sensitive, so "AGE" and "AgeBt" are different kinds and "age" is
// none.
std::optional<ButtonMgr::BTN> parse_kind(std::string_view name) {
  using BTN = ButtonMgr::BTN;
  static constexpr std::pair<const char*, BTN> kKinds[] = {
      {"REWARD", BTN::REWARD}, {"MOREGAME", BTN::MOREGAME}, {"YINSI", BTN::YINSI},
      {"KEFU", BTN::KEFU},     {"EXIT", BTN::EXIT},         {"AGE", BTN::AGE},
      {"LANG", BTN::LANG},     {"AgeBt", BTN::AgeBt}};
  for (const auto& [text, kind] : kKinds)
    if (name == text) return kind;
  return std::nullopt;
}

// The age badge "My/Textrues/<age>"; a sprite that does not load clears the override.
void show_age_badge(UiImage* image, int age) {
  if (!image) return;
  std::string sprite = "My/Textrues/" + std::to_string(age);
  if (resources().find(sprite, {".png"})) {
    // The sprite is named without its extension; ".png" serves only to check that the file exists.
    image->set_override_sprite(sprite);
  } else {
    image->clear_override_sprite();
  }
}

}  // namespace

void ButtonMgr::describe(Describe<ButtonMgr>& d) {
  d.field("name", &ButtonMgr::name)
      .method("clickReward", &ButtonMgr::clickReward)
      .method("more", &ButtonMgr::more)
      .method("clickYS", &ButtonMgr::clickYS)
      .method("ClickAge", &ButtonMgr::ClickAge)
      .method("exit", &ButtonMgr::exit)
      .method("changeLang", &ButtonMgr::changeLang);
}

void ButtonMgr::start() {
  // Hidden first, so an unknown kind, an absent bridge or a channel that does not match all leave
  // the button hidden without further code.
  object().set_active(false);
  auto kind = parse_kind(name);
  if (!kind) {
    log_line(object().path() + ": ButtonMgr: unknown kind \"" + name + "\"");
    return;
  }
  if (Constant::instance) show_for_channel(*kind);
}

// Every comparison asks the bridge again, as the host may answer differently.
void ButtonMgr::show_for_channel(BTN kind) {
  Constant& bridge = *Constant::instance;
  switch (kind) {
    case BTN::REWARD:
      if (bridge.getReward()) object().set_active(true);
      break;
    case BTN::MOREGAME:
      if (bridge.getChannel() == "oppo") object().set_active(true);
      break;
    case BTN::LANG:
      if (bridge.getChannel() == "hw") object().set_active(true);
      break;
    case BTN::YINSI:
      // Works by exclusion: a channel name not listed here, even an empty one, shows the button.
      if (bridge.getChannel() != "none" && bridge.getChannel() != "overseas")
        object().set_active(true);
      break;
    case BTN::KEFU:
      if (bridge.getChannel() == "oppo" || bridge.getChannel() == "vivo" ||
          bridge.getChannel() == "hwedu")
        object().set_active(true);
      break;
    case BTN::EXIT:
      object().set_active(true);
      break;
    case BTN::AGE: {
      if (bridge.getChannel() == "overseas") break;
      object().set_active(true);
      SceneObject* img = object().find_child("img");
      SceneObject* text = object().find_child("Text");
      // From 18 up the "img" child is hidden and the text is left alone; at 17 or below the text
      // gives way to the badge. Age 16 loads "My/Textrues/16".
      if (bridge.getAge() > 17) {
        if (img) img->set_active(false);
      } else {
        if (text) text->set_active(false);
        if (img) show_age_badge(img->get_component<UiImage>(), bridge.getAge());
      }
      break;
    }
    case BTN::AgeBt:
      // Only an age of exactly 18 is left out here, while AGE above splits at 17. The badge goes
      // on this object's own image, not on a child.
      if ((bridge.getChannel() == "hwiaa" || bridge.getChannel() == "hw") &&
          bridge.getAge() != 18) {
        object().set_active(true);
        show_age_badge(object().get_component<UiImage>(), bridge.getAge());
      }
      break;
  }
}

void ButtonMgr::clickReward() {
  // The callback only writes a log line; no reward is granted here.
  if (Constant::instance) Constant::instance->openVideo(*this, [] { log_line("激励回调成功"); });
}

void ButtonMgr::more() {
  if (Constant::instance) Constant::instance->moreGame();
}

void ButtonMgr::clickYS() {
  if (Constant::instance) Constant::instance->clickYS();
}

void ButtonMgr::ClickAge() {
  if (Constant::instance) Constant::instance->clickAge();
}

void ButtonMgr::exit() {
  if (Constant::instance) Constant::instance->exit();
}

void ButtonMgr::changeLang() {
  PrefsStore& prefs = world().prefs();
  // Any stored value other than "zh" turns into "zh", so the toggle always lands on one of the two
  // languages.
  std::string lang = prefs.get_string(keys::kLang) == "zh" ? "en" : "zh";
  prefs.set_string(keys::kLang, lang);
  // setLang changes the language in memory, which the text lookups read; writing the preference
  // alone would not change them during this run.
  LocalizationManager::GetInstance()->setLang(lang);
}

}  // namespace veldt::game
