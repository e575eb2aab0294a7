#pragma once
// A sound made as a list of steps that may stop between any two samples and go on later: how the
// game makes a long sound across frames without holding one of them up. Run in one go, it is
// the plain recipe, sample for sample.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "tools/soundgen/synth.h"

namespace veldt::soundgen {

class Plan {
 public:
  Plan() = default;
  Plan(const Plan&) = delete;  // the steps hold references to the plan's buffers
  Plan& operator=(const Plan&) = delete;

  // The sound being made.
  Samples& samples() { return samples_; }
  // A working buffer of the plan's own (a part mixed in later), kept as long as the plan.
  Samples& buffer() { return buffers_.emplace_back(); }

  // A step done whole: a short sound made at once, a buffer sized, copied or measured.
  void once(std::function<void()> step);
  // A step that calls body(i) for each i below count(), counted as the step begins.
  void each(std::function<size_t()> count, std::function<void(size_t)> body);

  // Goes on for at most `budget` samples (a whole step counts as one); true once every step is
  // done.
  bool run(size_t budget);

 private:
  struct Step {
    std::function<void()> once;
    std::function<size_t()> count;
    std::function<void(size_t)> body;
  };
  Samples samples_;
  std::deque<Samples> buffers_;  // a deque: buffers stay where the steps saw them
  std::vector<Step> steps_;
  size_t next_ = 0;                   // the step under way
  size_t at_ = 0, end_ = 0;           // inside an `each` step
  bool counted_ = false;              // whether the step under way has read its count
};

// Noise band-passed at `freq`, trembling at `tremble_hz` by `depth` (a share of its level) and
// shaped by `envelope(t)`, as steps into `s`: an insect's buzz, metal scraping along metal.
template <typename Envelope>
void trembling_noise(Plan& plan, Samples& s, uint32_t seed, float length, float freq, float q,
                     float tremble_hz, float depth, Envelope envelope) {
  plan.once([&s, length] { s.assign(samples_for(length), 0.0f); });
  struct Buzz {
    Noise noise;
    Biquad band;
    Sine tremble;
  } buzz{Noise(seed), {}, {}};
  buzz.band.set_bandpass(freq, q);
  plan.each([&s] { return s.size(); }, [&s, buzz, tremble_hz, depth, envelope](size_t i) mutable {
    const float level = 1 - depth + depth * buzz.tremble.next(tremble_hz);
    s[i] = buzz.band.process(buzz.noise.next()) * level * envelope(time_of(i));
  });
}

// mix() and add_echo() as steps, for a sound made in steps: `src` is filled by earlier steps,
// or `part` makes it in a step of its own.
void mix(Plan& plan, const Samples& src, float at, float gain);
void mix(Plan& plan, std::function<Samples()> part, float at, float gain);
void add_echo(Plan& plan, float delay, float gain, float lowpass_freq);
// finish() as steps: the bisection's 40 passes over the sound are most of a sound's cost.
void finish(Plan& plan, float loudness);

}  // namespace veldt::soundgen
