// Sounds of the menus and panels.

#include "tools/soundgen/sounds.h"

namespace veldt::soundgen {

// Sums a 1600 Hz tone, its octave and a speck of noise, each dying faster than the one before, so
// the click starts bright and ends as the bare tone.
Samples make_click() {
  Samples s(samples_for(0.06f));
  Sine tone, overtone;
  Noise noise(0xc11c);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = time_of(i);
    s[i] = tone.next(1600) * attack_decay(t, 0.0005f, 0.008f) +
           0.3f * overtone.next(3200) * attack_decay(t, 0.0005f, 0.004f) +
           0.1f * noise.next() * attack_decay(t, 0.0002f, 0.001f);
  }
  return s;
}

}  // namespace veldt::soundgen
