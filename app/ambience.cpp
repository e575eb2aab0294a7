#include "app/ambience.h"

#include "engine/core/reflect.h"
#include "engine/core/world.h"
#include "engine/view/terrain.h"
#include "render/audio/audio_device.h"
#include "render/audio/sound_set.h"

namespace veldt {

std::string_view ambience_for(std::string_view hour) {
  // The crickets start as the light goes and sing on through the first light.
  if (hour == "dusk" || hour == "evening" || hour == "dawn") return "ambience_dusk";
  return "ambience_day";
}

namespace {

// The place's hour, as its scenery names it ("midday" where a scene names none). Read by field
// name, as the scene files set it, so the sound needs nothing of how the place is drawn.
std::string hour_of(const World& world) {
  for (Component* scenery : world.find_components_of("Scenery", false)) {
    const FieldInfo* time = scenery->type_info().field("time");
    if (time && time->kind == FieldKind::String && !time->is_list) {
      return *static_cast<const std::string*>(time->address(scenery));
    }
  }
  return "midday";
}

}  // namespace

void Ambience::update(World& world, AudioDevice& audio) {
  // A place keeps its sound for as long as its scene is loaded.
  if (chosen_ && world.active_scene() == scene_) return;
  chosen_ = true;
  scene_ = world.active_scene();
  const bool outdoors = world.find_component<Terrain>() != nullptr;
  const std::string_view wanted = outdoors ? ambience_for(hour_of(world)) : std::string_view{};
  if (wanted == playing_) return;
  audio.stop_loop(loop_);
  // The bed is made the first time a place needs it (some tens of milliseconds), not at start.
  loop_ = !wanted.empty() && make_sound(audio, wanted) ? audio.play_loop(wanted, 1) : 0;
  playing_ = wanted;
}

}  // namespace veldt
