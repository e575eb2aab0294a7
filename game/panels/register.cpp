/*
 * Adds the panel component types to the registry it is given, one call for each panel header
 * included here. A new component in this folder needs both its include and its own add call.
 */
#include "engine/core/reflect.h"
#include "game/panels/attempt_summary.h"
#include "game/panels/clock_label.h"
#include "game/panels/exclusive_view.h"
#include "game/panels/fail_cause.h"
#include "game/panels/fail_reason.h"
#include "game/panels/falseblood.h"
#include "game/panels/kill_all_panel.h"
#include "game/panels/l10.h"
#include "game/panels/power_btn.h"
#include "game/panels/restart_panel.h"
#include "game/panels/sensor.h"
#include "game/panels/success_btn_panel.h"
#include "game/panels/success_panel.h"
#include "game/panels/time_add_panel.h"
#include "game/panels/unclaimed_bonus.h"
#include "game/panels/watch_replay_button.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_panels_types(Registry& registry) {
  registry.add<SuccessPanel>();
  registry.add<WatchReplayButton>();
  registry.add<RestartPanel>();
  registry.add<FailReason>();
  registry.add<AttemptSummary>();
  // FailReason searches its own object's components for this type, so a panel that names causes
  // relies on both being registered.
  registry.add<FailCause>();
  registry.add<SuccessBtnPanel>();
  registry.add<KillAllPanel>();
  registry.add<powerBtn>();
  registry.add<L10>();
  registry.add<falseblood>();
  registry.add<sensor>();
  registry.add<TimeAddPanel>();
  // Works on the same pending bonus as TimeAddPanel: that one takes it, this one drops it where no
  // countdown is active.
  registry.add<UnclaimedBonus>();
  registry.add<ClockLabel>();
  registry.add<ExclusiveView>();
}

}  // namespace veldt::game
