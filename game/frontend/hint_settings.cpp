/*
 * Clears the stored hint marks through FirstHints::reset, then switches the button's label, if one
 * is set, to the text that confirms it.
 */
#include "game/frontend/hint_settings.h"

#include "engine/core/world.h"
#include "game/frontend/first_hints.h"
#include "game/i18n/localization_text.h"

namespace veldt::game {

void HintSettings::describe(Describe<HintSettings>& d) {
  d.field("label", &HintSettings::label).method("ResetHints", &HintSettings::ResetHints);
}

void HintSettings::ResetHints() {
  FirstHints::reset(world().prefs());
  if (label) label->setKey("menu_hints_back");
}

}  // namespace veldt::game
