/*
 * Routes pointers and keys to buttons by testing points against the laid-out UI, walked from the
 * last drawn object back to the first. process makes a Router for the frame, feeds it the touches,
 * then the mouse, then the keys, and lets the sliders follow last, when the buttons know who holds
 * them. The Router lays the UI out at the first need and keeps that layout. Key clicks, app_hidden
 * and wants_pointer_lock share one test, reachable, so a covered button counts for none of them.
 */
#include "engine/ui/ui_events.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_tree.h"

namespace veldt {

namespace {

// Pointer ids: touches use their finger id, the mouse this one.
constexpr int kMousePointer = UiButton::kMousePointer;

// A disabled button does not take touches itself, but an enabled raycast image on the same object
// still does.
bool takes_touches(const SceneObject& o) {
  if (auto* b = o.get_component<UiButton>(); b && b->enabled()) return true;
  auto* image = o.get_component<UiImage>();
  return image && image->enabled() && image->raycast_target;
}

// Climbs from the object hit, so an icon inside a button presses that button. A disabled button on
// the way is passed over and the search goes on above it.
UiButton* owning_button(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent())
    if (auto* b = p->get_component<UiButton>(); b && b->is_active_and_enabled()) return b;
  return nullptr;
}

// The top-most object under `point` that takes touches, if any.
const SceneObject* top_target(const std::vector<UiNode>& nodes, Vec2 point) {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    if (takes_touches(*it->object) && it->rect.contains(point)) return it->object;
  return nullptr;
}

// Null also when a plain image is on top: the search does not go on to a button beneath it.
UiButton* hit(const std::vector<UiNode>& nodes, Vec2 point) {
  const SceneObject* target = top_target(nodes, point);
  return target ? owning_button(*target) : nullptr;
}

// "mouse 0" has 7 characters with the digit at index 6; 0 to 2 are accepted, and "mouse 3" is
// treated as an ordinary key name.
bool is_mouse_shortcut(const std::string& shortcut) {
  return shortcut.size() == 7 && shortcut.starts_with("mouse ") && shortcut[6] >= '0' &&
         shortcut[6] <= '2';
}

// A shortcut's key, or its mouse button while the pointer is locked, went down this frame.
bool shortcut_down(const Input& in, const std::string& shortcut) {
  if (shortcut.empty()) return false;
  if (is_mouse_shortcut(shortcut))
    return in.pointer_locked() && in.get_mouse_button_down(shortcut[6] - '0');
  return in.get_key_down(shortcut);
}

// The button's shortcut or pad shortcut that went down this frame, if any.
const std::string* pressed_key(const Input& in, const UiButton& b) {
  // When both keys go down in one frame, the shortcut is the one reported, so the button is
  // clicked once.
  if (shortcut_down(in, b.shortcut)) return &b.shortcut;
  if (!b.pad_shortcut.empty() && in.get_key_down(b.pad_shortcut)) return &b.pad_shortcut;
  return nullptr;
}

// The button a tap at the centre of its own rect reaches is itself.
bool reachable(const std::vector<UiNode>& nodes, const UiNode& node, const UiButton& b) {
  const ScreenRect r = node.rect;
  return hit(nodes, {r.x + r.w / 2, r.y + r.h / 2}) == &b;
}

class Router {
 public:
  explicit Router(World& world) : world_(world) {}

