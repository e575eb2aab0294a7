#include "game/panels/clock_label.h"

#include <algorithm>

#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/res/log.h"
#include "engine/ui/ui_text.h"

namespace veldt::game {

void ClockLabel::describe(Describe<ClockLabel>& d) {
  d.field("director", &ClockLabel::director)
      .field("script", &ClockLabel::script)
      .field("field", &ClockLabel::field)
      .field("text", &ClockLabel::text);
}

void ClockLabel::start() {
  if (director)
    for (const auto& c : director->components()) {
      if (c->type_name() != script) continue;
      const FieldInfo* f = c->type_info().field(field);
      if (f && f->kind == FieldKind::Int && !f->is_list)
        seconds_ = static_cast<const int*>(f->address(c.get()));
    }
  if (!seconds_)
    log_line(object().path() + ": ClockLabel: no int field \"" + field + "\" of a " + script +
             " on " + (director ? director->path() : std::string("(no director)")));
}

// After the director's own frame step, so the label shows this frame's count.
void ClockLabel::late_update() {
  // A removed director's script is gone with it; its object's memory stays for the scene.
  if (!seconds_ || !text || director->destroyed()) return;
  text->text = std::to_string(std::max(*seconds_, 0));
}

}  // namespace veldt::game
