#pragma once
// A text label laid out in its object's UiRect.

#include <string>

#include "engine/core/component.h"

namespace veldt {

class UiText : public Component {
  VELDT_COMPONENT(UiText)
 public:
  std::string text;    // UTF-8; '\n' breaks lines
  int font_size = 24;  // pixels per em at the canvas's reference resolution
  Vec3 colour{0, 0, 0};
  float alpha = 1;
  // "upper_left", "upper_centre", "upper_right", "middle_left", "middle_centre",
  // "middle_right", "lower_left", "lower_centre" or "lower_right".
  std::string alignment = "upper_left";
  bool wrap = true;  // break lines that would leave the rect

  static void describe(Describe<UiText>& d);

  Color rgba() const { return {colour.x, colour.y, colour.z, alpha}; }
  // The alignment's place in the list above (0 to 8); unknown names read as upper_left.
  int alignment_index() const;

  void awake() override;
};

}  // namespace veldt
