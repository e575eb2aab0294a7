#pragma once
// The health-advice screen "health" and the start-up hook that opens it once per process.

#include <string>

#include "engine/core/component.h"

namespace veldt {
class SceneObject;
class World;
}  // namespace veldt

namespace veldt::game {

class Health : public Component {
  VELDT_COMPONENT(Health)
 public:
  SceneObject* health = nullptr;  // the advice panel

  static void describe(Describe<Health>& d);
  void awake() override;
  void start() override;

  // Loads "Menu"; scheduled by name.
  void DownHealth();

  // The start-up hook: right after the app's first scene, opens "health" unless it is active.
  static void Initialize(World& world);

 private:
  std::string channel_;  // asked once, when the screen wakes
};

// Installs the game's start-up hooks in a world that boots the app.
void install_startup_hooks(World& world);

}  // namespace veldt::game
