// Descriptions: a derived script takes its base's whole and answers to the base's name; a name
// described again replaces the earlier entry.

#include <gtest/gtest.h>

#include "tests/engine/core/probe.h"

namespace veldt::testing {
namespace {

// A script derived from Probe that describes one method of its own and one again.
class LoudProbe : public Probe {
  VELDT_COMPONENT(LoudProbe)
 public:
  int shouts = 0;
  static void describe(Describe<LoudProbe>& d) {
    d.inherit<Probe>()
        .field("shouts", &LoudProbe::shouts)
        .method("Shout", &LoudProbe::Shout)
        .method("Tick", &LoudProbe::Shout);
  }
  void Shout() { ++shouts; }
};

TEST(Describe, ADerivedScriptTakesItsBasesDescriptionAndAnswersToItsName) {
  register_probe();
  if (!Registry::global().find("LoudProbe")) Registry::global().add<LoudProbe>();
  const TypeInfo& info = *Registry::global().find("LoudProbe");
  EXPECT_TRUE(info.is("LoudProbe"));
  EXPECT_TRUE(info.is("Probe"));
  EXPECT_FALSE(Registry::global().find("Probe")->is("LoudProbe"));
  EXPECT_NE(info.field("label"), nullptr);
  EXPECT_NE(info.field("shouts"), nullptr);
  int ticks = 0;
  for (const auto& m : info.methods) ticks += m.name == "Tick";
  EXPECT_EQ(ticks, 1);

  World world;
  SceneObject* o = world.create_object("o");
  auto* loud = o->add_component<LoudProbe>();
  EXPECT_EQ(o->get_component("Probe"), loud);
  EXPECT_EQ(world.find_components_of("Probe", true), std::vector<Component*>{loud});
  loud->call_method("Tick");   // the derived script's own Tick
  loud->call_method("Again");  // the base's, on the derived script
  EXPECT_EQ(loud->shouts, 1);
  EXPECT_EQ(loud->ticks, 1);
}

}  // namespace
}  // namespace veldt::testing
