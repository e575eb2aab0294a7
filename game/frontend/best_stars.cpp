/*
 * Writes a star row or the star total into the UiText on its own object, on enable and again at
 * start; without that label or a preference store it changes nothing.
 */
#include "game/frontend/best_stars.h"

#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/state/missions.h"
#include "game/state/star_rule.h"

namespace veldt::game {

void BestStars::describe(Describe<BestStars>& d) {
  d.field("mission", &BestStars::mission);
}

void BestStars::on_enable() {
  show();
}

void BestStars::start() {
  show();
}

void BestStars::show() {
  auto* label = object().get_component<UiText>();
  if (!label || !world().has_prefs()) return;
  const PrefsStore& prefs = world().prefs();
  if (mission == 0) {
    label->text = "★ " + std::to_string(total_stars(prefs)) + " / " +
                  std::to_string(kMaxStars * missions().size());
    return;
  }
  // No stars gives an empty text, not a row of unfilled marks.
  const int stars = read_best(prefs, mission).stars;
  label->text = stars > 0 ? star_row(stars) : "";
}

}  // namespace veldt::game
