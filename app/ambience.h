#pragma once
// The savanna's own sound under a played scene: a looping bed (wind, insects and birds by day,
// crickets at dusk) while the world has ground to stand on, silence in the menus.

#include <string>
#include <string_view>

namespace veldt {

class AudioDevice;
class World;

// The bed for an hour of the day ("dawn", "midday", "dusk", ...).
std::string_view ambience_for(std::string_view hour);

class Ambience {
 public:
  // Starts, changes or stops the bed to suit the world; call once a frame.
  void update(World& world, AudioDevice& audio);

 private:
  bool chosen_ = false;
  std::string scene_;  // the scene the bed was chosen for
  std::string_view playing_;
  int loop_ = 0;
};

}  // namespace veldt
