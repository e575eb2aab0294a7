#pragma once
// The savanna's own sound under a played scene: a looping bed (wind, insects and birds by day,
// crickets at dusk) while the world has ground to stand on, with now and then a bird calling
// from somewhere out on the plain by day; silence in the menus.

#include <cstdint>
#include <string>
#include <string_view>

namespace veldt {

class AudioDevice;
class World;

// The bed for an hour of the day ("dawn", "midday", "dusk", ...).
std::string_view ambience_for(std::string_view hour);

class Ambience {
 public:
  // Starts, changes or stops the bed to suit the world, and calls the birds; call once a frame.
  void update(World& world, AudioDevice& audio);
  // Stops the bed (a watched replay takes the device's sound); the next update starts it again.
  void stop(AudioDevice& audio);

 private:
  void choose(World& world, AudioDevice& audio);
  void call_birds(World& world, AudioDevice& audio);
  float next_random();  // 0 to 1, our own sequence: the game's random numbers stay untouched

  bool chosen_ = false;
  std::string scene_;  // the scene the bed was chosen for
  std::string_view playing_;
  int loop_ = 0;
  float next_call_ = -1;  // game time of the next bird call; below 0 until the place has one
  std::uint32_t random_ = 0x2545f491u;
};

}  // namespace veldt
