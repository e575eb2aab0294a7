/*
 * Turns a recorded attempt into compact bytes and back. encode_replay writes the magic, the format
 * number, the start, the steps, the outcome and the digest, then seals them with a checksum;
 * decode_replay checks the size, magic, format and checksum before it parses the rest. The write
 * and read functions mirror each other field by field, so a change on one side needs its twin on
 * the other. Both sides also carry running state through the steps (recent positions, the current
 * frame time) that has to change at the same points. A refusal while reading is thrown as Bad and
 * leaves decode_replay as an error text.
 */
#include "app/replay_format.h"

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/core/bit_copy.h"
#include "engine/core/time.h"

namespace veldt {

namespace {

constexpr char kMagic[4] = {'V', 'R', 'P', 'L'};
constexpr size_t kMaxString = 1024;
constexpr size_t kMaxPrefs = 4096;
constexpr size_t kMaxNumbers = 1024;

// Step codes: the low four bits; the high four carry a small value (a phase, a key's kind).
enum Op : uint8_t {
  // A code's place in this list is its number in the file, so reordering changes the format. The
  // sixteen codes fill the low four bits; a further kind of step has to share a code through the
  // high bits, as kPointer and kScreen do.
  kEnd = 0, kRun, kDtMicros, kDtRaw, kCheck, kAnswer, kTouch, kKey, kMouseMove, kMouseDelta,
  kMouseButton, kScroll, kTilt, kScreen, kAim,
  kPointer  // high: 0 the mouse is there, 1 the pointer freed, 2 locked, 3 a gamepad is there
};

// FNV-1a over the first n bytes. The cast to uint8_t stops bytes from 0x80 up being sign-extended
// where char is signed, so the sum is the same on every platform.
uint32_t fnv32(const std::string& s, size_t n) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < n; ++i) h = (h ^ uint8_t(s[i])) * 16777619u;
  return h;
}

// Positions repeat (the middle of a button, the finger's last place): a hit costs one byte.
class PositionCache {
 public:
  // Gives the slot of an equal point or -1. Bits are compared, not values, so that even a NaN
  // finds itself again.
  int find(Vec2 p) const {
    for (int i = 0; i < int(seen_.size()); ++i)
      if (bit_copy<uint64_t>(seen_[i]) == bit_copy<uint64_t>(p)) return i;
    return -1;
  }
  // With eight points held, the oldest goes and the others move down a slot. The file refers to
  // slots, so writer and reader must add the same points in the same order.
  void add(Vec2 p) {
    if (seen_.size() == kSize) seen_.erase(seen_.begin());
    seen_.push_back(p);
  }
  const std::vector<Vec2>& seen() const { return seen_; }

 private:
  static constexpr size_t kSize = 8;
  std::vector<Vec2> seen_;
};

class Writer {
 public:
  void byte(uint8_t b) { out += char(b); }
  void varint(uint64_t v) {
    // Seven bits go into each byte, lowest first, and the top bit says that more follow: 300
    // becomes 0xAC 0x02.
    while (v >= 0x80) {
      byte(uint8_t(v | 0x80));
      v >>= 7;
    }
    byte(uint8_t(v));
  }
  // Zigzag: 0, -1, 1, -2 become 0, 1, 2, 3, so small negative numbers stay short too.
  void svarint(int64_t v) { varint((uint64_t(v) << 1) ^ uint64_t(v >> 63)); }
  // Quarter pixels and other round values take a byte or two; anything else its bits.
  void real(float f) {
    // The lowest bit of the written number tells the forms apart: 0 for zigzagged quarters, 1 for
    // raw float bits. 12.5 is 50 quarters, zigzagged 100, written as 200 in two bytes. Below 2^24
    // a float holds each whole number of quarters exactly.
    float q = f * 4;
    if (std::isfinite(f) && q == std::trunc(q) && std::fabs(q) < (1 << 24))
      varint(uint64_t(((int64_t(q) << 1) ^ (int64_t(q) >> 63))) << 1);
    else
      varint((uint64_t(bit_copy<uint32_t>(f)) << 1) | 1);
  }
  void fixed64(uint64_t v) {
    for (int i = 0; i < 8; ++i) byte(uint8_t(v >> (8 * i)));
  }
  void fixed32(uint32_t v) {
    for (int i = 0; i < 4; ++i) byte(uint8_t(v >> (8 * i)));
  }
  void text(const std::string& s) {
    varint(s.size());
    out += s;
  }
  void position(PositionCache& cache, Vec2 p) {
    int at = cache.find(p);
    // 0 announces a new point, whose coordinates follow; k above 0 means slot k - 1 of the cache.
    varint(uint64_t(at + 1));
    if (at >= 0) return;
    real(p.x);
    real(p.y);
    cache.add(p);
  }
  std::string out;
};

