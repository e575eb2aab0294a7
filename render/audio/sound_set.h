#pragma once
// The game's sounds on an output, all made from soundgen's recipes by the game itself: nothing
// is read from files, so the page downloads none. What the first menu plays is made before it;
// the rest in slices over the frames after the first, so no frame waits long; a sound played
// before its turn is made there and then.

#include <cstddef>
#include <memory>
#include <string_view>

namespace veldt {

namespace soundgen {
class Plan;
}  // namespace soundgen

class AudioDevice;

// Makes the sounds the first menu plays and lets `audio` make any other on first use. Returns
// the number made.
int load_sound_set(AudioDevice& audio);
// The sounds left for after the first frame, made a slice at a time (a few slices a frame).
class LaterSounds {
 public:
  LaterSounds();
  ~LaterSounds();
  // Works on the sounds not made yet for at most `samples` samples (a step of a recipe made
  // whole counts as one); false once none is left.
  bool make_some(AudioDevice& audio, size_t samples);

 private:
  size_t next_ = 0;                      // into soundgen's recipes: the one under way or next
  std::unique_ptr<soundgen::Plan> plan_;  // the steps of the one under way
};

// Makes a sound if it is not there yet (the ambience, made when a scene needs it); true when it
// is there.
bool make_sound(AudioDevice& audio, std::string_view name);

}  // namespace veldt
