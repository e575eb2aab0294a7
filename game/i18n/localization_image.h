#pragma once
// An image that shows one of two sprites by the current language.

#include <string>

#include "engine/core/component.h"

namespace veldt::game {

class LocalizationImage : public Component {
  VELDT_COMPONENT(LocalizationImage)
 public:
  // The language code last applied (despite its name, not a table key).
  std::string key;
  std::string zh;  // sprite for Chinese
  std::string en;  // sprite for English

  static void describe(Describe<LocalizationImage>& d);
  void start() override;
  void update() override;

 private:
  void apply();
};

}  // namespace veldt::game
