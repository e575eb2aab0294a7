#include "engine/core/reflect.h"
#include "game/i18n/localization_image.h"
#include "game/i18n/localization_text.h"
#include "game/i18n/setlang.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_i18n_types(Registry& registry) {
  registry.add<LocalizationText>();
  registry.add<LocalizationImage>();
  registry.add<setlang>();
}

}  // namespace veldt::game
