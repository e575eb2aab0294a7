/*
 * Looks the alignment name up in a table, and has awake() log a name that is not there.
 */
#include "engine/ui/ui_text.h"

#include "engine/core/scene_object.h"
#include "engine/res/log.h"

namespace veldt {

namespace {
// Ordered by rows of three, so "middle_right" is 5: row 1, column 2. The loop in alignment_index()
// relies on there being nine names.
constexpr const char* kAlignments[] = {"upper_left",  "upper_centre",  "upper_right",
                                       "middle_left", "middle_centre", "middle_right",
                                       "lower_left",  "lower_centre",  "lower_right"};
}  // namespace

void UiText::describe(Describe<UiText>& d) {
  d.field("text", &UiText::text)
      .field("font_size", &UiText::font_size)
      .field("colour", &UiText::colour)
      .field("alpha", &UiText::alpha)
      .field("alignment", &UiText::alignment)
      .field("wrap", &UiText::wrap);
}

int UiText::alignment_index() const {
  for (int i = 0; i < 9; ++i)
    if (alignment == kAlignments[i]) return i;
  return 0;
}

void UiText::awake() {
  // Index 0 means either upper_left or an unknown name, so the string itself is compared too.
  if (alignment_index() == 0 && alignment != kAlignments[0])
    log_line("UiText on " + object().path() + ": alignment \"" + alignment +
             "\" is not one of upper_left ... lower_right; using upper_left");
}

}  // namespace veldt
