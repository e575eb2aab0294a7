/*
 * Overwrites the stored language with "zh" on every start, whatever was saved before.
 */
#include "game/i18n/setlang.h"

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "game/state/keys.h"

namespace veldt::game {

void setlang::start() {
  world().prefs().set_string(keys::kLang, "zh");
}

}  // namespace veldt::game