InputEvent event(InputEvent::Kind kind, int id = 0, TouchPhase phase = TouchPhase::Began,
                 Vec3 value = {}) {
  InputEvent e;
  e.kind = kind;
  e.id = id;
  e.phase = phase;
  e.value = value;
  return e;
}

struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the bytes before `end` and throws Bad instead of passing it. The string is held by
// reference and must outlive the reader.
class Reader {
 public:
  explicit Reader(const std::string& s, size_t end) : s_(s), end_(end) {}
  uint8_t byte() {
    if (at_ >= end_) throw Bad("the file ends too soon (truncated?)");
    return uint8_t(s_[at_++]);
  }
  uint64_t varint() {
    uint64_t v = 0;
    // The shift runs from 0 to 63, so ten bytes is the most a number may take; a tenth byte that
    // still announces another is refused.
    for (int shift = 0; shift < 64; shift += 7) {
      uint8_t b = byte();
      v |= uint64_t(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
    throw Bad("a number is too long");
  }
  int64_t svarint() {
    uint64_t v = varint();
    // Undoes the zigzag: 3 gives 1 ^ -1, which is -2.
    return int64_t(v >> 1) ^ -int64_t(v & 1);
  }
  // The range is checked on the full 64 bits, so callers can narrow the result to int or int32_t
  // without losing anything.
  int64_t bounded(int64_t lo, int64_t hi, const char* what) {
    int64_t v = svarint();
    if (v < lo || v > hi) throw Bad(std::string(what) + " is out of range");
    return v;
  }
  float real() {
    uint64_t v = varint();
    if (v & 1) {
      // The raw form holds the 32 bits of a float; a larger value would lose bits in the cast.
      if ((v >> 1) > 0xffffffffu) throw Bad("a number is too long");
      return bit_copy<float>(uint32_t(v >> 1));
    }
    uint64_t z = v >> 1;
    int64_t q = int64_t(z >> 1) ^ -int64_t(z & 1);
    // The same limits as in Writer::real, so the conversion to float is exact.
    if (q >= (1 << 24) || q <= -(1 << 24)) throw Bad("a number is out of range");
    return float(q) / 4;
  }
  uint64_t fixed64() {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(byte()) << (8 * i);
    return v;
  }
  uint32_t fixed32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(byte()) << (8 * i);
    return v;
  }
  std::string text() {
    uint64_t n = varint();
    // The length is checked against both limits before the copy, so a false length neither
    // allocates much nor reaches past the end.
    if (n > kMaxString || n > end_ - at_) throw Bad("a text is too long");
    std::string t = s_.substr(at_, n);
    at_ += n;
    return t;
  }
  Vec2 position(PositionCache& cache) {
    uint64_t at = varint();
    if (at > cache.seen().size()) throw Bad("a position refers to nothing");
    if (at > 0) return cache.seen()[at - 1];
    // Braces evaluate from left to right, so x is read before y; the arguments of a function call
    // would have no such order.
    Vec2 p{real(), real()};
    cache.add(p);
    return p;
  }
  bool done() const { return at_ == end_; }

 private:
  const std::string& s_;
  size_t end_;
  size_t at_ = 0;
};

void write_start(Writer& w, const ReplayStart& s) {
  w.text(s.build);
  w.fixed64(s.content);
  w.text(s.scene);
  w.text(s.entered);
  w.byte(s.briefed);
  w.text(s.channel);
  w.svarint(s.age);
  w.byte(s.rewards);
  w.real(s.video_seconds);
  w.svarint(s.test_mode);
  w.varint(s.prefs.size());
  for (const auto& [key, value] : s.prefs) {
    w.text(key);
    // The byte before each value tells its type: 0 for an integer, 1 for a text.
    if (auto* i = std::get_if<int32_t>(&value)) {
      w.byte(0);
      w.svarint(*i);
    } else {
      w.byte(1);
      w.text(std::get<std::string>(value));
    }
  }
  for (int32_t v : {s.index, s.namber, s.value, s.kill_index}) w.svarint(v);
  // Four flags share a byte, one bit each from the lowest up: istrue and is_zoom alone give 5.
  w.byte(uint8_t(s.istrue | s.is_unlock << 1 | s.is_zoom << 2 | s.is_show << 3));
  w.real(s.record_time);
  w.varint(s.draws);
  w.varint(s.numbers.size());
  for (const auto& [name, value] : s.numbers) {
    w.text(name);
    w.svarint(value);
  }
  w.svarint(s.game_ns);
  w.svarint(s.real_ns);
  w.svarint(s.accumulator_ns);
  w.varint(s.frame);
  w.real(s.time_scale);
  w.real(s.fixed_delta);
  w.real(s.max_delta);
  w.svarint(s.width);
  w.svarint(s.height);
  w.real(s.aim_sensitivity);
  w.byte(uint8_t(s.has_mouse | s.desktop_controls << 1 | s.pointer_locked << 2 |
                 s.has_gamepad << 3));
  for (int v : s.insets) w.svarint(v);
}

bool flag(Reader& r) {
  uint8_t b = r.byte();
  if (b > 1) throw Bad("a yes-or-no value is neither");
  return b == 1;
}

ReplayStart read_start(Reader& r) {
  ReplayStart s;
  s.build = r.text();
  s.content = r.fixed64();
  s.scene = r.text();
  s.entered = r.text();
  if (s.scene.empty() || s.entered.empty()) throw Bad("no scene is named");
  s.briefed = flag(r);
  s.channel = r.text();
  s.age = int(r.bounded(0, 18, "the age"));
  s.rewards = flag(r);
  s.video_seconds = r.real();
  // Written as a negated test so that a NaN, for which each comparison is false, is refused as
  // well. The clock settings below use the same form.
  if (!(s.video_seconds >= 0 && s.video_seconds < 3600)) throw Bad("the video length is out of range");
  s.test_mode = int(r.bounded(-1, 1, "the test mode"));
  uint64_t n = r.varint();
  // The count is limited before the loop starts; the entries themselves are bounded by text() and
  // bounded().
  if (n > kMaxPrefs) throw Bad("too many preference values");
  for (uint64_t i = 0; i < n; ++i) {
    std::string key = r.text();
    uint8_t kind = r.byte();
    if (kind == 0)
      s.prefs.emplace_back(key, int32_t(r.bounded(INT32_MIN, INT32_MAX, "a preference value")));
    else if (kind == 1)
      s.prefs.emplace_back(key, r.text());
    else
      throw Bad("a preference value of no known kind");
  }
  for (int32_t* v : {&s.index, &s.namber, &s.value, &s.kill_index})
    *v = int32_t(r.bounded(INT32_MIN, INT32_MAX, "a field of the shared record"));
  uint8_t flags = r.byte();
  if (flags > 15) throw Bad("the shared record's flags are out of range");
  s.istrue = flags & 1, s.is_unlock = flags & 2, s.is_zoom = flags & 4, s.is_show = flags & 8;
  s.record_time = r.real();
  s.draws = r.varint();
  if (s.draws > (uint64_t(1) << 32)) throw Bad("the generator's draws are out of range");
  uint64_t numbers = r.varint();
  if (numbers > kMaxNumbers) throw Bad("too many class-wide values");
  for (uint64_t i = 0; i < numbers; ++i) {
    std::string name = r.text();
    // Written in name order, so a name given twice is seen here.
    if (!s.numbers.empty() && !(s.numbers.back().first < name))
      throw Bad("the class-wide values are not in name order");
    s.numbers.emplace_back(std::move(name), r.svarint());
  }
  // The cast on the first factor makes the whole product 64-bit; in nanoseconds a year does not
  // fit an int.
  constexpr int64_t kYear = int64_t(3600) * 24 * 365 * kNsPerSecond;
  s.game_ns = r.bounded(0, kYear, "the game clock");
  s.real_ns = r.bounded(0, kYear, "the real clock");
  s.accumulator_ns = r.bounded(0, 60 * kNsPerSecond, "the physics accumulator");
  s.frame = r.varint();
  s.time_scale = r.real();
  s.fixed_delta = r.real();
  s.max_delta = r.real();
  if (!(s.fixed_delta > 1e-4f && s.fixed_delta < 1) || !(s.max_delta > 0 && s.max_delta < 10) ||
      !std::isfinite(s.time_scale))
    throw Bad("the clock settings are out of range");
  s.width = int(r.bounded(1, 16384, "the screen width"));
  s.height = int(r.bounded(1, 16384, "the screen height"));
  s.aim_sensitivity = r.real();
  uint8_t input = r.byte();
  if (input > 15) throw Bad("the input's flags are out of range");
  s.has_mouse = input & 1, s.desktop_controls = input & 2, s.pointer_locked = input & 4;
  s.has_gamepad = input & 8;
  for (int& v : s.insets) v = int(r.bounded(0, 16384, "a safe-area inset"));
  return s;
}

// Frames of equal length are only counted in `run` and go out as one kRun with the count, so 60
// frames at the starting frame time take two bytes. flush has to run before anything else is
// written: it keeps the steps in order and lets the counted frames keep the frame time they had.
void write_steps(Writer& w, const std::vector<ReplayStep>& steps) {
  PositionCache cache;
  double dt = 1.0 / 60;  // the frame time until a step says otherwise
  int64_t dt_micros = 0;
  uint64_t run = 0;
  auto flush = [&] {
    if (run == 0) return;
    w.byte(kRun);
    w.varint(run);
    run = 0;
  };
  using K = InputEvent::Kind;
  for (const ReplayStep& s : steps) {
    if (s.kind == ReplayStep::Kind::Frame) {
      if (s.real_dt != dt) {
        flush();
        double micros = std::round(s.real_dt * 1e6);
        // The short form is taken only if it gives back the very same double: 0.016 is 16000
        // microseconds and passes, while 1.0 / 60 rounds to 16667, which is another number, and
        // goes out as its raw bits.
        if (micros / 1e6 == s.real_dt && std::fabs(micros) < 1e12) {
          w.byte(kDtMicros);
          // Written as the difference from the last value in microseconds, so going from 16000 to
          // 17000 writes 1000. A raw frame time in between leaves that base alone, here and in
          // read_steps.
          w.svarint(int64_t(micros) - dt_micros);
          dt_micros = int64_t(micros);
        } else {
          w.byte(kDtRaw);
          w.fixed64(bit_copy<uint64_t>(s.real_dt));
        }
        dt = s.real_dt;
      }
      ++run;
      continue;
    }
    flush();
    if (s.kind == ReplayStep::Kind::Check) {
      w.byte(kCheck);
      w.fixed32(s.record);
      continue;
    }
    if (s.kind == ReplayStep::Kind::Answer) {
      w.byte(uint8_t(kAnswer | s.paid << 4));
      continue;
    }
    const InputEvent& e = s.event;
    switch (e.kind) {
      case K::Touch:
        w.byte(uint8_t(kTouch | int(e.phase) << 4));
        w.svarint(e.id);
        w.position(cache, {e.value.x, e.value.y});
        break;
      case K::KeyDown:
      case K::KeyUp:
      case K::PressKey:
        w.byte(uint8_t(kKey | (e.kind == K::KeyDown ? 0 : e.kind == K::KeyUp ? 1 : 2) << 4));
        w.text(e.key);
        break;
      case K::MouseMove:
      case K::MouseDelta:
        w.byte(e.kind == K::MouseMove ? kMouseMove : kMouseDelta);
        w.position(cache, {e.value.x, e.value.y});
        break;
      case K::MouseButton:
        // One bit is kept of the phase: Moved is 1, and any other phase is read back as Began.
        w.byte(uint8_t(kMouseButton | (e.phase == TouchPhase::Moved) << 4));
        w.svarint(e.id);
        break;
      case K::Scroll:
      case K::AimSensitivity:
        w.byte(e.kind == K::Scroll ? kScroll : kAim);
        w.real(e.value.x);
        break;
      case K::Tilt:
        w.byte(kTilt);
        w.real(e.value.x);
        w.real(e.value.y);
        w.real(e.value.z);
        break;
      case K::Screen:
        w.byte(kScreen);
        // A Screen event holds the width in `id` and the height in `value.x`; read_steps builds it
        // the same way.
        w.svarint(e.id);
        w.svarint(int64_t(e.value.x));
        break;
      case K::NoteMouse:
        w.byte(kPointer);
        break;
      case K::PointerLock:
        w.byte(uint8_t(kPointer | (e.id ? 2 : 1) << 4));
        break;
      case K::NoteGamepad:
        w.byte(uint8_t(kPointer | 3 << 4));
        break;
      case K::SafeInsets:  // a screen step of the second kind
        w.byte(uint8_t(kScreen | 1 << 4));
        // The event has three numbers in `value` and the fourth in `id`, and they are written in
        // that order.
        w.svarint(int64_t(e.value.x));
        w.svarint(int64_t(e.value.y));
        w.svarint(int64_t(e.value.z));
        w.svarint(e.id);
        break;
    }
  }
  // Frames that end the attempt are still only counted here; without this flush they would be
  // missing from the file.
  flush();
  w.byte(kEnd);
}

// Handles one code at a time until kEnd, the only way out besides a throw. `dt` and `dt_micros`
// start as in write_steps, since the file holds only changes to them.
std::vector<ReplayStep> read_steps(Reader& r) {
  std::vector<ReplayStep> steps;
  PositionCache cache;
  auto point = [&] { return r.position(cache); };
  double dt = 1.0 / 60;
  int64_t dt_micros = 0;
  int frames = 0;
  using K = InputEvent::Kind;
  auto feed = [&](InputEvent e) {
    ReplayStep s;
    s.kind = ReplayStep::Kind::Feed;
    s.event = std::move(e);
    steps.push_back(std::move(s));
  };
  for (;;) {
    // Frames have a limit of their own below, the other kinds do not; this one holds all steps
    // together to about 4 * 108000 = 432000, tested before each code.
    if (steps.size() > size_t(kMaxReplayFrames) * 4) throw Bad("too many steps");
    uint8_t code = r.byte();
    uint8_t op = code & 15, high = code >> 4;
    // Codes that use no high bits must have them at zero, so a stray bit is refused and not
    // silently dropped.
    if (high && op != kTouch && op != kKey && op != kAnswer && op != kMouseButton &&
        op != kPointer && op != kScreen)
      throw Bad("a step of no known kind");
    switch (op) {
      case kEnd:
        return steps;
      case kRun: {
        uint64_t n = r.varint();
        // `frames` never exceeds the limit, so the difference cannot be negative, and `n` is
        // compared before it is narrowed to int. The writer produces no run of zero frames.
        if (n == 0 || n > uint64_t(kMaxReplayFrames - frames))
          throw Bad("the attempt is longer than " + std::to_string(kMaxReplayFrames) + " frames");
        frames += int(n);
        for (uint64_t i = 0; i < n; ++i) {
          ReplayStep s;
          s.real_dt = dt;
          steps.push_back(s);
        }
        break;
      }
      case kDtMicros:
        // Bounding the difference first keeps the sum far from overflow; the sum itself must then
        // lie between 0 and 10 seconds.
        dt_micros += r.bounded(-1'000'000'000, 1'000'000'000, "a frame time");
        if (dt_micros < 0 || dt_micros > 10'000'000) throw Bad("a frame time is out of range");
        // The same division the writer tested with, so the recorded double comes back bit for bit.
        dt = double(dt_micros) / 1e6;
        break;
      case kDtRaw:
        dt = bit_copy<double>(r.fixed64());
        // A NaN fails both comparisons and is refused here too.
        if (!(dt >= 0 && dt <= 10)) throw Bad("a frame time is out of range");
        break;
      case kCheck: {
        ReplayStep s;
        s.kind = ReplayStep::Kind::Check;
        s.record = r.fixed32();
        steps.push_back(s);
        break;
      }
      case kAnswer: {
        if (high > 1) throw Bad("a host answer of no known kind");
        ReplayStep s;
        s.kind = ReplayStep::Kind::Answer;
        s.paid = high == 1;
        steps.push_back(s);
        break;
      }
      case kTouch: {
        // Checked before the cast, so that no TouchPhase beyond Canceled is made from the file.
        if (high > int(TouchPhase::Canceled)) throw Bad("a touch of no known phase");
        InputEvent e = event(K::Touch, int(r.bounded(-1000, 1000, "a finger")), TouchPhase(high));
        Vec2 p = point();
        e.value = {p.x, p.y, 0};
        feed(e);
        break;
      }
      case kKey: {
        if (high > 2) throw Bad("a key event of no known kind");
        InputEvent e = event(high == 0 ? K::KeyDown : high == 1 ? K::KeyUp : K::PressKey);
        e.key = r.text();
        feed(e);
        break;
      }
      case kMouseMove:
      case kMouseDelta: {
        // Pointer positions, mouse movements and touches share one cache, as in write_steps;
        // giving one of them its own would shift the slots of the others.
        Vec2 p = op == kMouseMove ? point() : r.position(cache);
        feed(event(op == kMouseMove ? K::MouseMove : K::MouseDelta, 0, {}, {p.x, p.y, 0}));
        break;
      }
      case kMouseButton:
        if (high > 1) throw Bad("a mouse button event of no known kind");
        feed(event(K::MouseButton, int(r.bounded(0, 16, "a mouse button")),
              high ? TouchPhase::Moved : TouchPhase::Began));
        break;
      case kScroll:
      case kAim:
        feed(event(op == kScroll ? K::Scroll : K::AimSensitivity, 0, {}, {r.real(), 0, 0}));
        break;
      case kTilt: {
        // Separate declarations are evaluated in order, which the file's x, y, z order relies on.
        float x = r.real(), y = r.real(), z = r.real();
        feed(event(K::Tilt, 0, {}, {x, y, z}));
        break;
      }
      case kScreen: {
        if (high > 1) throw Bad("a screen step of no known kind");
        if (high == 1) {
          float side[4];
          for (float& v : side) v = float(r.bounded(0, 16384, "a safe-area inset"));
          feed(event(K::SafeInsets, int(side[3]), {}, {side[0], side[1], side[2]}));
          break;
        }
        int w = int(r.bounded(1, 16384, "a screen width"));
        int h = int(r.bounded(1, 16384, "a screen height"));
        feed(event(K::Screen, w, {}, {float(h), 0, 0}));
        break;
      }
      case kPointer:
        if (high > 3) throw Bad("a pointer event of no known kind");
        // For a PointerLock event the id is 1 when locked and 0 when freed.
        feed(high == 0   ? event(K::NoteMouse)
             : high == 3 ? event(K::NoteGamepad)
                         : event(K::PointerLock, high == 2));
        break;
      default:
        throw Bad("a step of no known kind");
    }
  }
}

}  // namespace

