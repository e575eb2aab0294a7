// Animal calls: a buzzing source (sawtooth plus breath noise) shaped by formant resonances,
// with pitch, loudness and mouth contours per animal.

#include "tools/soundgen/sounds.h"

namespace veldt::soundgen {

namespace {

struct Voice {
  float length = 1;
  std::vector<Point> pitch;                // fundamental, Hz
  std::vector<Point> loudness = {{0, 1}};  // shape inside the attack and release
  std::vector<Point> mouth = {{0, 1}};     // scales every formant: opening raises them
  std::vector<Formant> formants;
  float attack = 0.05f;
  float release = 0.2f;
  float breath = 0.05f;                       // share of noise in the source
  float jitter = 0.01f;                       // slow random pitch wander, rms fraction of the pitch
  float vibrato_rate = 5, vibrato_depth = 0;  // Hz; fraction of the pitch
  float tremolo_rate = 5, tremolo_depth = 0;  // Hz; fraction of the loudness
  uint32_t seed = 1;
};

// The voice's steps into `s`, a buffer of the plan's.
void speak(Plan& plan, Samples& s, const Voice& v) {
  plan.once([&s, length = v.length] { s.assign(samples_for(length), 0.0f); });
  struct Throat {
    Saw buzz;
    Noise noise, wander;
    Biquad slow;
    Sine vibrato, tremolo;
    FormantBank tract;
  } throat{{}, Noise(v.seed), Noise(v.seed * 7919u), {}, {}, {}, FormantBank(v.formants)};
  throat.slow.set_lowpass(12, 0.7f);
  plan.each([&s] { return s.size(); }, [&s, v, throat](size_t i) mutable {
    float t = time_of(i);
    // Noise slowed to 12 Hz has an rms near 1/70 of the full scale.
    float drift = 1 + v.jitter * 70 * throat.slow.process(throat.wander.next());
    float f0 = contour(t, v.pitch) * drift *
               (1 + v.vibrato_depth * throat.vibrato.next(v.vibrato_rate));
    float source = (1 - v.breath) * throat.buzz.next(f0) + v.breath * throat.noise.next();
    float shake = 1 - v.tremolo_depth * 0.5f * (1 + throat.tremolo.next(v.tremolo_rate));
    float amp = swell(t, v.length, v.attack, v.release) * contour(t, v.loudness) * shake;
    s[i] = throat.tract.process(source, contour(t, v.mouth)) * amp;
  });
}

std::vector<Point> scaled(std::vector<Point> points, float factor) {
  for (Point& p : points) p.value *= factor;
  return points;
}

}  // namespace

void make_lion_roar(Plan& plan) {
  Voice v;
  v.length = 2.8f;
  // A low growl that swells into the roar and sinks back.
  v.pitch = {{0, 55}, {0.9f, 70}, {1.5f, 150}, {2.0f, 130}, {2.8f, 80}};
  v.loudness = {{0, 0.35f}, {1.0f, 0.5f}, {1.6f, 1.0f}, {2.2f, 0.8f}, {2.8f, 0.3f}};
  v.mouth = {{0, 0.7f}, {1.2f, 0.8f}, {1.6f, 1.15f}, {2.8f, 0.9f}};
  v.formants = {{320, 4, 1.0f}, {750, 5, 0.7f}, {1350, 6, 0.4f}, {2400, 8, 0.15f}};
  v.attack = 0.3f;
  v.release = 0.6f;
  v.breath = 0.35f;
  v.jitter = 0.03f;
  v.tremolo_rate = 30;  // the rattle of a growl
  v.tremolo_depth = 0.5f;
  v.seed = 0x110a;
  speak(plan, plan.samples(), v);
}

void make_wolf_howl(Plan& plan) {
  // Nearly a pure tone: a sine and two faint harmonics, gliding up, held with vibrato, falling.
  const float length = 3.2f;
  Samples& s = plan.samples();
  plan.once([&s, length] { s.resize(samples_for(length)); });
  struct Throat {
    std::vector<Point> pitch = {{0, 380}, {0.5f, 620}, {0.8f, 700}, {2.4f, 680}, {3.2f, 480}};
    Sine vibrato, first, second, third;
    Noise noise{0x3017};
    Biquad breath;
  } throat;
  plan.each([&s] { return s.size(); }, [&s, length, throat](size_t i) mutable {
    float t = time_of(i);
    float f0 = contour(t, throat.pitch) * (1 + 0.012f * throat.vibrato.next(5.5f));
    throat.breath.set_bandpass(2 * f0, 6);
    float tone = throat.first.next(f0) + 0.18f * throat.second.next(2 * f0) +
                 0.06f * throat.third.next(3 * f0);
    float amp = swell(t, length, 0.25f, 0.7f) * contour(t, {{0, 0.7f}, {0.8f, 1}, {3.2f, 0.8f}});
    s[i] = (tone + 0.3f * throat.breath.process(throat.noise.next())) * amp;
  });
}

void make_zebra(Plan& plan) {
  // A run of barking yelps, each a quick rise and fall, the run sinking in pitch.
  Voice yelp;
  yelp.length = 0.16f;
  yelp.formants = {{900, 4, 1.0f}, {1700, 5, 0.6f}, {2800, 6, 0.3f}};
  yelp.attack = 0.015f;
  yelp.release = 0.06f;
  yelp.breath = 0.25f;
  yelp.jitter = 0.02f;
  const std::vector<Point> pitch = {{0, 620}, {0.05f, 700}, {0.16f, 420}};
  const float starts[] = {0, 0.24f, 0.44f, 0.62f, 0.8f, 0.97f};
  for (int k = 0; k < 6; ++k) {
    yelp.pitch = scaled(pitch, 1.0f - 0.05f * k);
    yelp.seed = 0x2eb0 + k;
    Samples& one = plan.buffer();
    speak(plan, one, yelp);
    mix(plan, one, starts[k], 1.0f - 0.08f * k);
  }
}

void make_cow(Plan& plan) {
  Voice v;
  v.length = 1.8f;
  v.pitch = {{0, 95}, {0.4f, 118}, {1.2f, 112}, {1.8f, 85}};
  v.loudness = {{0, 0.6f}, {0.5f, 1}, {1.8f, 0.7f}};
  v.mouth = {{0, 0.55f}, {0.5f, 1.0f}, {1.4f, 1.05f}, {1.8f, 0.7f}};  // "mmm" opening to "ooo"
  v.formants = {{270, 5, 1.0f}, {650, 6, 0.5f}, {2300, 8, 0.06f}};
  v.attack = 0.18f;
  v.release = 0.4f;
  v.breath = 0.06f;
  v.seed = 0xc0e;
  speak(plan, plan.samples(), v);
}

void make_sheep(Plan& plan) {
  Voice v;
  v.length = 1.1f;
  v.pitch = {{0, 330}, {0.15f, 360}, {1.1f, 300}};
  v.mouth = {{0, 0.8f}, {0.12f, 1.0f}};
  v.formants = {{750, 5, 1.0f}, {1250, 6, 0.6f}, {2600, 8, 0.25f}};
  v.attack = 0.05f;
  v.release = 0.25f;
  v.breath = 0.12f;
  v.vibrato_rate = v.tremolo_rate = 7;  // the bleat's wavering
  v.vibrato_depth = 0.03f;
  v.tremolo_depth = 0.6f;
  v.seed = 0x5ee9;
  speak(plan, plan.samples(), v);
}

void make_goat(Plan& plan) {
  Voice v;
  v.length = 0.95f;
  v.pitch = {{0, 460}, {0.2f, 520}, {0.95f, 400}};
  // Nasal: a weak first formant and narrow, strong upper ones.
  v.formants = {{300, 6, 0.25f}, {1050, 8, 1.0f}, {2500, 10, 0.7f}, {3500, 10, 0.3f}};
  v.attack = 0.03f;
  v.release = 0.2f;
  v.breath = 0.08f;
  v.vibrato_rate = v.tremolo_rate = 11;
  v.vibrato_depth = 0.04f;
  v.tremolo_depth = 0.45f;
  v.seed = 0x90a7;
  speak(plan, plan.samples(), v);
}

}  // namespace veldt::soundgen
