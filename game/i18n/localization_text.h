#pragma once
// A label that shows the table text of its key in the current language, every frame; "@@" in
// a text breaks the line. A key missing from the table leaves the label's own text.

#include <string>

#include "engine/core/component.h"

namespace veldt::game {

class LocalizationText : public Component {
  VELDT_COMPONENT(LocalizationText)
 public:
  std::string key = " ";

  static void describe(Describe<LocalizationText>& d);
  // Shows another key's text from now on (the briefing panel, for the mission chosen).
  void setKey(std::string k) { key = std::move(k); }
  void start() override;
  void update() override;
};

}  // namespace veldt::game