int Replay::frames() const {
  int n = 0;
  for (const auto& s : steps) n += s.kind == ReplayStep::Kind::Frame;
  return n;
}

// Adds up the recorded frame times, so the result follows the real pace of the attempt and not a
// fixed 60 frames a second.
double Replay::seconds() const {
  double t = 0;
  for (const auto& s : steps)
    if (s.kind == ReplayStep::Kind::Frame) t += s.real_dt;
  return t;
}

std::string encode_replay(const Replay& replay) {
  Writer w;
  w.out.append(kMagic, 4);
  w.varint(kReplayFormat);
  write_start(w, replay.start);
  write_steps(w, replay.steps);
  w.text(replay.outcome);
  w.fixed64(replay.digest);
  // Room for the checksum. It has to be the last thing written, because seal_replay overwrites the
  // final four bytes.
  w.fixed32(0);
  seal_replay(w.out);
  return w.out;
}

void seal_replay(std::string& bytes) {
  // Without this test the subtraction below would wrap around for a shorter string.
  if (bytes.size() < 4) return;
  const size_t body = bytes.size() - 4;
  const uint32_t sum = fnv32(bytes, body);
  for (size_t i = 0; i < 4; ++i) bytes[body + i] = char(uint8_t(sum >> (8 * i)));
}

