/*
 * Loads the label table once and answers lookups from one of two maps, chosen by the current
 * language. GetInstance builds the manager on first use: the constructor fills both maps, then the
 * stored language is applied through setLang. The preferences are looked up afresh at each use,
 * since there may be no current world or it may have none.
 */
#include "game/i18n/localization_manager.h"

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

// The parts are views into `text`, which must outlive them. Empty parts are kept: "a=b=" gives
// "a", "b" and "", and an empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  size_t begin = 0;
  // Runs one past the last character so that the part after the final separator is added too.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == at) {
      parts.push_back(text.substr(begin, i - begin));
      begin = i + 1;
    }
  }
  return parts;
}

PrefsStore* store() {
  World* w = World::current();
  return w && w->has_prefs() ? &w->prefs() : nullptr;
}

}  // namespace

LocalizationManager* LocalizationManager::GetInstance() {
  if (_instance) return _instance;
  _instance = new LocalizationManager();  // lives until the process ends
  // Without preferences the language stays "zh". This block runs only on the first request, so
  // preferences that appear later are not read here.
  if (PrefsStore* prefs = store()) {
    // A default is chosen only when no language is stored: channel "overseas" gives English;
    // another channel, or no bridge, gives Chinese.
    if (!prefs->has_key(keys::kLang)) {
      std::string channel = Constant::instance ? Constant::instance->getChannel() : std::string();
      prefs->set_string(keys::kLang, channel == "overseas" ? english : chinese);
    }
    _instance->setLang(prefs->get_string(keys::kLang));
  }
  return _instance;
}

LocalizationManager::LocalizationManager() {
  if (auto text = resources().load_text(kTable)) {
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
    // An empty line has one field and is skipped here too. Fields after the third are ignored:
    // "k=a=b=c" stores "a" and "b".
    if (fields.size() < 3) {
      log_line(where + "fewer than three fields, skipped");
      continue;
    }
    std::string key(fields[0]);
    // Both maps are filled together, so testing one is enough; the first line of a key wins.
    if (dic1.contains(key)) {
      log_line(where + "repeated key \"" + key + "\", skipped");
      continue;
    }
    dic1.emplace(key, fields[1]);
    dic2.emplace(key, fields[2]);
  }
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

}  // namespace veldt::game
