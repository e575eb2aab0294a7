#include "game/state/keys.h"

namespace veldt::game::scenes {

std::string for_success_number(int number) {
  if (number >= 0 && number <= 6) return level_gameplay(number + 2);
  if (number == 7 || number == 8) return "level10gameplay";
  return kMission1;
}

}  // namespace veldt::game::scenes
