/*
 * Decides each frame which single prompt to show, and stores a prompt as done once the matching
 * action is seen. start takes the view angles and the gun's timefire as baselines; update checks
 * whether teaching applies, and current compares the present state with those baselines, marks
 * what was done and returns the first prompt still open. done and mark share done_, a copy of the
 * stored marks filled on first use.
 */
#include "game/frontend/first_hints.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "game/frontend/briefing.h"
#include "game/i18n/localization_text.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/gun.h"
#include "game/shooting/gun_handdle.h"
#include "game/state/keys.h"

namespace veldt::game {

namespace {

// The hints, in the order a player meets them.
constexpr std::string_view kHints[] = {"spare", "aim", "scope", "breath", "fire"};
// The view turned this far by the player's hand: he has found how to aim.
constexpr float kAimedDegrees = 3;

}  // namespace

void FirstHints::describe(Describe<FirstHints>& d) {
  d.field("gunHanddle", &FirstHints::gunHanddle)
      .field("view", &FirstHints::view)
      .field("box", &FirstHints::box)
      .field("text", &FirstHints::text)
      .field("spareKey", &FirstHints::spareKey)
      .field("spareSeconds", &FirstHints::spareSeconds);
}

void FirstHints::reset(PrefsStore& prefs) {
  for (std::string_view name : kHints) prefs.delete_key(keys::Hint(std::string(name)));
}

// A name outside kHints gives 5, one past the end of done_, so callers must pass a listed name.
size_t FirstHints::index_of(std::string_view name) {
  return std::find(std::begin(kHints), std::end(kHints), name) - std::begin(kHints);
}

bool FirstHints::done(const char* name) {
  static_assert(std::size(kHints) == std::tuple_size_v<decltype(done_)>);
  if (!done_read_) {
    for (size_t i = 0; i < done_.size(); ++i)
      done_[i] = world().prefs().get_int(keys::Hint(std::string(kHints[i]))) == 1;
    done_read_ = true;
  }
  return done_[index_of(name)];
}

// current calls this every frame while a condition holds; the early return keeps that from writing
// the store each time.
void FirstHints::mark(const char* name) {
  if (done(name)) return;
  world().prefs().set_int(keys::Hint(name), 1);
  done_[index_of(name)] = true;
}

void FirstHints::start() {
  if (view) start_x_ = view->rotationX, start_y_ = view->rotationY;
  Gun* gun = gunHanddle ? gunHanddle->CurrentGun : nullptr;
  last_fire_ = gun ? gun->timefire : 0;
  if (box) box->set_active(false);
}

const char* FirstHints::current() {
  Gun* gun = gunHanddle ? gunHanddle->CurrentGun : nullptr;
  const bool scoped = gun && gun->Zooming;
  // The two turns are added: 2 on rotationX and 1.5 on rotationY make 3.5, which passes the limit
  // of 3.
  if (view && std::fabs(view->rotationX - start_x_) + std::fabs(view->rotationY - start_y_) >
                  kAimedDegrees)
    mark("aim");
  if (scoped) mark("scope");
  if (scoped && view && view->breathHolderValtarget == 0) mark("breath");
  if (gun && gun->timefire != last_fire_) mark("fire");
  // Missions without a spareKey never mark this hint, so it is still unused when one that has a
  // key comes.
  if (!spareKey.empty() && world().time().scene() > spareSeconds) mark("spare");

  if (!spareKey.empty() && !done("spare")) return "spare";
  if (!done("aim")) return "aim";
  if (!done("scope")) return "scope";
  // Out of the scope an open breath hint is passed over, and the fire hint can show instead.
  if (scoped && !done("breath")) return "breath";
  if (!done("fire")) return "fire";
  return nullptr;
}

void FirstHints::update() {
  if (!box || !text) return;
  const bool teach = Briefing::front_end_run && world().has_prefs() &&
                     world().time().time_scale > 0 && gunHanddle &&
                     gunHanddle->object().active_in_hierarchy();
  const char* hint = teach ? current() : nullptr;
  if (box->active_self() != (hint != nullptr)) box->set_active(hint != nullptr);
  if (!hint) return;
  const std::string name = hint;
  if (name == "spare") {
    text->setKey(spareKey);
  } else {
    text->setKey("hint_" + name + (world().input().has_mouse() ? "_mouse" : "_touch"));
  }
}

}  // namespace veldt::game
