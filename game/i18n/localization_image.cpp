/*
 * Compares the manager's language with the code last applied on every frame, and touches the image
 * only when they differ. The code last applied lives in key, so start overwrites any value the
 * scene gave it.
 */
#include "game/i18n/localization_image.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_image.h"
#include "game/i18n/localization_manager.h"

namespace veldt::game {

void LocalizationImage::describe(Describe<LocalizationImage>& d) {
  d.field("key", &LocalizationImage::key)
      .field("zh", &LocalizationImage::zh)
      .field("en", &LocalizationImage::en);
}

void LocalizationImage::start() {
  key = LocalizationManager::GetInstance()->language;
  apply();
}

void LocalizationImage::update() {
  const std::string& language = LocalizationManager::GetInstance()->language;
  if (language == key) return;
  key = language;
  apply();
}

// Any code other than "zh" and "en" leaves the sprite as it is.
void LocalizationImage::apply() {
  // key is already updated by now, so an object without an image is not tried again until the
  // language changes.
  auto* image = object().get_component<UiImage>();
  if (!image) return;
  if (key == LocalizationManager::chinese) image->sprite = zh;
  if (key == LocalizationManager::english) image->sprite = en;
}

}  // namespace veldt::game
