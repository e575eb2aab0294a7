/*
 * Generates, filters, shapes and levels sound one sample at a time. Oscillators, noise and filters
 * keep state between calls, so an instance must be called once per sample, in order, while the
 * envelopes depend on their arguments alone. The whole-buffer functions loop over these, and
 * finish() lends its buffer to a Plan so that levelling has a single implementation.
 */
#include "tools/soundgen/synth.h"

#include "tools/soundgen/plan.h"

#include <algorithm>
#include <cmath>

namespace veldt::soundgen {

namespace {

// Radians per sample. The clamp to 1..19845 Hz keeps sweeps below half the sample rate, where the
// filter formulas hold.
double angular(float freq) {
  return 2.0 * 3.14159265358979323846 * std::clamp(freq, 1.0f, 0.45f * kSampleRate) / kSampleRate;
}

float smoothstep(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

}  // namespace

// A zero state would stay zero for good, hence the constructor's check. The top 24 bits fit a
// float exactly and map to -1 up to just under 1.
float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::set_lowpass(float freq, float q) {
  double w = angular(freq), c = std::cos(w), alpha = std::sin(w) / (2 * q);
  set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::set_highpass(float freq, float q) {
  double w = angular(freq), c = std::cos(w), alpha = std::sin(w) / (2 * q);
  set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::set_bandpass(float freq, float q) {
  double w = angular(freq), c = std::cos(w), alpha = std::sin(w) / (2 * q);
  set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::process(float x) {
  // Transposed direct form II: stays well-behaved while coefficients sweep.
  double y = b0_ * x + z1_;
  // z1_ takes the old z2_, so it must be updated first.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

float Sine::next(float freq) {
  float v = static_cast<float>(std::sin(phase_));
  phase_ = std::fmod(phase_ + angular(freq), 2.0 * 3.14159265358979323846);
  return v;
}

float Saw::next(float freq) {
  double dt = std::clamp(freq, 1.0f, 0.45f * kSampleRate) / kSampleRate;
  double t = phase_;
  double v = 2 * t - 1;
  // Within one step of the wrap, a parabola rounds off the jump from 1 to -1: at t = 0 the raw -1
  // becomes 0, and just before the wrap 1 also nears 0.
  if (t < dt) {
    t /= dt;
    v -= t + t - t * t - 1;
  } else if (t > 1 - dt) {
    t = (t - 1) / dt;
    v -= t * t + t + t + 1;
  }
  phase_ += dt;
  if (phase_ >= 1) phase_ -= 1;
  return static_cast<float>(v);
}

FormantBank::FormantBank(std::vector<Formant> formants)
    : formants_(std::move(formants)), filters_(formants_.size()) {}

float FormantBank::process(float x, float shift) {
  float y = 0;
  for (size_t i = 0; i < formants_.size(); ++i) {
    filters_[i].set_bandpass(formants_[i].freq * shift, formants_[i].q);
    y += formants_[i].gain * filters_[i].process(x);
  }
  return y;
}

float attack_decay(float t, float attack, float tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

float swell(float t, float length, float attack, float release) {
  if (t < 0 || t > length) return 0;
  return smoothstep(t / attack) * smoothstep((length - t) / release);
}

// Points must be non-empty and sorted by time. Here t is past a.t, so two points at the same time
// never divide by zero. Between (0, 55) and (0.9, 70), t = 0.45 gives 62.5.
float contour(float t, std::span<const Point> points) {
  if (t <= points.front().t) return points.front().value;
  for (size_t i = 1; i < points.size(); ++i) {
    if (t <= points[i].t) {
      const Point& a = points[i - 1];
      const Point& b = points[i];
      return a.value + (b.value - a.value) * (t - a.t) / (b.t - a.t);
    }
  }
  return points.back().value;
}

Samples ring(float freq, float tau) {
  Samples s(samples_for(7 * tau));  // down by 60 dB
  Sine osc;
  for (size_t i = 0; i < s.size(); ++i) s[i] = osc.next(freq) * std::exp(-time_of(i) / tau);
  return s;
}

Samples burst(uint32_t seed, float freq, float q, float attack, float tau, float length) {
  Samples s(samples_for(length));
  Noise noise(seed);
  Biquad band;
  band.set_bandpass(freq, q);
  for (size_t i = 0; i < s.size(); ++i) {
    s[i] = band.process(noise.next()) * attack_decay(time_of(i), attack, tau);
  }
  return s;
}

// `at` must not be negative, since start is unsigned.
void mix(Samples& dst, const Samples& src, float at, float gain) {
  size_t start = samples_for(at);
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

float loudness_db(const Samples& s) {
  LoudestWindow window(s.size());
  for (size_t i = 0; i < s.size(); ++i) window.add(i, s[i], s);
  return window.db();
}

// The window is 4410 samples, or the whole sound if shorter, so a brief click is not averaged with
// silence.
LoudestWindow::LoudestWindow(size_t length)
    : window_(std::min(length, static_cast<size_t>(samples_for(0.1f)))) {}

// Only full windows compete: with 4410 samples the first is complete at i = 4409, and i = 4410
// drops sample 0.
void LoudestWindow::add(size_t i, float v, const Samples& fed) {
  sum_ += double(v) * v;
  if (i >= window_) sum_ -= double(fed[i - window_]) * fed[i - window_];
  if (i + 1 >= window_) loudest_ = std::max(loudest_, sum_ / double(window_));
}

// loudest_ is a mean square, so 10 * log10 already gives the RMS in dB. finish() recognises
// silence by the -200.
float LoudestWindow::db() const {
  return loudest_ > 0 ? float(10 * std::log10(loudest_)) : -200;
}

// tanh has slope 1 at zero, so the curve leaves the knee without a corner: 0.5 stays 0.5, while
// 1.0 comes out near 0.83.
float limit(float v) {
  constexpr float knee = 0.5f, room = kPeakCeiling - knee;
  const float a = std::abs(v);
  if (a <= knee) return v;
  return std::copysign(knee + room * std::tanh((a - knee) / room), v);
}

// Counts back from the end, so the last sample is multiplied by exactly zero; an empty sound is
// left alone.
void fade_out(Samples& s) {
  size_t fade = std::min(s.size(), static_cast<size_t>(samples_for(0.005f)));
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void finish(Samples& s, float loudness) {
  Plan plan;
  plan.samples() = std::move(s);
  finish(plan, loudness);
  plan.run(SIZE_MAX);
  s = std::move(plan.samples());
}

}  // namespace veldt::soundgen
