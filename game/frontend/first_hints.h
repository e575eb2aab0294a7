#pragma once
// Short prompts for a new player, each at the moment it applies and until he has done it once:
// aim, raise the scope, hold the breath (scoped), fire; and, in a mission with an animal to
// spare, which one. Done hints are stored under keys of ours ("hint_aim" and so on, 1 once
// done); the settings can bring them all back. Only a run that has shown the menu is taught:
// tools that enter a mission directly see it as it is.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace veldt {
class PrefsStore;
}

namespace veldt::game {

class FPSController;
class GunHanddle;
class LocalizationText;

class FirstHints : public Component {
  VELDT_COMPONENT(FirstHints)
 public:
  GunHanddle* gunHanddle = nullptr;
  FPSController* view = nullptr;
  SceneObject* box = nullptr;            // the hint's panel, shown while a hint applies
  LocalizationText* text = nullptr;      // its label
  std::string spareKey;                  // the text naming the animal to spare; empty: none
  float spareSeconds = 6;                // how long that hint shows, the first time

  static void describe(Describe<FirstHints>& d);
  void start() override;
  void update() override;

  // Every hint shows again.
  static void reset(PrefsStore& prefs);

 private:
  static size_t index_of(std::string_view name);
  bool done(const char* name);
  void mark(const char* name);
  // The hint to show now, marking the ones just done; nullptr for none.
  const char* current();

  float start_x_ = 0, start_y_ = 0, last_fire_ = 0;
  // The stored "done" marks, read once: the hints are asked about every frame.
  std::array<bool, 5> done_{};
  bool done_read_ = false;
};

}  // namespace veldt::game