std::optional<Replay> decode_replay(const std::string& bytes, std::string& error) {
  try {
    if (bytes.size() > kMaxReplayBytes)
      throw Bad("the file is larger than a replay can be (" + std::to_string(kMaxReplayBytes) +
                " bytes)");
    if (bytes.size() < 4 || std::memcmp(bytes.data(), kMagic, 4) != 0)
      throw Bad("not a replay file");
    // The format is read before the checksum is tested, so a file of another format is refused by
    // its number and not called damaged.
    Reader head(bytes, bytes.size());
    for (int i = 0; i < 4; ++i) head.byte();
    uint64_t version = head.varint();
    if (version != kReplayFormat)
      throw Bad("replay format " + std::to_string(version) + ", this build reads format " +
                std::to_string(kReplayFormat));
    // Nine bytes are the least that hold the magic (4), a format number (1) and the checksum (4);
    // `body` then cannot fall inside the header.
    if (bytes.size() < 9) throw Bad("the file ends too soon (truncated?)");
    const size_t body = bytes.size() - 4;
    uint32_t sum = 0;
    for (size_t i = 0; i < 4; ++i) sum |= uint32_t(uint8_t(bytes[body + i])) << (8 * i);
    if (sum != fnv32(bytes, body))
      throw Bad("the file is damaged, cut short or altered (its checksum does not match)");
    // This second reader ends where the checksum begins, so no field can run into it; the header,
    // already checked, is skipped.
    Reader r(bytes, body);
    for (int i = 0; i < 4; ++i) r.byte();
    r.varint();
    Replay replay;
    replay.start = read_start(r);
    replay.steps = read_steps(r);
    replay.outcome = r.text();
    if (replay.outcome != "won" && replay.outcome != "lost" && replay.outcome != "left")
      throw Bad("the outcome \"" + replay.outcome + "\" is none of won, lost, left");
    replay.digest = r.fixed64();
    // The fields must use up the body exactly; leftover bytes mean that the file does not have
    // this layout.
    if (!r.done()) throw Bad("bytes after the end of the attempt");
    return replay;
  } catch (const Bad& e) {
    // The readers refuse with Bad alone; other exceptions, such as std::bad_alloc, pass on to the
    // caller.
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace veldt
