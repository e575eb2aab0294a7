#pragma once
// A spawned effect: the renderer draws it by kind and age until its lifetime is over. It
// sprays along its object's forward axis. Removal of the object stays with whoever spawned it.

#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace veldt {

class Effect : public Component {
  VELDT_COMPONENT(Effect)
 public:
  std::string kind = "impact";  // "muzzle", "blood", "case", "impact" or "dust"
  float lifetime = 0.5f;        // game seconds it shows for
  float size = 1;

  static void describe(Describe<Effect>& d);

  // Game seconds since the object was last shown (it plays again each time).
  float age() const;
  bool showing() const { return is_active_and_enabled() && age() < lifetime; }

  void on_enable() override;

 private:
  int64_t shown_ns_ = 0;
};

}  // namespace veldt
