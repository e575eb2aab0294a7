#pragma once
// The older clip player: named clips with lengths and wrap modes, played, stopped, queued and
// cross-faded by name, each with its own time and speed. Clip time advances with game time.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace veldt {

enum class WrapMode {
  Once,          // stops and rewinds at the end
  Loop,          // plays on; time keeps growing, the pose wraps
  PingPong,      // plays on; the pose runs back and forth
  ClampForever,  // plays on holding the last pose
};
// "once", "loop", "ping_pong", "clamp_forever"; false for anything else.
bool parse_wrap_mode(std::string_view name, WrapMode& out);

class ClipPlayer : public Component {
  VELDT_COMPONENT(ClipPlayer)
 public:
  // The clips, as parallel lists: names, lengths in seconds (1 where missing) and wrap modes
  // ("once" where missing). Read when the player wakes.
  std::vector<std::string> clips;
  std::vector<float> clip_lengths;
  std::vector<std::string> clip_wrap_modes;
  std::string clip;  // the default clip, played by play() without a name
  bool play_automatically = true;
  // Keep animating while no camera sees the model (the renderer may skip posing otherwise).
  bool animate_off_screen = false;

  static void describe(Describe<ClipPlayer>& d);

  struct ClipState {
    std::string name;
    float length = 1;
    WrapMode wrap = WrapMode::Once;
    float time = 0;  // seconds into the clip; keeps growing for clips that play on
    float speed = 1;
    float weight = 0;
    float fade_target = 0;
    float fade_rate = 0;  // weight per second toward fade_target; 0: no fade running
    bool playing = false;
  };

  void add_clip(std::string name, float length, WrapMode wrap = WrapMode::Once);
  bool has_clip(std::string_view name) const { return find(name) != nullptr; }
  const std::vector<ClipState>& states() const { return states_; }

  // Plays a clip at full weight and stops every other one. A clip already playing goes on
  // from where it is; a stopped one starts from the beginning.
  bool play(std::string_view name);
  bool play();  // the default clip
  // Fades `name` in and every other clip out over `fade_length` seconds; faded-out clips
  // stop.
  bool cross_fade(std::string_view name, float fade_length = 0.3f);
  // Plays `name` once every clip playing now has stopped (at once when none plays).
  bool play_queued(std::string_view name);
  // Stopping rewinds.
  void stop();
  void stop(std::string_view name);

  bool is_playing() const;
  bool is_playing(std::string_view name) const;
  // Time / length (keeps growing past 1 for clips that play on); 0 for an unknown clip.
  float normalized_time(std::string_view name) const;
  void set_normalized_time(std::string_view name, float t);
  float clip_speed(std::string_view name) const;
  void set_clip_speed(std::string_view name, float speed);

  // What the renderer poses: the playing clip of the highest weight (null when none) and its
  // phase from 0 to 1 by its wrap mode.
  const ClipState* dominant() const;
  static float phase(const ClipState& s);

  void awake() override;
  void on_enable() override;
  void late_update() override;

 private:
  ClipState* find(std::string_view name);
  const ClipState* find(std::string_view name) const;
  static void rewind(ClipState& s);
  void start_queued();

  std::vector<ClipState> states_;
  std::vector<std::string> queue_;
};

}  // namespace veldt
