#pragma once
// Building blocks of the procedural sounds. Every sound is made of these at one fixed rate,
// with seeded noise, so each build writes the same bytes.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace veldt::soundgen {

constexpr int kSampleRate = 44100;
constexpr float kTwoPi = 6.28318530717958647692f;

using Samples = std::vector<float>;

inline int samples_for(float seconds) {
  return static_cast<int>(seconds * kSampleRate + 0.5f);
}
inline float time_of(int sample) {
  return static_cast<float>(sample) / kSampleRate;
}

// White noise in [-1, 1] from a xorshift generator: the same numbers on every platform.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float next();

 private:
  uint32_t state_;
};

// Second-order filter in the cookbook forms. Coefficients may change every sample (sweeps);
// the state carries over.
class Biquad {
 public:
  void set_lowpass(float freq, float q);
  void set_highpass(float freq, float q);
  // A gain of exactly 1 at the centre frequency.
  void set_bandpass(float freq, float q);
  float process(float x);

 private:
  void set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// Sine whose phase runs on through frequency glides.
class Sine {
 public:
  float next(float freq);

 private:
  double phase_ = 0;
};

// Band-limited sawtooth (polyBLEP): the buzz of a voice without aliasing whistles.
class Saw {
 public:
  float next(float freq);

 private:
  double phase_ = 0;
};

// A bank of parallel band-pass resonances: the vocal tract over a buzzing source.
struct Formant {
  float freq;
  float q;
  float gain;
};
class FormantBank {
 public:
  explicit FormantBank(std::vector<Formant> formants);
  // `shift` scales every centre frequency (a mouth opening or closing).
  float process(float x, float shift = 1.0f);

 private:
  std::vector<Formant> formants_;
  std::vector<Biquad> filters_;
};

// Linear rise over `attack`, then exponential fall with time constant `tau`.
float attack_decay(float t, float attack, float tau);
// Smooth rise over `attack`, hold, and fall over `release` ending at `length`.
float swell(float t, float length, float attack, float release);
// Straight-line interpolation of a contour given as (time, value) points.
struct Point {
  float t;
  float value;
};
float contour(float t, std::span<const Point> points);
inline float contour(float t, std::initializer_list<Point> points) {
  return contour(t, std::span(points.begin(), points.size()));  // no vector made per sample
}

// A struck resonance: a sine at `freq` ringing down with time constant `tau` until inaudible.
Samples ring(float freq, float tau);
// A noise burst shaped by attack_decay and a band-pass at `freq`.
Samples burst(uint32_t seed, float freq, float q, float attack, float tau, float length);
// Adds `src` into `dst` from `at` seconds on, scaled by `gain`; `dst` grows as needed.
void mix(Samples& dst, const Samples& src, float at, float gain);
// Loudness as the ear takes a short sound: the RMS of its loudest 100 ms, in dBFS.
float loudness_db(const Samples& s);
// The running sum behind loudness_db, fed a sound of `length` samples in order; `fed` holds
// the samples fed so far (it reads the one leaving the window).
class LoudestWindow {
 public:
  explicit LoudestWindow(size_t length);
  void add(size_t i, float v, const Samples& fed);
  float db() const;

 private:
  size_t window_;
  double sum_ = 0, loudest_ = 0;
};
// Fades the last few milliseconds to zero and brings the sound to `loudness` dBFS (as above),
// its peaks held under kPeakCeiling by a soft limiter where the target needs more. (plan.h has
// it as steps.)
void finish(Samples& s, float loudness);
constexpr float kPeakCeiling = 0.89f;
// The last few milliseconds faded to zero, so a sound never ends on a click.
void fade_out(Samples& s);
// Leaves quiet samples alone and bends the loud ones smoothly under the ceiling.
float limit(float v);

}  // namespace veldt::soundgen
