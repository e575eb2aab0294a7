/*
 * Turns the press and release of one pointer into a click. pointer_ holds the id of the pressing
 * pointer, and a release over the button ends in click(), which checks again whether the button
 * may act.
 */
#include "engine/ui/ui_button.h"

#include "engine/core/world.h"

namespace veldt {

void UiButton::describe(Describe<UiButton>& d) {
  d.field("onClick", &UiButton::onClick)
      .field("interactable", &UiButton::interactable)
      .field("click_sound", &UiButton::click_sound)
      .field("shortcut", &UiButton::shortcut)
      .field("pad_shortcut", &UiButton::pad_shortcut)
      .field("click_when_hidden", &UiButton::click_when_hidden)
      .method("click", &UiButton::click);
}

bool UiButton::click() {
  if (!interactable || !is_active_and_enabled()) return false;
  if (!click_sound.empty()) world().audio().play(click_sound, {}, false, 1);
  onClick.invoke();
  return true;
}

void UiButton::pointer_up(int pointer, bool over) {
  if (!pressed_by(pointer)) return;
  // Let go before click(), so the listeners find the button no longer pressed.
  pointer_ = kNoPointer;
  if (over) click();
}

void UiButton::pointer_cancel(int pointer) {
  if (pressed_by(pointer)) pointer_ = kNoPointer;
}

}  // namespace veldt
