/*
 * Writes an attempt's result onto its panel. Enabling the panel only hides the new-best mark and
 * re-arms a flag; the first update() after that runs settle(), which gathers the scene's
 * AttemptStats, the mission record and the par time. The stars and the new-best flag are stored in
 * the stats, and the labels are filled from there, so a second showing repeats the first result.
 */
#include "game/panels/attempt_summary.h"

#include <cmath>
#include <cstdio>

#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/i18n/filled_text.h"
#include "game/shooting/attempt_stats.h"
#include "game/state/missions.h"
#include "game/state/star_rule.h"

namespace veldt::game {

namespace {

std::string one_decimal(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", double(v));
  return buf;
}

// The longest hit is rounded to a whole number, 87.5 giving 88, while the time keeps one decimal.
std::string statistics(const AttemptStats& a) {
  auto zone = [&](BodyZone z) { return std::to_string(a.zones[size_t(z)]); };
  return filled_text("stats_shots", {{"hits", std::to_string(a.hits)},
                                     {"shots", std::to_string(a.shots)},
                                     {"accuracy", std::to_string(accuracy_percent(a.shots, a.hits))},
                                     {"kills", std::to_string(a.kills())},
                                     {"time", one_decimal(a.seconds())},
                                     {"longest", std::to_string(int(std::lround(a.longestHit)))}}) +
         "\n" +
         filled_text("stats_zones", {{"head", zone(BodyZone::head)},
                                     {"heart", zone(BodyZone::heart_lungs)},
                                     {"body", zone(BodyZone::body)},
                                     {"leg", zone(BodyZone::leg)}});
}

}  // namespace

void AttemptSummary::describe(Describe<AttemptSummary>& d) {
  d.field("won", &AttemptSummary::won)
      .field("stars", &AttemptSummary::stars)
      .field("rule", &AttemptSummary::rule)
      .field("newBest", &AttemptSummary::newBest);
}

void AttemptSummary::on_enable() {
  shown_ = false;
  if (newBest) newBest->set_active(false);
}

void AttemptSummary::update() {
  if (shown_) return;
  shown_ = true;
  settle();
}

void AttemptSummary::settle() {
  AttemptStats* a = AttemptStats::of(world());
  auto* label = object().get_component<UiText>();
  // shown_ is already true here, so a panel lacking either one is not tried again until it is next
  // enabled.
  if (!a || !label) return;
  const MissionRecord* record = missions().by_scene(world().active_scene());
  // A scene without a record counts as mission 0.
  const int mission = record ? record->number : 0;
  const float par = par_seconds(mission);
  if (!a->settled()) {
    AttemptResult result{won, a->shots, a->hits, a->seconds()};
    const int got = stars_for(result, par);
    // The order matters: record_best() runs only for a win in a recorded mission, so a loss never
    // reaches the stored best.
    const bool better = won && record && record_best(world().prefs(), mission, result);
    a->settle(won, got, better);
  }
  label->text = statistics(*a);
  if (stars) stars->text = star_row(a->stars());
  // The par is cut to whole seconds, so 90.5 reads 90.
  if (rule)
    rule->text = par > 0 ? filled_text("stars_rule_timed", {{"par", std::to_string(int(par))}})
                         : filled_text("stars_rule", {});
  if (newBest) newBest->set_active(a->new_best());
}

}  // namespace veldt::game
