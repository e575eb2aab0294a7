/*
 * Tests that write scenes, prefabs and tables as JSON text into a folder of their own, then build
 * them through SceneLibrary into a World and compare the objects or the exact error text. Most
 * tests go through build(), which returns an empty string on success and otherwise a message with
 * file, location and problem. The later tests hand the library to the world as its scene source,
 * request a scene with load_scene and tick once before looking at the result. Listener calls are
 * observed through the shared journal() and log lines through platform_log(), so a test clears the
 * first or takes a mark in the second just before the step it checks.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/world.h"
#include "engine/res/log.h"
#include "engine/res/resources.h"
#include "engine/scene/scene_library.h"
#include "tests/engine/core/probe.h"
#include "tests/support/temp_folder.h"

namespace veldt::testing {
namespace {

namespace fs = std::filesystem;

// A content folder of its own per test, with scenes and prefabs written from strings.
class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Scenes can name a component type only once it is registered, so Probe has to be known before
    // the first build.
    register_probe();
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "prefabs");
    res.add_root(root);
  }

  // The temporary stream closes at the end of the statement, so the text is on disk before
  // anything reads it. An existing file is replaced. A stream does not create folders and a failed
  // open goes unnoticed here, so the folder must already exist.
  void write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  // Rewrites the same scenes/s.json on each call and uses a new SceneLibrary, so nothing the
  // library read for an earlier case carries over. The world does carry over: objects of a
  // successful build stay in it for the rest of the test.
  std::string build(const std::string& scene_text) {
    write("scenes/s.json", scene_text);
    SceneLibrary lib(res);
    return lib.build("s", world);
  }

  test_support::TempFolder folder{"veldt-scene"};
  // Members are initialised in the order they are declared, and this one is taken from folder, so
  // it must stay below it.
  const fs::path& root = folder.path();
  Resources res;
  World world;
};

TEST_F(SceneFiles, PrefabsWithOverridesAndReferences) {
  // "./Head" is looked up from the object that carries the component, and "#Probe" picks a
  // component on the object found rather than the object itself.
  write("prefabs/lion.json", R"({"name": "lion", "tag": "lion",
    "components": [{"type": "Probe", "label": "body", "other": "./Head", "peer": "./Head#Probe"}],
    "children": [{"name": "Head", "components": [{"type": "Probe", "label": "head"}]}]})");
  // The use gives its own name, which replaces the prefab's "lion", but no tag, so the prefab's
  // tag stays. Its "components" are added to those of the prefab, while "overrides" changes a
  // field of a component that is already there.
  std::string error = build(R"({"objects": [
    {"name": "Player", "position": [0, 1.5, 0]},
    {"prefab": "lion", "name": "LION", "position": [0, 0, 40],
     "overrides": {"Head": {"components": {"Probe": {"label": "big head"}}}},
     "components": [{"type": "Probe", "label": "chaser", "other": "Player"}]}]})");
  ASSERT_EQ(error, "");
  SceneObject* lion = world.find_path("LION");
  ASSERT_NE(lion, nullptr);
  EXPECT_EQ(lion->tag, "lion");
  EXPECT_EQ(lion->position(), (Vec3{0, 0, 40}));
  // The order is the lion's own probes first, the prefab's "body" and then the added "chaser",
  // followed by the one on Head. The indexes below depend on it.
  auto probes = lion->get_components_in_children<Probe>(true);
  ASSERT_EQ(probes.size(), 3u);
  EXPECT_EQ(probes[0]->other, lion->find_child("Head"));
  EXPECT_EQ(probes[0]->peer, lion->find_child("Head")->get_component<Probe>());
  EXPECT_EQ(probes[1]->other, world.find_path("Player"));
  EXPECT_EQ(probes[2]->label, "big head");
}

TEST_F(SceneFiles, BadFilesNameFileLocationAndProblem) {
  // The prefab is its own base. The scene only names it, so the error is placed in the prefab file
  // and not in the scene.
  write("prefabs/loop.json", R"({"prefab": "loop", "name": "again"})");
  struct Case {
    const char* text;
    const char* message;
  };
  // 3000000000 is a whole number but above 2147483647, so it gets a range error and not a type
  // error. "../scenes/s" would lead from the prefabs folder to the very file being built, yet it
  // is refused as an unknown prefab name. In the last text the second line is {"name": }, where
  // the closing brace in column 10 stands in place of a value.
  const Case cases[] = {
      {R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
       "scenes/s.json: /objects/0/components/0/type: unknown component type \"Nope\""},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "ticks": "3"}]}]})",
       "scenes/s.json: /objects/0/components/0/ticks: expected a whole number, found string"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "ticks": 3000000000}]}]})",
       "scenes/s.json: /objects/0/components/0/ticks: number out of range for a 32-bit integer"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "speed": 1}]}]})",
       "scenes/s.json: /objects/0/components/0/speed: Probe has no field \"speed\""},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "other": "Goal"}]}]})",
       "scenes/s.json: /objects/0/components/0/other: no object at path \"Goal\""},
      {R"({"objects": [{"name": "a", "position": [1, 2]}]})",
       "scenes/s.json: /objects/0/position: expected [x, y, z]"},
      {R"({"objects": [{"name": "a", "colour": 1}]})",
       "scenes/s.json: /objects/0/colour: unknown key"},
      {R"({"objects": [{"prefab": "loop"}]})",
       "prefabs/loop.json: /prefab: prefab \"loop\" includes itself"},
      {R"({"objects": [{"prefab": "../scenes/s"}]})",
       "scenes/s.json: /objects/0/prefab: no prefab named \"../scenes/s\""},
      {R"({"objects": [{"name": "a", "layer": 40}]})",
       "scenes/s.json: /objects/0/layer: expected a layer number from 0 to 31"},
      {"{\"objects\": [\n{\"name\": }]}", "scenes/s.json: line 2, column 10: not valid JSON"},
  };
  // All cases share one world, so an object left by one failed build would also show up in the
  // checks after it.
  for (const auto& c : cases) {
    EXPECT_EQ(build(c.text), c.message) << c.text;
    EXPECT_TRUE(world.roots().empty()) << "a failed build leaves nothing: " << c.text;
  }
}

// A panel prefab wired to whatever director the use names, passed through an outer prefab.
TEST_F(SceneFiles, PrefabParametersReachNestedPrefabsAndListeners) {
  // The default of "click" is a list that refers to two other parameters, so a use that passes
  // only "target" and "method" still gets a complete listener. "target" has a null default and is
  // listed as required, so each use must supply it.
  write("prefabs/button.json", R"({"parameters": {"target": null, "method": "Tick",
                                    "click": [{"target": "$target", "method": "$method"}]},
    "required": ["target"], "name": "Button",
    "components": [{"type": "Probe", "label": "button", "poked": "$click"}]})");
  // "pause_director" falls back to whatever "director" is, and the inner use hands it on as the
  // button's "target". The override key "" means the root object of the nested prefab. The
  // "./Panel" written there is looked up from HUD, the object whose file contains it, and not from
  // Pause.
  write("prefabs/hud.json", R"({"parameters": {"director": null, "count": 3, "shown": true,
                                 "pause": "Tick", "pause_director": "$director"},
    "required": ["director"], "name": "HUD",
    "children": [
      {"prefab": "button", "name": "Pause", "active": "$shown",
       "with": {"target": "$pause_director", "method": "$pause"},
       "overrides": {"": {"components": {"Probe": {"ticks": "$count", "other": "./Panel"}}}}},
      {"name": "Panel", "components": [{"type": "Probe", "label": "${count} for $$5"}]}]})");
  // The first use gives only "director" and "count", so its button calls Tick on Boss. The second
  // also replaces "pause_director" and "pause", so its button calls Again on Other, and "shown"
  // false makes that button inactive.
  ASSERT_EQ(build(R"({"objects": [
    {"name": "Boss", "components": [{"type": "Probe", "label": "boss"}]},
    {"name": "Other", "components": [{"type": "Probe", "label": "other"}]},
    {"prefab": "hud", "with": {"director": "Boss#Probe", "count": 7}},
    {"prefab": "hud", "name": "HUD2",
     "with": {"director": "Boss", "pause_director": "Other", "pause": "Again", "shown": false}}]})"),
            "");
  Probe* pause = world.find_path("HUD/Pause")->get_component<Probe>();
  // A value that is nothing but "$count" keeps the parameter's type, so the integer field receives
  // the number 7.
  EXPECT_EQ(pause->ticks, 7);
  EXPECT_EQ(pause->other, world.find_path("HUD/Panel"));
  // Inside a longer text the parameter is written out as characters, and "$$" gives a single
  // dollar sign: "${count} for $$5" becomes "7 for $5".
  EXPECT_EQ(world.find_path("HUD/Panel")->get_component<Probe>()->label, "7 for $5");
  EXPECT_FALSE(world.find_path("HUD2/Pause")->active_self());
  // Cleared so that the comparison sees just the two calls below. The second button is inactive,
  // and its listener is still expected to run.
  journal().clear();
  pause->poked.invoke();
  world.find_path("HUD2/Pause")->get_component<Probe>()->poked.invoke();
  EXPECT_EQ(journal(), (std::vector<std::string>{"boss:Tick", "other:Again"}));
}

TEST_F(SceneFiles, BadPrefabParametersNameTheUseOrThePrefab) {
  // "who" must come from the use, while "n" may be left out and is then 1.
  write("prefabs/p.json", R"({"parameters": {"who": null, "n": 1}, "required": ["who"],
    "name": "P", "components": [{"type": "Probe", "other": "$who", "ticks": "$n"}]})");
  write("prefabs/typo.json", R"({"parameters": {"who": "a"}, "name": "T",
    "components": [{"type": "Probe", "other": "$whom"}]})");
  write("prefabs/text.json", R"({"parameters": {"on": true}, "name": "X",
    "components": [{"type": "Probe", "label": "is ${on}"}]})");
  // Resolving the name asks for x, which asks for y, which asks for x again. The error is placed
  // at y, where the circle closes.
  write("prefabs/circle.json", R"({"parameters": {"x": "$y", "y": "$x"}, "name": "$x"})");
  struct Case {
    const char* text;
    const char* message;
  };
  // A mistake in which parameters are passed is reported at the use: under "with" if the use has
  // one, otherwise at the object itself. A mistake that shows only when a value is put in place is
  // reported inside the prefab, so the string "2" for "n" fails at the "ticks" field, since it is
  // not converted to a number.
  const Case cases[] = {
      {R"({"objects": [{"name": "a"}, {"prefab": "p", "with": {"who": "a", "m": 2}}]})",
       "scenes/s.json: /objects/1/with/m: prefab \"p\" has no parameter \"m\""},
      {R"({"objects": [{"name": "a"}, {"prefab": "p", "with": {"n": 2}}]})",
       "scenes/s.json: /objects/1/with: prefab \"p\" needs the parameter \"who\""},
      {R"({"objects": [{"name": "a"}, {"prefab": "p"}]})",
       "scenes/s.json: /objects/1: prefab \"p\" needs the parameter \"who\""},
      {R"({"objects": [{"name": "a"}, {"prefab": "p", "with": {"who": "a", "n": "2"}}]})",
       "prefabs/p.json: /components/0/ticks: expected a whole number, found string"},
      {R"({"objects": [{"name": "a"}, {"prefab": "typo"}]})",
       "prefabs/typo.json: /components/0/other: no parameter \"whom\" in this prefab"},
      {R"({"objects": [{"prefab": "circle"}]})",
       "prefabs/circle.json: /parameters/y: defaults name each other in a circle"},
      {R"({"objects": [{"prefab": "text"}]})",
       "prefabs/text.json: /components/0/label: only a text or a whole number can stand inside "
       "a text"},
  };
  for (const auto& c : cases) EXPECT_EQ(build(c.text), c.message) << c.text;
}

// A table's rows stand in for one entry of a list: objects from a prefab and a list of paths,
// each with the row's fields, only the rows that have the "where" field.
TEST_F(SceneFiles, TableRowsStandInForAnEachEntryOfAList) {
  // SetUp makes only the scenes and prefabs folders, and write() would fail silently without this
  // one.
  fs::create_directories(root / "tables");
  // Row 2 has no "at", so the entry with "where" skips it and the entry without "where" still uses
  // it.
  write("tables/cells.json", R"({"comment": "three rows", "rows": [
    {"n": 1, "at": [0, 0, 1]}, {"n": 2}, {"n": 3, "at": [0, 0, 3]}]})");
  write("prefabs/cell.json", R"({"parameters": {"n": null, "at": [0, 0, 0]}, "name": "Cell${n}",
    "position": "$at", "components": [{"type": "Probe", "ticks": "$n"}]})");
  ASSERT_EQ(build(R"({"objects": [
    {"name": "Head", "children": [
      {"name": "First"},
      {"each": "cells", "where": "at", "item": {"prefab": "cell", "with": {"n": "$n", "at": "$at"}}},
      {"each": "cells", "item": {"name": "Mark${n}"}}]}]})"),
            "");
  // The generated objects take the place of their entry, in row order: First, then Cell1 and
  // Cell3, then Mark1 to Mark3.
  std::vector<std::string> names;
  for (SceneObject* o : world.find_path("Head")->children()) names.push_back(o->name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"First", "Cell1", "Cell3", "Mark1", "Mark2", "Mark3"}));
  EXPECT_EQ(world.find_path("Head/Cell3")->get_component<Probe>()->ticks, 3);
  EXPECT_EQ(world.find_path("Head/Cell3")->position(), (Vec3{0, 0, 3}));

  struct Case {
    const char* text;
    const char* message;
  };
  // The second row is a bare number, which the case below expects to be reported as /rows/1, since
  // rows are counted from 0.
  write("tables/odd.json", R"({"rows": [{"n": 1}, 7]})");
  // Cells from the successful build are still in the world here, so these cases compare only the
  // error text.
  const Case cases[] = {
      {R"({"objects": [{"each": "nothing", "item": {"name": "x"}}]})",
       "scenes/s.json: /objects/0/each: tables/nothing.json: no such table"},
      {R"({"objects": [{"each": "odd", "item": {"name": "x"}}]})",
       "scenes/s.json: /objects/0/each: tables/odd.json: /rows/1: expected an object of fields"},
      {R"({"objects": [{"each": "cells", "item": {"name": "x${m}"}}]})",
       "scenes/s.json: /objects/0/item/name: no parameter \"m\" in row 0 of tables/cells.json"},
      {R"({"objects": [{"each": "cells", "items": {"name": "x"}}]})",
       "scenes/s.json: /objects/0/items: unknown key (an \"each\" entry has \"where\" and "
       "\"item\")"},
      {R"({"objects": [{"each": "cells"}]})",
       "scenes/s.json: /objects/0: an \"each\" entry needs its \"item\""},
  };
  for (const auto& c : cases) EXPECT_EQ(build(c.text), c.message) << c.text;
}

// Scripts whose delayed calls name a method they do not describe, or one with an argument.
class MisspeltCall : public Component {
  VELDT_COMPONENT(MisspeltCall)
 public:
  static void describe(Describe<MisspeltCall>& d) {
    // Tock is scheduled but not described, which is why a scene naming this type is refused. Tack
    // is described but not scheduled, which the run-time check at the end of the test below relies
    // on.
    d.schedules({"Tick", "Tock"})
        .method("Tick", &MisspeltCall::Tick)
        .method("Tack", &MisspeltCall::Tick);
  }
  void Tick() {}
};
class CallWithArgument : public Component {
  VELDT_COMPONENT(CallWithArgument)
 public:
  static void describe(Describe<CallWithArgument>& d) {
    // The method exists and is described, so the argument it takes is the sole reason for the
    // refusal.
    d.schedules({"Say"}).method("Say", &CallWithArgument::Say);
  }
  void Say(int) {}
};

TEST_F(SceneFiles, AScriptWhoseDelayedCallsAreNotItsMethodsIsRefusedWhereTheSceneNamesIt) {
  // The registry is global, so the types are added only if absent, as when the test is repeated in
  // one process.
  if (!Registry::global().find("MisspeltCall")) Registry::global().add<MisspeltCall>();
  if (!Registry::global().find("CallWithArgument")) Registry::global().add<CallWithArgument>();
  struct Case {
    const char* text;
    const char* message;
  };
  // The first case shows that a type without such a mistake still builds. The second puts the bad
  // type in a child and behind a good component, so the location has to carry both indexes.
  const Case cases[] = {
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe"}]}]})", ""},
      {R"({"objects": [{"name": "a", "children": [{"name": "b", "components": [{"type": "Probe"}, {"type": "MisspeltCall"}]}]}]})",
       "scenes/s.json: /objects/0/children/0/components/1/type: MisspeltCall schedules \"Tock\", "
       "which it does not describe"},
      {R"({"objects": [{"name": "a", "components": [{"type": "CallWithArgument"}]}]})",
       "scenes/s.json: /objects/0/components/0/type: CallWithArgument schedules \"Say\", which "
       "takes an argument"},
  };
  for (const auto& c : cases) EXPECT_EQ(build(c.text), c.message) << c.text;

  // At run time a name the script does not declare is refused, even a described one.
  auto* m = world.create_object("m")->add_component<MisspeltCall>();
  // The component was added straight to the world, past the check made on scene files. Both calls
  // are made after the mark, and a single line is expected: Tack is refused and Tick, which is
  // declared, logs nothing.
  size_t mark = platform_log().size();
  m->invoke("Tack", 0);
  m->invoke("Tick", 0);
  EXPECT_EQ(platform_log().since(mark),
            std::vector<std::string>{
                "DelayedCall: MisspeltCall does not declare Tack among the calls it schedules"});
}

// A few kilobytes of defaults that name each other can stand for gigabytes: only what a use
// needs is worked out, and no further than a scene file may reach.
TEST_F(SceneFiles, PrefabParametersExpandWithinTheLimitsOfASceneFile) {
  // p0 holds 10 numbers and each level lists the one below ten times, so p8 stands for
  // 1,000,000,000 numbers. The texts grow the same way: s0 has 8 characters and s8 would have
  // 800,000,000. Both strings are left without their closing brace, which the prefab lambda adds.
  std::string tenfold = R"({"p0": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10])";
  std::string texts = R"({"s0": "xxxxxxxx")";
  for (int level = 1; level <= 8; ++level) {
    tenfold += ", \"p" + std::to_string(level) + "\": [";
    texts += ", \"s" + std::to_string(level) + "\": \"";
    for (int i = 0; i < 10; ++i) {
      tenfold += (i ? ", \"$p" : "\"$p") + std::to_string(level - 1) + "\"";
      texts += "${s" + std::to_string(level - 1) + "}";
    }
    tenfold += "]";
    texts += "\"";
  }
  // Each name refers to the one before it, so n30000 needs 30000 steps to reach "end". The result
  // stays tiny, so a long chain must succeed where a large expansion fails.
  std::string chain = R"({"n0": "end")";
  for (int i = 1; i <= 30000; ++i)
    chain += ", \"n" + std::to_string(i) + "\": \"$n" + std::to_string(i - 1) + "\"";
  // Closes the parameters object that the caller left open. The text in rest must bring the brace
  // that closes the prefab itself.
  auto prefab = [&](const char* name, const std::string& parameters, const char* rest) {
    write(std::string("prefabs/") + name + ".json", R"({"parameters": )" + parameters + "}, " + rest);
  };
  // Has the same huge defaults as "tenfold" but refers to none of them, so it must build without
  // an error.
  prefab("unused", tenfold, R"("name": "U"})");
  prefab("tenfold", tenfold, R"("name": "T", "components": [{"type": "Probe", "label": "$p8"}]})");
  prefab("texts", texts, R"("name": "X", "components": [{"type": "Probe", "label": "$s8"}]})");
  prefab("chain", chain, R"("name": "$n30000"})");
  // The default is 300 lists deep and stands inside another 300 in the component. Each part alone
  // is within 512 levels, but together they make at least 600.
  write("prefabs/deep.json",
        R"({"parameters": {"d": )" + std::string(300, '[') + std::string(300, ']') +
            R"(}, "name": "D", "components": [{"type": "Probe", "label": )" +
            std::string(300, '[') + R"("$d")" + std::string(300, ']') + "}]}");
  // Spells out the location of "$d", one "/0" for each of the 300 lists around it.
  std::string deep_use = "/components/0/label";
  for (int i = 0; i < 300; ++i) deep_use += "/0";
  struct Case {
    const char* prefab;
    std::string message;
  };
  // The limit is 16,777,216 bytes. s6 is 8,000,000 characters and s7 holds ten of them, 80,000,000
  // in all, so the expansion is stopped inside s7 and s8 is never completed. For the lists it
  // stops at the first p5, which stands for 1,000,000 numbers.
  const Case cases[] = {
      {"unused", ""},
      {"chain", ""},
      {"tenfold",
       "prefabs/tenfold.json: /parameters/p6/0: parameter \"p5\" expands the prefab past 16 MiB"},
      {"texts",
       "prefabs/texts.json: /parameters/s7: parameter \"s6\" expands the prefab past 16 MiB"},
      {"deep", "prefabs/deep.json: " + deep_use +
                   ": parameter \"d\" nests the prefab deeper than 512 levels"},
  };
  for (const auto& c : cases) {
    std::string error = build(std::string(R"({"objects": [{"prefab": ")") + c.prefab + "\"}]}");
    EXPECT_EQ(error, c.message) << c.prefab;
  }
}

TEST_F(SceneFiles, DeepNestingIsAnErrorNotACrash) {
  std::string text = R"({"objects": [)";
  // Each object adds two levels of JSON, its own brace and its list of children, so the text is
  // 402 levels deep. That is within the JSON reader's 512, which leaves the limit of 64 on nested
  // objects as the one that must answer.
  for (int i = 0; i < 200; ++i) text += R"({"name": "n", "children": [)";
  for (int i = 0; i < 200; ++i) text += "]}";
  text += "]}";
  EXPECT_EQ(build(text).find("nested deeper than 64 levels") != std::string::npos, true);
}

TEST_F(SceneFiles, EveryFailureOfTheJsonReaderNamesFileLineAndProblem) {
  write("prefabs/huge.json", R"({"name": "h", "position": [0, 1e400, 0]})");
  // Far deeper than the reader allows, so a reader that recursed without a limit could exhaust the
  // stack here.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    std::string text, message;
  };
  // 1e400 is beyond the range of a double, and the column given is that of its first digit. In the
  // last case five brackets are already open and the deep list starts in column 70, so its 508th
  // bracket, in column 577, opens level 513, the first one past the limit.
  const Case cases[] = {
      {R"({"objects": [{"name": "a", "position": [1e400, 0, 0]}]})",
       "scenes/s.json: line 1, column 41: number out of range: 1e400"},
      {R"({"objects": [{"prefab": "huge"}]})",
       "prefabs/huge.json: line 1, column 31: number out of range: 1e400"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "poked": )" + deep + "}]}]}",
       "scenes/s.json: line 1, column 577: nested deeper than 512 levels"},
  };
  // Only the start of the text goes into a failure message, because the last one is over 200,000
  // characters long.
  for (const auto& c : cases) EXPECT_EQ(build(c.text), c.message) << c.text.substr(0, 80);
  // check goes on past a broken file to the others.
  write("scenes/t.json", R"({"objects": [{"name": "b", "scale": [-1e999, 1, 1]}]})");
  SceneLibrary lib(res);
  // The two errors belong to s.json, left broken by the last case above, and to t.json. The prefab
  // huge.json is used by neither of them and adds no error of its own.
  EXPECT_EQ(lib.check_all().size(), 2u);
}

TEST_F(SceneFiles, ListenersAreCheckedWhenTheSceneLoadsAndRunWithTheirArgument) {
  // Puts one listener into the "poked" list of object "a". The target "b" stands before it in the
  // scene, which is why the locations below start with /objects/1.
  auto scene = [](const std::string& binding) {
    return R"({"objects": [{"name": "b", "components": [{"type": "Probe", "label": "b"}]},
      {"name": "a", "components": [{"type": "Probe", "poked": [)" +
           binding + "]}]}]}";
  };
  // A target without "#" names the object alone, and the method is looked for among its
  // components.
  EXPECT_EQ(build(scene(R"({"target": "b", "method": "Jump"})")),
            "scenes/s.json: /objects/1/components/0/poked/0/method: no component of \"b\" has a "
            "method \"Jump\"");
  EXPECT_EQ(build(scene(R"({"target": "b", "method": "Say"})")),
            "scenes/s.json: /objects/1/components/0/poked/0: Say takes a string argument: give "
            "\"arg\"");
  EXPECT_EQ(build(scene(R"({"target": "b", "method": "Tick", "arg": 3})")),
            "scenes/s.json: /objects/1/components/0/poked/0/arg: Tick takes no argument");
  ASSERT_EQ(build(scene(R"({"target": "b#Probe", "method": "Say", "arg": "hi"})")), "");
  // Drops anything the builds may have recorded, so that only the listener's call is compared.
  journal().clear();
  world.find_path("a")->get_component<Probe>()->poked.invoke();
  EXPECT_EQ(journal(), std::vector<std::string>{"b:Say hi"});
}

TEST_F(SceneFiles, FailedLoadKeepsTheCurrentSceneAndLogsTheError) {
  write("scenes/good.json", R"({"objects": [{"name": "g", "components": [{"type": "Probe"}]}]})");
  write("scenes/bad.json", R"({"objects": [{"name": "b", "components": [{"type": "Nope"}]}]})");
  SceneLibrary lib(res);
  world.set_scene_source(&lib);
  world.load_scene("good");
  world.tick(1.0 / 60);
  ASSERT_EQ(world.active_scene(), "good");
  // Taken after the good scene is in, so that the comparison covers the failed load alone.
  size_t mark = platform_log().size();
  world.load_scene("bad");
  world.tick(1.0 / 60);
  EXPECT_EQ(world.active_scene(), "good");
  // Finding the object shows that the scene's contents survived the failed load, not just its
  // name.
  EXPECT_NE(world.find_path("g"), nullptr);
  EXPECT_EQ(platform_log().since(mark),
            std::vector<std::string>{
                "load scene: scenes/bad.json: /objects/0/components/0/type: unknown component "
                "type \"Nope\""});
  // A name with a path in it is matched against the catalogue like any other and is not followed
  // as a path.
  world.load_scene("../good");
  world.tick(1.0 / 60);
  EXPECT_EQ(world.active_scene(), "good");
  EXPECT_EQ(world.last_load_error(), "scene \"../good\" is not in the catalogue");
}

TEST_F(SceneFiles, ObjectsKeptAcrossLoadsSurviveAndOthersGo) {
  write("scenes/one.json", R"({"objects": [{"name": "keep"}, {"name": "drop"}]})");
  write("scenes/two.json", R"({"objects": [{"name": "fresh"}]})");
  SceneLibrary lib(res);
  world.set_scene_source(&lib);
  world.load_scene("one");
  world.tick(1.0 / 60);
  // Must be called on the live object before the next load replaces the scene. "drop" does not get
  // the call and is expected to go.
  world.find_path("keep")->keep_across_loads();
  world.load_scene("two");
  world.tick(1.0 / 60);
  EXPECT_NE(world.find_path("keep"), nullptr);
  EXPECT_EQ(world.find_path("drop"), nullptr);
  EXPECT_NE(world.find_path("fresh"), nullptr);
  // The scene clock starts again at the load.
  EXPECT_EQ(world.time().scene(), 0.0f);
}

TEST_F(SceneFiles, AMissionWithAnOpeningIsEnteredThroughItUnlessTheLoadComesFromIt) {
  write("scenes/menu.json", R"({"objects": []})");
  write("scenes/mission.json", R"({"opening": "intro", "objects": []})");
  write("scenes/intro.json", R"({"objects": []})");
  SceneLibrary lib(res);
  world.set_scene_source(&lib);
  // Requests a scene, ticks once and returns the scene the world ended up in. The calls below must
  // keep their order, because the outcome for "mission" depends on the scene that was active
  // before.
  auto load = [&](const char* name, World::Opening opening = World::Opening::Play) {
    world.load_scene(name, opening);
    world.tick(1.0 / 60);
    return world.active_scene();
  };
  EXPECT_EQ(load("menu"), "menu");
  EXPECT_EQ(load("mission"), "intro");                          // from the menu
  EXPECT_EQ(load("mission"), "mission");                        // the opening hands over
  EXPECT_EQ(load("mission"), "intro");                          // a restart plays it again
  EXPECT_EQ(load("mission", World::Opening::Skip), "mission");  // a tool shows the scene itself
  EXPECT_EQ(load("intro"), "intro");  // the opening alone is a plain scene
}

// The opening is taken from the checked read of the scene, so a file the build refuses is not
// entered through its opening either.
TEST_F(SceneFiles, ASceneTooLargeToReadIsNotEnteredThroughItsOpening) {
  write("scenes/menu.json", R"({"objects": []})");
  write("scenes/intro.json", R"({"objects": []})");
  // The "comment" text alone is 16,777,216 characters, exactly 16 MiB, so the rest of the JSON
  // takes the file over the limit.
  write("scenes/huge.json", R"({"opening": "intro", "objects": [], "comment": ")" +
                                std::string(16u << 20, 'x') + R"("})");
  SceneLibrary lib(res);
  world.set_scene_source(&lib);
  world.load_scene("menu");
  world.tick(1.0 / 60);
  world.load_scene("huge");
  world.tick(1.0 / 60);
  // Neither "huge" nor "intro" may become active. A reader that picked out the opening before
  // checking the size would end up in "intro".
  EXPECT_EQ(world.active_scene(), "menu");
  EXPECT_EQ(world.last_load_error(), "scenes/huge.json: file larger than 16 MiB");
}

TEST_F(SceneFiles, CheckNamesABadOpeningAndTheGameEntersTheSceneWithoutIt) {
  write("scenes/lost.json", R"({"opening": "nowhere", "objects": []})");
  write("scenes/nested.json", R"({"opening": "lost", "objects": []})");
  write("scenes/typed.json", R"({"opening": 3, "objects": []})");
  write("scenes/unnamed.json", R"({"opening": "", "objects": []})");
  write("scenes/self.json", R"({"opening": "self", "objects": []})");
  // Together these files cover a missing scene, a wrong type, an empty name, a scene that names
  // itself and openings that lead to further openings. "lost" counts as having an opening even
  // though the one it names does not exist.
  write("scenes/chained.json", R"({"opening": "nested", "objects": []})");
  SceneLibrary lib(res);
  // The errors are expected in order of file name and not in the order the files were written.
  EXPECT_EQ(lib.check_all(),
            (std::vector<std::string>{
                "scenes/chained.json: /opening: \"nested\" has an opening of its own",
                "scenes/lost.json: /opening: no scene \"nowhere\" in the catalogue",
                "scenes/nested.json: /opening: \"lost\" has an opening of its own",
                "scenes/self.json: /opening: \"self\" has an opening of its own",
                "scenes/typed.json: /opening: expected a scene name, found number",
                "scenes/unnamed.json: /opening: expected a scene name, found \"\""}));
  world.set_scene_source(&lib);
  struct Case {
    const char* scene;
    const char* logged;
  };
  // What the check reports as an error is only logged when the scene is loaded, and the scene is
  // then entered directly. For "chained" this means that "nested" is not played either.
  const Case cases[] = {
      {"lost", "load scene: lost: no opening scene \"nowhere\", entering the scene"},
      {"chained",
       "load scene: chained: the opening \"nested\" has an opening of its own, entering the scene"},
      {"self", "load scene: self: the opening \"self\" has an opening of its own, entering the scene"},
  };
  for (const Case& c : cases) {
    // A new mark for each case, so that exactly one line per load is allowed.
    size_t mark = platform_log().size();
    world.load_scene(c.scene);
    world.tick(1.0 / 60);
    EXPECT_EQ(world.active_scene(), c.scene);
    EXPECT_EQ(platform_log().since(mark), std::vector<std::string>{c.logged});
  }
}

}  // namespace
}  // namespace veldt::testing
