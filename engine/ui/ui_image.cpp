/*
 * Describes the image's fields and override methods; setting override_sprite as a field or through
 * its method changes the same string.
 */
#include "engine/ui/ui_image.h"

namespace veldt {

void UiImage::describe(Describe<UiImage>& d) {
  d.field("sprite", &UiImage::sprite)
      .field("colour", &UiImage::colour)
      .field("alpha", &UiImage::alpha)
      .field("raycast_target", &UiImage::raycast_target)
      .field("override_sprite", &UiImage::override_sprite)
      .method("set_override_sprite", &UiImage::set_override_sprite)
      .method("clear_override_sprite", &UiImage::clear_override_sprite);
}

}  // namespace veldt
