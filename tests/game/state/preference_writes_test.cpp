// A script's preference write goes straight to the world's store: committed when the call
// returns, and an error (never a skipped write) when the world has no store.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "game/state/keys.h"
#include "game/state/music_manager.h"
#include "game/state/quality_switch.h"

namespace veldt::game {
namespace {

struct Write {
  const char* what;
  std::function<void(SceneObject&)> write;
  const char* key;
  int value;
};

const Write kWrites[] = {
    {"sound switch", [](SceneObject& o) { o.add_component<MusicManager>()->setMusic(0); },
     keys::kMusic, 0},
    {"quality", [](SceneObject& o) { o.add_component<QualitySwitch>()->setQuality(0); },
     keys::kQuality, 0},
};

TEST(PreferenceWrites, AreCommittedAtOnceAndAreAnErrorInAWorldWithoutAStore) {
  for (const Write& w : kWrites) {
    {
      World world;
      auto store = PrefsStore::open_in_memory();
      world.set_prefs(store.get());
      w.write(*world.create_object("script"));
      EXPECT_EQ(store->get_int(w.key, -1), w.value) << w.what;
    }
    World world;
    EXPECT_THROW(w.write(*world.create_object("script")), std::logic_error) << w.what;
  }
}

}  // namespace
}  // namespace veldt::game
