#pragma once
// The scene's environment registrar: it finds the scene's Vz_Environment when it is created
// and keeps it in Vz_SniperKit::Environment while the scene lasts.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

class Vz_SniperManager : public Component {
  VELDT_COMPONENT(Vz_SniperManager)
 public:
  static void describe(Describe<Vz_SniperManager>& d) {}

  ~Vz_SniperManager() override;
  void awake() override;
  void on_destroy() override;
};

}  // namespace veldt::game