  void press(int pointer, Vec2 at) {
    const SceneObject* target = top_target(nodes(), at);
    if (!target) return;
    // A finger that lands on the UI is the UI's: no touch area of the game reads it.
    if (pointer != kMousePointer) world_.input().claim_for_ui(pointer);
    // The finger is claimed above even if no button belongs to the target or the button is not
    // interactable.
    UiButton* b = owning_button(*target);
    if (b && b->interactable) b->pointer_down(pointer);
  }
  void release(int pointer, Vec2 at) {
    UiButton* over = hit(nodes(), at);
    // The holder is found by pointer id, not by place, so a button is let go even when the finger
    // has slid off it.
    for (UiButton* b : world_.find_components<UiButton>(true))
      if (b->pressed_by(pointer)) b->pointer_up(pointer, b == over);
  }
  void cancel(int pointer) {
    for (UiButton* b : world_.find_components<UiButton>(true)) b->pointer_cancel(pointer);
  }
  void keys() {
    const Input& in = world_.input();
    // The common frame: no need to look at every component.
    if (!in.any_key_down() && !(in.pointer_locked() && in.any_mouse_button_down())) return;
    std::vector<std::string> taken;
    bool any = false;
    // A cheap pass over the buttons first, so that a key no button carries does not cost a layout.
    for (UiButton* b : world_.find_components<UiButton>())
      any = any || pressed_key(in, *b);
    if (!any) return;
    const std::vector<UiNode>& order = nodes();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      auto* b = it->object->get_component<UiButton>();
      const std::string* key = b && b->interactable ? pressed_key(in, *b) : nullptr;
      if (!key || std::find(taken.begin(), taken.end(), *key) != taken.end()) continue;
      // A key is marked as taken only after this test. If a covered button and a free one both
      // carry "escape", the covered one is skipped and the free one still gets the press.
      if (!reachable(order, *it, *b)) continue;
      taken.push_back(*key);
      b->click();
    }
  }
  // Unlike keys(), this does not stop at one button: those marked and reachable are clicked in
  // turn, against the layout made before the first click.
  void hidden() {
    const std::vector<UiNode>& order = nodes();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      auto* b = it->object->get_component<UiButton>();
      if (b && b->click_when_hidden && b->interactable && reachable(order, *it, *b)) b->click();
    }
  }

 private:
  // Laid out once per frame, and only when a pointer went down or up.
  const std::vector<UiNode>& nodes() {
    // laid_out_ is not reset, so a Router must not outlive its frame. What a listener moves during
    // a release is not seen by keys() in the same frame.
    if (!laid_out_) {
      const Input& in = world_.input();
      nodes_ = ui_draw_order(world_, in.screen_width(), in.screen_height());
      laid_out_ = true;
    }
    return nodes_;
  }

  World& world_;
  std::vector<UiNode> nodes_;
  bool laid_out_ = false;
};

}  // namespace

void UiEvents::process(World& world) {
  const Input& in = world.input();
  Router router(world);
  for (const Touch& t : in.touches()) {
    switch (t.phase) {
      case TouchPhase::Began:
        router.press(t.finger_id, t.position);
        break;
      case TouchPhase::Ended:
        router.release(t.finger_id, t.position);
        break;
      case TouchPhase::Canceled:
        router.cancel(t.finger_id);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        break;
    }
  }
  // While the pointer is locked, keys() reads the mouse buttons instead. Down is handled before
  // up, so a press and release within one frame still click.
  if (!in.pointer_locked()) {
    if (in.get_mouse_button_down(0)) router.press(kMousePointer, in.mouse_position());
    if (in.get_mouse_button_up(0)) router.release(kMousePointer, in.mouse_position());
  }
  router.keys();
  for (UiSlider* s : world.find_components<UiSlider>()) s->follow_pointer();
}

void UiEvents::app_hidden(World& world) {
  Router(world).hidden();
}

bool UiEvents::wants_pointer_lock(World& world) {
  const Input& in = world.input();
  bool any = false;
  // Looks for a candidate first, to spare the layout when no button has a mouse shortcut.
  for (UiButton* b : world.find_components<UiButton>())
    any = any || (is_mouse_shortcut(b->shortcut) && b->interactable && b->enabled());
  if (!any) return false;
  const std::vector<UiNode> order = ui_draw_order(world, in.screen_width(), in.screen_height());
  for (const UiNode& node : order) {
    auto* b = node.object->get_component<UiButton>();
    if (b && is_mouse_shortcut(b->shortcut) && b->interactable && b->is_active_and_enabled() &&
        reachable(order, node, *b))
      return true;
  }
  return false;
}

UiButton* UiEvents::button_at(World& world, Vec2 point) {
  const Input& in = world.input();
  return hit(ui_draw_order(world, in.screen_width(), in.screen_height()), point);
}

}  // namespace veldt
