/*
 * Hands the view's component types, one add call each, to the registry it is given, and keeps no
 * state of its own.
 */
#include "engine/view/register.h"

#include "engine/core/reflect.h"
#include "engine/view/audio_listener.h"
#include "engine/view/audio_source.h"
#include "engine/view/camera.h"
#include "engine/view/effect.h"
#include "engine/view/line_renderer.h"
#include "engine/view/rig_cue.h"
#include "engine/view/scenery.h"
#include "engine/view/terrain.h"
#include "engine/view/visual.h"

namespace veldt {

void register_view_types(Registry& registry) {
  // A further type takes its own add call here and its header above.
  registry.add<Camera>();
  registry.add<AudioListener>();
  registry.add<AudioSource>();
  registry.add<Visual>();
  registry.add<Effect>();
  registry.add<LineRenderer>();
  registry.add<Terrain>();
  registry.add<RigCue>();
  registry.add<Scenery>();
}

}  // namespace veldt
