/*
 * Ties a slider to one channel of the audio mix and to its stored per cent. On awake the stored
 * value sets the slider, mix and label. After that, each dragged frame changes the mix and label,
 * and the release writes the store.
 */
#include "game/settings/sound_volume.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/settings/player_settings.h"

namespace veldt::game {

void SoundVolume::describe(Describe<SoundVolume>& d) {
  d.field("kind", &SoundVolume::kind)
      .field("slider", &SoundVolume::slider)
      .field("valueText", &SoundVolume::valueText);
}

void SoundVolume::awake() {
  const int percent = stored_percent(world(), music() ? kMusicVolume : kEffectsVolume);
  if (slider) slider->set_value(percent / 100.0f);
  hear(percent);
}

void SoundVolume::update() {
  if (!slider) return;
  // Rounds instead of truncating, so a product just under 29 gives 29, not 28.
  const int percent = int(std::lround(slider->value * 100));
  if (slider->dragging()) {
    hear(percent);
  } else if (dragging_) {
    // One write when the finger lets go, not one a frame while it slides.
    world().prefs().set_int(music() ? kMusicVolume.key : kEffectsVolume.key, percent);
  }
  // Kept for the next frame, where true followed by no drag marks the release.
  dragging_ = slider->dragging();
}

void SoundVolume::hear(int percent) {
  // Starts from the current mix so the other channel keeps its volume.
  AudioMix mix = world().audio().mix();
  (music() ? mix.music : mix.effects) = percent / 100.0f;
  world().audio().set_mix(mix);
  if (valueText) valueText->text = std::to_string(percent) + "%";
}

}  // namespace veldt::game
