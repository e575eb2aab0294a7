#pragma once
// The game's sounds on an output, all made from soundgen's recipes by the game itself: nothing
// is read from files, so the page downloads none. What the first menu plays is made before it;
// the rest in slices over the frames after the first, so no frame waits long; a sound played
// before its turn is made there and then.

#include <cstddef>
#include <deque>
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
// The sounds left for after the first frame, and the ones a scene asks for (its bed), made a
// slice at a time (a few slices a frame).
class LaterSounds {
 public:
  LaterSounds();
  ~LaterSounds();
  // A sound a scene needs (the ambience): made before the rest, in slices as they are, after
  // those wanted before it.
  void want(std::string_view name);
  // Works on the sounds not made yet for at most `samples` samples (a step of a recipe made
  // whole counts as one); false once none is left.
  bool make_some(AudioDevice& audio, size_t samples);
  // The same for the wanted sounds alone; false once none is wanted.
  bool make_wanted(AudioDevice& audio, size_t samples);

 private:
  struct Making {
    size_t recipe = 0;  // into soundgen's recipes
    std::unique_ptr<soundgen::Plan> plan;
  };
  // Goes on with `making`'s recipe; true once it is there (made here, or on first use).
  bool go_on(Making& making, AudioDevice& audio, size_t samples);

  std::deque<Making> wanted_;
  Making listed_;  // the next of the sounds made after the first frame
};

// Makes a sound if it is not there yet (one played before its turn, in one go); true when it is
// there.
bool make_sound(AudioDevice& audio, std::string_view name);

}  // namespace veldt
