#pragma once

namespace veldt {

class Registry;

// Adds Canvas, UiRect, UiButton, UiText and UiImage (once: a type added twice
// throws).
void register_ui_types(Registry& registry);

}  // namespace veldt
