// The rifle and what its bullet does: reports, bolt and magazine clicks, impacts, the scope.

#include "tools/soundgen/sounds.h"

namespace veldt::soundgen {

namespace {

// Steel on steel: a tick of noise and a few inharmonic rings; `weight` adds the thud of the
// moving part behind it.
Samples metal_click(uint32_t seed, float pitch, float weight) {
  Samples s = burst(seed, 5200 * pitch, 0.8f, 0.0003f, 0.0015f, 0.08f);
  mix(s, ring(2870 * pitch, 0.012f), 0, 0.5f);
  mix(s, ring(4310 * pitch, 0.008f), 0, 0.35f);
  mix(s, ring(6150 * pitch, 0.005f), 0, 0.25f);
  mix(s, ring(640 * pitch, 0.025f), 0, weight);
  return s;
}

// Metal sliding along metal: band-passed noise with a scraping ripple, mixed into the plan's
// sound at `at` seconds.
void slide(Plan& plan, uint32_t seed, float length, float freq, float at, float gain) {
  Samples& s = plan.buffer();
  trembling_noise(plan, s, seed, length, freq, 1.5f, 37, 0.3f,
                  [length](float t) { return swell(t, length, 0.03f, 0.05f); });
  mix(plan, s, at, gain);
}

}  // namespace

void make_shot(Plan& plan) {
  // Long enough for the report to roll away over open ground.
  Samples& s = plan.samples();
  plan.once([&s] { s.resize(samples_for(2.4f)); });
  struct Report {
    Noise noise{0x5107};
    Biquad body, thump, roll;
    Sine low;
  } report;
  report.body.set_lowpass(1800, 0.7f);
  report.thump.set_lowpass(160, 0.9f);
  report.roll.set_lowpass(300, 0.7f);
  plan.each([&s] { return s.size(); }, [&s, report](size_t i) mutable {
    float t = time_of(i);
    float n = report.noise.next();
    // The crack is broadband and over in a few milliseconds; the blast and thump carry on.
    float crack = n * attack_decay(t, 0.0004f, 0.006f);
    float blast = report.body.process(n) * attack_decay(t, 0.001f, 0.05f);
    float boom = 3.0f * report.thump.process(n) * attack_decay(t, 0.002f, 0.12f) +
                 report.low.next(contour(t, {{0, 110}, {0.2f, 45}})) *
                     attack_decay(t, 0.003f, 0.1f);
    float tail = 1.5f * report.roll.process(n) * attack_decay(t, 0.05f, 0.3f);
    // The rumble off the plain: low, late and long after the crack is gone.
    float rumble = 1.2f * report.thump.process(n) * attack_decay(t, 0.15f, 0.65f);
    s[i] = 0.6f * crack + 0.9f * blast + 0.8f * boom + 0.25f * tail + 0.35f * rumble;
  });
  add_echo(plan, 0.23f, 0.3f, 1200);
  add_echo(plan, 0.61f, 0.15f, 700);
  add_echo(plan, 1.15f, 0.09f, 450);  // the far side of the valley
  plan.once([&s] { s.resize(samples_for(2.4f)); });
}

void make_bolt(Plan& plan) {
  mix(plan, [] { return metal_click(0xb011, 1.0f, 0.2f); }, 0.0f, 1.0f);
  mix(plan, [] { return metal_click(0xb012, 0.88f, 0.45f); }, 0.22f, 0.9f);
}

void make_reload(Plan& plan) {
  mix(plan, [] { return metal_click(0x7e01, 1.1f, 0.1f); }, 0.0f, 0.7f);
  slide(plan, 0x7e02, 0.26f, 3200, 0.07f, 0.35f);
  mix(plan, [] { return metal_click(0x7e03, 0.95f, 0.3f); }, 0.36f, 0.9f);
  slide(plan, 0x7e04, 0.2f, 2700, 0.48f, 0.3f);
  mix(plan, [] { return metal_click(0x7e05, 0.8f, 0.6f); }, 0.7f, 1.0f);
}

Samples make_hit() {
  Samples s(samples_for(0.35f));
  Noise noise(0x4177);
  Biquad dull, dust;
  dull.set_lowpass(400, 0.8f);
  dust.set_highpass(2000, 0.7f);
  Sine body;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = time_of(i);
    float n = noise.next();
    float thud = 2.5f * dull.process(n) * attack_decay(t, 0.001f, 0.05f);
    float mass = body.next(contour(t, {{0, 90}, {0.15f, 40}})) * attack_decay(t, 0.002f, 0.08f);
    float spray = dust.process(n) * attack_decay(t, 0.002f, 0.015f);
    s[i] = thud + mass + 0.08f * spray;
  }
  mix(s, burst(0x4178, 2500, 0.7f, 0.0002f, 0.002f, 0.03f), 0, 0.5f);
  return s;
}

Samples make_scope() {
  Samples s;
  mix(s, burst(0x5c01, 1800, 1.2f, 0.0005f, 0.003f, 0.04f), 0, 1.0f);
  mix(s, ring(1150, 0.01f), 0, 0.3f);
  mix(s, burst(0x5c02, 1500, 1.2f, 0.0005f, 0.003f, 0.04f), 0.045f, 0.5f);
  mix(s, ring(950, 0.008f), 0.045f, 0.2f);
  // Glass and rubber: soften the edge of the ticks.
  Biquad soft;
  soft.set_lowpass(3000, 0.7f);
  for (float& v : s) v = soft.process(v);
  return s;
}

}  // namespace veldt::soundgen
