/*
 * Flattens the UI into one list: root canvases are gathered and sorted, then each one's object
 * tree is walked, a child's placement being worked out from its parent's.
 */
#include "engine/ui/ui_tree.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace veldt {

namespace {

void walk(SceneObject& object, const Canvas& canvas, const UiPlacement& at,
          std::vector<UiNode>& out) {
  out.push_back({&object, &canvas, at.screen()});
  // An inactive child ends the walk there, leaving out its whole subtree.
  for (SceneObject* child : object.children())
    if (child->active_in_hierarchy()) walk(*child, canvas, place_child(at, *child), out);
}

}  // namespace

std::vector<UiNode> ui_draw_order(const World& world, int width, int height) {
  std::vector<Canvas*> roots;
  for (Canvas* c : world.find_components<Canvas>())
    if (c->enabled() && root_canvas(c->object()) == c) roots.push_back(c);
  // Stable, so canvases of equal sort_order keep the order find_components gave them.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
  std::vector<UiNode> out;
  const ScreenRect area = world.input().safe_area(width, height);
  for (Canvas* c : roots) walk(c->object(), *c, place_canvas(*c, area, height), out);
  return out;
}

}  // namespace veldt
