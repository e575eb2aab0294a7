#include "game/panels/kill_all_panel.h"

#include <string>

#include "engine/ui/ui_text.h"
#include "game/state/game_data_manager.h"

namespace veldt::game {

void KillAllPanel::describe(Describe<KillAllPanel>& d) {
  d.field("lions", &KillAllPanel::lions)
      .field("text", &KillAllPanel::text)
      .field("namber", &KillAllPanel::namber);
}

void KillAllPanel::start() {
  GameDataManager::Instance()->value = static_cast<int>(lions.size());
}

// Kept: shows the shared count, never a recount of the targets still alive.
void KillAllPanel::update() {
  if (text) text->text = std::to_string(GameDataManager::Instance()->value);
}

}  // namespace veldt::game
