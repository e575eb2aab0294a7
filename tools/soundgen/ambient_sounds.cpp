// The savanna between shots: wind, insects and birds by day, crickets at dusk, as seamless
// loops; and what a bullet sounds like on what it strikes.

#include <cmath>

#include "tools/soundgen/sounds.h"

namespace veldt::soundgen {

namespace {

constexpr float kBedSeconds = 8;

// Wind over grass: low-passed noise swelling and easing in slow gusts, as steps into `s`.
void wind(Plan& plan, Samples& s, uint32_t seed, float seconds, float strength) {
  plan.once([&s, seconds] { s.assign(samples_for(seconds), 0.0f); });
  struct Gusts {
    Noise noise;
    Biquad low, hiss;
  } gusts{Noise(seed), {}, {}};
  gusts.low.set_lowpass(420, 0.6f);
  gusts.hiss.set_bandpass(1500, 0.5f);
  plan.each([&s] { return s.size(); }, [&s, gusts, seconds, strength](size_t i) mutable {
    const float t = time_of(i);
    // Gusts whose periods divide the loop, so the loop's ends meet.
    const float gust = 0.55f + 0.3f * std::sin(kTwoPi * t / seconds * 2) +
                       0.15f * std::sin(kTwoPi * t / seconds * 5 + 1.3f);
    const float n = gusts.noise.next();
    s[i] = strength * gust * (1.6f * gusts.low.process(n) + 0.12f * gusts.hiss.process(n));
  });
}

// Cicadas and the like: a high band of noise trembling at a few tens of hertz, mixed in.
void insects(Plan& plan, uint32_t seed, float seconds, float freq, float gain) {
  Samples& s = plan.buffer();
  trembling_noise(plan, s, seed, seconds, freq, 6, 33, 0.5f, [seconds](float t) {
    return 0.6f + 0.4f * std::sin(kTwoPi * t / seconds * 3);  // the chorus swelling
  });
  mix(plan, s, 0, gain);
}

// A bird's call: a few quick whistles gliding down.
Samples chirp(float pitch, int notes) {
  Samples s;
  for (int k = 0; k < notes; ++k) {
    Samples note(samples_for(0.09f));
    Sine voice;
    for (size_t i = 0; i < note.size(); ++i) {
      const float t = time_of(i);
      const float f = pitch * (1.25f - 2.5f * t) * (k % 2 ? 0.9f : 1.0f);
      note[i] = voice.next(f) * swell(t, 0.09f, 0.01f, 0.05f);
    }
    mix(s, note, 0.13f * k, 1);
  }
  return s;
}

// Crickets: trains of three pulses of a pure tone, over and over, mixed in.
void crickets(Plan& plan, float seconds, float freq, float every, float offset, float gain) {
  Samples& s = plan.buffer();
  plan.once([&s, seconds] { s.assign(samples_for(seconds), 0.0f); });
  plan.each([&s] { return s.size(); }, [&s, tone = Sine(), freq, every, offset](size_t i) mutable {
    const float t = time_of(i);
    const float in_train = std::fmod(t + offset, every);
    const float pulse = std::fmod(in_train, 0.033f);
    const bool sounding = in_train < 0.1f && pulse < 0.018f;
    const float v = tone.next(freq);  // the phase runs on between pulses
    s[i] = sounding ? v * std::sin(kTwoPi * 0.5f * pulse / 0.018f) : 0.0f;
  });
  mix(plan, s, 0, gain);
}

// Folds the end over the start so the loop has no seam.
Samples looped(Samples s, float overlap) {
  const size_t n = static_cast<size_t>(samples_for(overlap));
  if (s.size() <= 2 * n) return s;
  Samples out(s.begin(), s.end() - n);
  for (size_t i = 0; i < n; ++i) {
    const float k = static_cast<float>(i) / n;
    out[i] = out[i] * k + s[s.size() - n + i] * (1 - k);
  }
  return out;
}

}  // namespace

void make_ambience_day(Plan& plan) {
  const float length = kBedSeconds + 0.5f;
  wind(plan, plan.samples(), 0xa1b1, length, 0.5f);
  insects(plan, 0xa1b2, length, 5200, 0.05f);
  const float calls[][3] = {{0.6f, 2900, 3}, {2.3f, 3400, 2}, {4.1f, 2600, 4}, {6.2f, 3100, 2}};
  for (const auto& call : calls) {
    mix(plan, [pitch = call[1], notes = int(call[2])] { return chirp(pitch, notes); }, call[0],
        0.12f);
  }
  plan.once([&plan] { plan.samples() = looped(std::move(plan.samples()), 0.5f); });
}

void make_ambience_dusk(Plan& plan) {
  const float length = kBedSeconds + 0.5f;
  wind(plan, plan.samples(), 0xd05c, length, 0.3f);
  crickets(plan, length, 4400, 0.5f, 0, 0.06f);
  crickets(plan, length, 4900, 0.62f, 0.21f, 0.04f);
  mix(plan, [] { return chirp(2200, 2); }, 3.5f, 0.05f);
  plan.once([&plan] { plan.samples() = looped(std::move(plan.samples()), 0.5f); });
}

Samples make_bird_call() {
  // A single bird somewhere out on the plain: two phrases of quick falling whistles.
  Samples s = chirp(3300, 3);
  mix(s, chirp(2900, 2), 0.55f, 0.8f);
  return s;
}

Samples make_impact_ground() {
  // Into earth: a dull thump and a spatter of grit.
  Samples s(samples_for(0.3f));
  Noise noise(0x9d01);
  Biquad dull, grit;
  dull.set_lowpass(250, 0.8f);
  grit.set_bandpass(3000, 0.8f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = time_of(i);
    const float n = noise.next();
    s[i] = 2.2f * dull.process(n) * attack_decay(t, 0.001f, 0.04f) +
           0.3f * grit.process(n) * attack_decay(t, 0.004f, 0.07f);
  }
  return s;
}

Samples make_impact_rock() {
  // Off stone: a hard crack and the whine of the ricochet falling away.
  Samples s;
  mix(s, burst(0x9d11, 3800, 0.9f, 0.0002f, 0.004f, 0.05f), 0, 1);
  mix(s, ring(2300, 0.01f), 0, 0.4f);
  Samples whine(samples_for(0.45f));
  Sine voice;
  for (size_t i = 0; i < whine.size(); ++i) {
    const float t = time_of(i);
    whine[i] = voice.next(contour(t, {{0, 3600}, {0.45f, 1700}})) * swell(t, 0.45f, 0.02f, 0.3f);
  }
  mix(s, whine, 0.02f, 0.25f);
  return s;
}

Samples make_impact_wood() {
  // Into a trunk: a knock with a short hollow ring.
  Samples s;
  mix(s, burst(0x9d21, 900, 1.1f, 0.0005f, 0.012f, 0.12f), 0, 1);
  mix(s, ring(420, 0.03f), 0, 0.5f);
  mix(s, ring(690, 0.02f), 0, 0.3f);
  return s;
}

}  // namespace veldt::soundgen
