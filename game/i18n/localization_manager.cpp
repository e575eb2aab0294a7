/*
 * Loads the label table into memory once and answers lookups in the current language. The first
 * GetInstance call reads the table, then takes the language from the preferences, storing a
 * default by channel if there is none. Each text is kept twice, raw for GetValue and with line
 * breaks converted for shown_text.
 */
#include "game/i18n/localization_manager.h"

#include <filesystem>
#include <vector>

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "engine/res/log.h"
#include "engine/res/resources.h"
#include "engine/res/utf8.h"
#include "game/bridge/constant.h"
#include "game/state/keys.h"

namespace veldt::game {

namespace {

constexpr const char* kTable = "My/lang";

std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  size_t begin = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    // The end of the text counts as a separator, so the last part is kept even when empty: "a=b="
    // gives three parts and an empty text gives one.
    if (i == text.size() || text[i] == at) {
      parts.push_back(text.substr(begin, i - begin));
      begin = i + 1;
    }
  }
  return parts;
}

// "@@" stands for a line break when a label shows a text.
std::string with_line_breaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // At the last character only one is left to compare, so a lone "@" is kept; "@@@" becomes a
    // line break and one "@".
    if (text.compare(i, 2, "@@") == 0) {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Null when no world is current or it has no preferences; the language then lives in memory only.
PrefsStore* store() {
  World* w = World::current();
  return w && w->has_prefs() ? &w->prefs() : nullptr;
}

}  // namespace

LocalizationManager* LocalizationManager::GetInstance() {
  return &RunState::current().part<LocalizationManager>([] {
    auto* made = new LocalizationManager();
    if (PrefsStore* prefs = store()) {
      if (!prefs->has_key(keys::kLang)) {
        Constant* bridge = Constant::instance;
        std::string channel = bridge ? bridge->getChannel() : std::string();
        // The default is stored at once, so a later run keeps it even if the channel changes.
        prefs->set_string(keys::kLang, channel == "overseas" ? english : chinese);
      }
      // Called on the new object, as GetInstance here would re-enter the creation still under way.
      made->setLang(prefs->get_string(keys::kLang));
    }
    return made;
  });
}

LocalizationManager::LocalizationManager() {
  auto file = resources().find(kTable, {".txt", ""});
  std::error_code error;
  // A failed size query returns a huge number, so the error check keeps it from being logged as
  // too large; the read is then tried anyway.
  if (file && std::filesystem::file_size(*file, error) > kMaxTableBytes && !error) {
    log_line(std::string(kTable) + ": larger than 1 MiB, every label keeps its own text");
  } else if (auto text = file ? read_file(*file) : std::nullopt) {
    load_table(*text);
  } else {
    log_line(std::string(kTable) + ": not found, every label keeps its own text");
  }
}

// Lines end at a line feed only: a carriage return stays at the end of the English text.
void LocalizationManager::load_table(std::string_view text) {
  auto lines = split(text, '\n');
  for (size_t n = 0; n < lines.size(); ++n) {
    auto fields = split(lines[n], '=');
    std::string where = std::string(kTable) + ": line " + std::to_string(n + 1) + ": ";
    if (!valid_utf8(lines[n])) {
      log_line(where + "not valid UTF-8, skipped");
      continue;
    }
    // Fields past the third are ignored, so a text cannot contain "=": "k=甲=a=b" stores "a" as the
    // English.
    if (fields.size() < 3) {
      log_line(where + "fewer than three fields, skipped");
      continue;
    }
    std::string key(fields[0]);
    // The first line with a key wins, also over later load_table calls, so replacing a table needs
    // clear_table first.
    if (dic1.contains(key)) {
      log_line(where + "repeated key \"" + key + "\", skipped");
      continue;
    }
    dic1.emplace(key, fields[1]);
    dic2.emplace(key, fields[2]);
    // The four maps are filled together and must hold the same keys, whichever lookup is used.
    shown1_.emplace(key, with_line_breaks(fields[1]));
    shown2_.emplace(key, with_line_breaks(fields[2]));
  }
}

void LocalizationManager::clear_table() {
  dic1.clear();
  dic2.clear();
  shown1_.clear();
  shown2_.clear();
}

void LocalizationManager::setLang(std::string lan) {
  language = std::move(lan);
  if (PrefsStore* prefs = store()) prefs->set_string(keys::kLang, language);
}

std::optional<std::string> LocalizationManager::GetValue(std::string_view key) const {
  const auto& dic = language == chinese ? dic1 : dic2;
  auto it = dic.find(std::string(key));
  if (it == dic.end()) return std::nullopt;
  return it->second;
}

const std::string* LocalizationManager::shown_text(std::string_view key) const {
  const auto& shown = language == chinese ? shown1_ : shown2_;
  auto it = shown.find(std::string(key));
  // Points into the map: it stays valid while lines are added but not after clear_table, and after
  // setLang it still shows the old language.
  return it == shown.end() ? nullptr : &it->second;
}

}  // namespace veldt::game
