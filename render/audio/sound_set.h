#pragma once
// The game's sounds on an output, all made from soundgen's recipes by the game itself: nothing
// is read from files, so the page downloads none. What the first menu plays is made before it;
// the rest one a frame after the first frame, so no frame waits long; a sound played before its
// turn is made there and then.

#include <cstddef>
#include <string_view>

namespace veldt {

class AudioDevice;

// Makes the sounds the first menu plays and lets `audio` make any other on first use. Returns
// the number made.
int load_sound_set(AudioDevice& audio);
// The sounds left for after the first frame, made one a call (call once a frame).
class LaterSounds {
 public:
  // Makes the next one not made yet; false once none is left.
  bool make_next(AudioDevice& audio);

 private:
  size_t next_ = 0;  // into soundgen's recipes
};

// Makes a sound if it is not there yet (the ambience, made when a scene needs it); true when it
// is there.
bool make_sound(AudioDevice& audio, std::string_view name);

}  // namespace veldt
