#pragma once
// The state of one run of the game that outlives scene loads: the game's shared record, its
// language manager, the bridge and the class-wide flags and counters of its scripts. The
// runtime owns one; the game's singletons are parts of the run state in use, so two runtimes in
// one process do not see each other's. Outside a runtime (a world built by hand in a test) a
// run state of the process stands in.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace veldt {

class RunState {
 public:
  RunState();
  ~RunState();
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  // The run state in use: the one made current last among those alive.
  static RunState& current();
  void make_current();

  // The part of type T, made by `make` (returning a new T) on first use in this run.
  template <class T, class Make>
  T& part(Make make) {
    return at<T>(slot_of<T>(), make);
  }
  template <class T>
  T& part() {
    return part<T>([] { return new T(); });
  }

  // A slot of its own for one declared value (RunValue), the same in every run state.
  static size_t new_slot() { return next_slot_++; }
  // The declared counters and flags (a RunValue of an integer or bool), read and written in the
  // run state in use. A replay keeps them with its start by name, since the order in which a
  // build declares them is its static initialisation order, which another build need not share.
  struct Number {
    std::string name;
    std::function<int64_t()> get;
    std::function<void(int64_t)> set;
  };
  static const std::vector<Number>& numbers() { return all_numbers(); }
  // The number of that name, or null.
  static const Number* number(const std::string& name);
  // Throws on a name declared twice: two values would share one place in a replay.
  static void declare(Number number);
  template <class T, class Make>
  T& at(size_t slot, Make make) {
    if (slot >= parts_.size()) parts_.resize(slot + 1);
    if (!parts_[slot]) parts_[slot] = std::shared_ptr<void>(std::unique_ptr<T>(make()));
    return *static_cast<T*>(parts_[slot].get());
  }

 private:
  template <class T>
  static size_t slot_of() {
    static const size_t slot = new_slot();
    return slot;
  }
  static std::vector<Number>& all_numbers() {
    static std::vector<Number> all;
    return all;
  }
  inline static size_t next_slot_ = 0;
  std::vector<std::shared_ptr<void>> parts_;
};

// A class-wide value of a script, one per run: declared as `inline static RunValue<int>
// count{"l6movelion::count", 0};` and used as the value it holds (`++count`, `count == 3`). A
// counter or flag is named ("class::member"), as a replay finds it by that name; other values
// (a pointer to the run's current object) are not kept by a replay and have no name.
template <class T>
class RunValue {
 public:
  RunValue(const char* name, T initial) requires std::is_integral_v<T> : initial_(initial) {
    RunState::declare(
        {name, [this] { return int64_t(get()); }, [this](int64_t v) { get() = T(v); }});
  }
  explicit RunValue(T initial = T()) requires(!std::is_integral_v<T>)
      : initial_(std::move(initial)) {}
  T& get() const {
    return RunState::current().at<T>(slot_, [this] { return new T(initial_); });
  }
  operator T&() const { return get(); }
  RunValue& operator=(T v) {
    get() = std::move(v);
    return *this;
  }
  T& operator++() { return ++get(); }
  T operator->() const { return get(); }

 private:
  T initial_;
  size_t slot_ = RunState::new_slot();
};

}  // namespace veldt
