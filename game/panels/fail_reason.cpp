/*
 * Picks one language key for the fail line and shows or hides the label's object to match. Both
 * on_enable() and the first update() run the same decide(), which starts afresh from otherKey, so
 * the second pass can replace the first answer.
 */
#include "game/panels/fail_reason.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/panels/fail_cause.h"
#include "game/i18n/localization_text.h"
#include "game/state/game_data_manager.h"

namespace veldt::game {

void FailReason::describe(Describe<FailReason>& d) {
  d.field("countdown", &FailReason::countdown)
      .field("caught", &FailReason::caught)
      .field("label", &FailReason::label)
      .field("timeKey", &FailReason::timeKey)
      .field("caughtKey", &FailReason::caughtKey)
      .field("otherKey", &FailReason::otherKey);
}

void FailReason::on_enable() {
  settled_ = false;
  decide();
}

void FailReason::update() {
  if (settled_) return;
  settled_ = true;
  decide();
}

const FailCause* FailReason::first_cause() const {
  for (const auto& c : object().components())
    if (auto* cause = dynamic_cast<const FailCause*>(c.get()); cause && cause->holds()) return cause;
  return nullptr;
}

void FailReason::decide() {
  if (!label) return;
  // The countdown comes first: at 0 it also shows the killed view in mission 1.
  std::string key = otherKey;
  // The time is shared, so it counts only while this mission's countdown is showing. The first
  // branch that matches wins even if its key is empty, and the line is then hidden.
  if (countdown && countdown->active_in_hierarchy() && GameDataManager::Instance()->time <= 0)
    key = timeKey;
  else if (caught && caught->active_in_hierarchy())
    key = caughtKey;
  else if (const FailCause* cause = first_cause())
    key = cause->key;
  if (!key.empty()) label->key = key;
  label->object().set_active(!key.empty());
}

}  // namespace veldt::game
