#include "app/ambience.h"

#include "engine/core/world.h"
#include "engine/view/terrain.h"
#include "render/audio/audio_device.h"

namespace veldt {

std::string_view ambience_for(std::string_view hour) {
  // The crickets start as the light goes and sing on through the first light.
  if (hour == "dusk" || hour == "evening" || hour == "dawn") return "ambience_dusk";
  return "ambience_day";
}

void Ambience::update(World& world, AudioDevice& audio) {
  const bool outdoors = world.find_component<Terrain>() != nullptr;
  const std::string_view wanted = outdoors ? ambience_for("midday") : std::string_view{};
  if (wanted == playing_) return;
  audio.stop_loop(loop_);
  loop_ = wanted.empty() ? 0 : audio.play_loop(wanted, 1);
  playing_ = wanted;
}

}  // namespace veldt
