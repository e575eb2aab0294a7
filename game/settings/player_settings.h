#pragma once
// The player's settings as stored (keys of ours, game/state/keys.h), and what they set in the
// engine: the effects and music volumes, the aim (sensitivity unscoped and scoped, inverted
// vertical aim), the left-handed layout and vibration. Every setting has its default here.

#include <string_view>

#include "engine/core/component.h"

namespace veldt {
class World;
}

namespace veldt::game {

struct PercentSetting {
  const char* key;
  int minimum, maximum;
};
constexpr PercentSetting kEffectsVolume{"effects_volume", 0, 100};
constexpr PercentSetting kMusicVolume{"music_volume", 0, 100};

// A stored per cent within its bounds; 100 when absent or out of them (an edited store).
int stored_percent(const World& world, std::string_view key, int minimum, int maximum);
inline int stored_percent(const World& world, PercentSetting s) {
  return stored_percent(world, s.key, s.minimum, s.maximum);
}
// A stored switch (0 or 1); `absent` when the key is absent or holds another value.
bool stored_switch(const World& world, std::string_view key, bool absent);
// The switches and their defaults. Vibration is on wherever the device has it.
bool inverted_aim(const World& world);
bool left_handed(const World& world);
bool vibration_on(const World& world);

// Gives the engine what the stored settings say: the audio mix and the inverted aim (the aim
// sensitivities are AimSensitivity's).
void apply_player_settings(World& world);

// A short buzz of the device in hand, when the player wants it: a shot, a hit.
constexpr int kShotBuzzMs = 40;
constexpr int kHitBuzzMs = 90;
void buzz(World& world, int milliseconds);

// Applies the stored settings when its scene starts (the menu and the player rig carry one).
class PlayerSettings : public Component {
  VELDT_COMPONENT(PlayerSettings)
 public:
  static void describe(Describe<PlayerSettings>&) {}
  void awake() override { apply_player_settings(world()); }
};

}  // namespace veldt::game
