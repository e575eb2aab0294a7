#include "game/panels/time_add_panel.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/bridge/constant.h"
#include "game/state/game_data_manager.h"
#include "game/state/pending_bonus.h"

namespace veldt::game {

void TimeAddPanel::describe(Describe<TimeAddPanel>& d) {
  d.field("gameOverPanel", &TimeAddPanel::gameOverPanel)
      .field("btn", &TimeAddPanel::btn)
      .field("timeText", &TimeAddPanel::timeText)
      .field("lion", &TimeAddPanel::lion);
}

void TimeAddPanel::awake() {
  btn = object().get_component<UiButton>();
  const auto& children = object().children();
  timeText = children.empty() ? nullptr : children.front()->get_component<UiText>();
}

void TimeAddPanel::on_enable() {
  // An assignment, so every activation restarts at 30 and drops what was there; a bonus must be
  // added after it.
  GameDataManager::Instance()->time = 30;
}

void TimeAddPanel::start() {
  take_pending_bonus();
  if (btn) btn->onClick.add_listener([this] { add_time(); });
}

void TimeAddPanel::update() {
  auto* record = GameDataManager::Instance();
  record->time -= world().time().delta_time();
  if (record->time <= 0) {
    record->time = 0;
    // Repeated every frame for as long as the countdown stays at 0.
    if (!lion) {
      if (gameOverPanel) gameOverPanel->set_active(true);
    } else {
      lion->send_message("fail");  // whichever script of the lion's fails the mission
    }
  }
  if (timeText) timeText->text = std::to_string(int(record->time));
}

void TimeAddPanel::add_time() {
  // Not checked against a failure already shown: the time is added all the same.
  if (Constant* bridge = Constant::instance)
    bridge->openVideo(*this, [] { GameDataManager::Instance()->time += 30; });
}

}  // namespace veldt::game
