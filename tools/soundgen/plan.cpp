/*
 * Runs a recipe as a queue of steps that can pause between samples, and offers mixing, echo and
 * loudness levelling in that form. Apart from run(), the functions here append closures; sample
 * data is touched when run() reaches them, in the order they were added. Steps hand data on
 * through references to buffers and read sizes as they begin, because a buffer may still be empty
 * while the plan is built.
 */
#include "tools/soundgen/plan.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace veldt::soundgen {

void Plan::once(std::function<void()> step) {
  steps_.push_back({std::move(step), nullptr, nullptr});
}

void Plan::each(std::function<size_t()> count, std::function<void(size_t)> body) {
  steps_.push_back({nullptr, std::move(count), std::move(body)});
}

bool Plan::run(size_t budget) {
  while (next_ < steps_.size()) {
    Step& step = steps_[next_];
    if (step.once) {
      if (budget == 0) return false;
      step.once();
      --budget;
      ++next_;
      continue;
    }
    if (!counted_) {
      at_ = 0;
      end_ = step.count();
      counted_ = true;
    }
    // Comparing what is left with the budget avoids overflow in at_ + budget when the budget is
    // SIZE_MAX. With end_ 1000, at_ 900 and budget 300, stop is 1000 and 200 passes to the next
    // step.
    const size_t stop = end_ - at_ > budget ? at_ + budget : end_;
    budget -= stop - at_;
    for (; at_ < stop; ++at_) step.body(at_);
    if (at_ < end_) return false;
    counted_ = false;
    ++next_;
  }
  return true;
}

void mix(Plan& plan, const Samples& src, float at, float gain) {
  Samples& dst = plan.samples();
  const size_t start = samples_for(at);
  // src is held by reference, so it must outlive the run; dst grows here, before the additions
  // index into it.
  plan.once([&dst, &src, start] {
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  });
  plan.each([&src] { return src.size(); },
            [&dst, &src, start, gain](size_t i) { dst[start + i] += gain * src[i]; });
}

void mix(Plan& plan, std::function<Samples()> part, float at, float gain) {
  Samples& src = plan.buffer();
  plan.once([&src, part = std::move(part)] { src = part(); });
  mix(plan, src, at, gain);
}

void add_echo(Plan& plan, float delay, float gain, float lowpass_freq) {
  Samples& s = plan.samples();
  Samples& copy = plan.buffer();
  Biquad dull;
  dull.set_lowpass(lowpass_freq, 0.7f);
  plan.once([&s, &copy] { copy = s; });
  plan.each([&copy] { return copy.size(); },
            [&copy, dull](size_t i) mutable { copy[i] = dull.process(copy[i]); });
  mix(plan, copy, delay, gain);
}

void finish(Plan& plan, float loudness) {
  Samples& s = plan.samples();
  Samples& gained = plan.buffer();  // the sound at the gain being tried
  struct Search {
    LoudestWindow window{0};
    bool silent = false;
    float low = -60, high = 40, mid = 0;
    float gain = 1;
  };
  // std::function copies its closure, so the steps share one Search through a pointer.
  auto search = std::make_shared<Search>();
  auto all = [&s, search] { return search->silent ? size_t(0) : s.size(); };
  // Samples arrive in order, so the value leaving the window is already this pass's own.
  auto measure = [&gained, search](size_t i, float v) {
    gained[i] = v;
    search->window.add(i, v, gained);
  };
  plan.once([&s, &gained, search] {
    fade_out(s);
    gained.resize(s.size());
    search->window = LoudestWindow(s.size());
  });
  plan.each(all, [&s, measure](size_t i) { measure(i, s[i]); });
  plan.once([search] { search->silent = search->window.db() <= -200; });
  // The limiter takes back some of the gain, so the gain is found by bisection: louder input
  // never comes out quieter.
  for (int pass = 0; pass < 40; ++pass) {
    plan.once([&s, search] {
      search->mid = (search->low + search->high) / 2;
      search->gain = std::pow(10.0f, search->mid / 20.0f);
      search->window = LoudestWindow(s.size());
    });
    plan.each(all, [&s, search, measure](size_t i) { measure(i, limit(s[i] * search->gain)); });
    plan.once([search, loudness] {
      if (!search->silent) (search->window.db() < loudness ? search->low : search->high) = search->mid;
    });
  }
  // low is the highest gain tried that stayed under the target, or -60 dB if none did.
  plan.once([search] { search->gain = std::pow(10.0f, search->low / 20.0f); });
  plan.each(all, [&s, search](size_t i) { s[i] = limit(s[i] * search->gain); });
}

}  // namespace veldt::soundgen
