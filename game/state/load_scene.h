#pragma once
// The loading sequence: after 2.5 real seconds it shows the loading panel, after 2.5 more it
// starts the game's only asynchronous load, of "Menu".

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace veldt {
class SceneObject;
}

namespace veldt::game {

class LoadScene : public Component {
  VELDT_COMPONENT(LoadScene)
 public:
  SceneObject* LoadingPanel = nullptr;

  static void describe(Describe<LoadScene>& d);
  void start() override;

 private:
  Sequence load();
};

}  // namespace veldt::game
