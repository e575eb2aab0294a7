#include "engine/ui/ui_button.h"

namespace veldt {

void UiButton::describe(Describe<UiButton>& d) {
  d.field("onClick", &UiButton::onClick)
      .field("interactable", &UiButton::interactable)
      .method("click", &UiButton::click);
}

bool UiButton::click() {
  if (!interactable || !is_active_and_enabled()) return false;
  onClick.invoke();
  return true;
}

void UiButton::pointer_up(int pointer, bool over) {
  if (!pressed_by(pointer)) return;
  pointer_ = kNoPointer;
  if (over) click();
}

void UiButton::pointer_cancel(int pointer) {
  if (pressed_by(pointer)) pointer_ = kNoPointer;
}

}  // namespace veldt
