/*
 * Hands the UI's component types, UiSlider among them, to the caller's registry; a further UI
 * component needs its own add line here.
 */
#include "engine/ui/register.h"

#include "engine/core/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"

namespace veldt {

void register_ui_types(Registry& registry) {
  registry.add<Canvas>();
  registry.add<UiRect>();
  registry.add<UiButton>();
  registry.add<UiText>();
  registry.add<UiImage>();
  registry.add<UiSlider>();
}

}  // namespace veldt
