#include "game/state/keys.h"

namespace veldt::game::scenes {

std::string for_success_number(int number) {
  // Mission k's scene for lock index k - 2, including missions 9, 11 and 12, so that the
  // rewarded next of missions 8, 10 and 11 leads on to the following mission.
  if (number >= 0 && number <= 10) return level_gameplay(number + 2);
  return kMission1;
}

}  // namespace veldt::game::scenes
