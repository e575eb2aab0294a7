// The mission records: read with their defaults, each bad row named by file and field.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/res/resources.h"
#include "game/state/missions.h"
#include "tests/support/temp_folder.h"

namespace veldt::game {
namespace {

namespace fs = std::filesystem;

// Writes a mission table to a folder of its own and reads it back through Resources, so the tests
// cover the path from file to records as well as the checks on the fields.
class Missions : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder.path() / "tables");
    res.add_root(folder.path());
  }
  // Takes the rows without the surrounding list, separated by commas. The stream is a temporary
  // that closes at the end of its statement, so the file is complete before it is read; a second
  // call replaces the first table.
  MissionTable read(const std::string& rows) {
    std::ofstream(folder.path() / "tables/missions.json") << R"({"rows": [)" + rows + "]}";
    return MissionTable::read(res);
  }

  // Declared before res, so it is destroyed after it.
  test_support::TempFolder folder{"veldt-missions"};
  Resources res;
};

TEST_F(Missions, ARowGivesItsFieldsAndTheDefaultsOfTheOthers) {
  // The first row leaves out "main" and "lock" to show what stands in for them, the second sets
  // them, and the third has just the fields a row needs. "comment" is accepted, while other
  // unknown names are errors.
  MissionTable t = read(R"(
    {"number": 1, "scene": "First", "success_marker": 2, "next": {"scene": "Second", "unlock": 0},
     "autoplay": {"targets": ["lion"]}},
    {"number": 2, "scene": "Second", "lock": 0, "briefing": "brief_2", "success_marker": 3,
     "cell": [1, 2], "next": {"scene": "Menu", "unlock": 3, "sets_index": true}, "main": "Away", "comment": "x"},
    {"number": 3, "scene": "Third", "success_marker": 4, "next": {"scene": "Menu"}})");
  // Both asserts come before the lookups, which return null for a missing mission and are
  // dereferenced below.
  ASSERT_EQ(t.error(), "");
  ASSERT_EQ(t.size(), 3);
  const MissionRecord& first = *t.by_number(1);
  EXPECT_EQ(first.restart, "First");
  EXPECT_EQ(first.main, "Menu");
  EXPECT_FALSE(first.lock.has_value());
  // 0 is a real lock index, so it has to stay distinct from an absent "unlock", as in row 3.
  EXPECT_EQ(first.next.unlock, 0);
  EXPECT_FALSE(first.next.sets_index);
  EXPECT_EQ(first.autoplay.lost_views, std::vector<std::string>{"UI/FailPanel"});
  const MissionRecord& second = *t.by_scene("Second");
  EXPECT_EQ(second.number, 2);
  EXPECT_EQ(second.lock, 0);
  EXPECT_EQ(second.briefing, "brief_2");
  EXPECT_EQ(second.next.unlock, 3);
  EXPECT_TRUE(second.next.sets_index);
  EXPECT_EQ(second.main, "Away");
  EXPECT_FALSE(t.by_number(3)->next.unlock.has_value());
  EXPECT_EQ(t.by_number(4), nullptr);
  // "Menu" is named as a next scene, but the lookup goes by a row's own scene.
  EXPECT_EQ(t.by_scene("Menu"), nullptr);
}

TEST_F(Missions, ABadRowLeavesNoRecordsAndNamesFileAndField) {
  // Has no opening brace, number or closing brace, so a case can put its own number in front and
  // one more field behind.
  const std::string ok = R"("scene": "A", "success_marker": 2, "next": {"scene": "B"})";
  struct Case {
    std::string rows;
    std::string error;
  };
  // The path in a message counts rows from 0, while missions count from 1. A misspelt "scen" is
  // reported as the missing "scene", not as an unknown field. 14 and -1 lie just outside the lock
  // range, and "[]" becomes a row that is a list instead of an object.
  const Case cases[] = {
      {R"({"number": 1, "scen": "A", "success_marker": 2, "next": {"scene": "B"}})",
       "tables/missions.json: /rows/0: needs the field \"scene\""},
      {R"({"number": 1, )" + ok + R"(, "briefing_key": "x"})",
       "tables/missions.json: /rows/0/briefing_key: unknown field"},
      {R"({"number": 2, )" + ok + "}",
       "tables/missions.json: /rows/0/number: expected 1: missions are numbered from 1 in the "
       "order of the rows"},
      {R"({"number": 1, "scene": "../x", "success_marker": 2, "next": {"scene": "B"}})",
       "tables/missions.json: /rows/0/scene: expected a scene name (letters, digits and _)"},
      {R"({"number": 1, "scene": "A", "success_marker": 2, "next": {"scene": "B", "unlock": 14}})",
       "tables/missions.json: /rows/0/next/unlock: expected a lock index from 0 to 13"},
      {R"({"number": 1, "scene": "A", "success_marker": 2, "next": {"scene": "B", "unlock": "1"}})",
       "tables/missions.json: /rows/0/next/unlock: expected a whole number"},
      {R"({"number": 1, "scene": "A", "success_marker": 2, "next": {"scene": "B", "sets_index": true}})",
       "tables/missions.json: /rows/0/next/sets_index: needs the \"unlock\" it sets"},
      {R"({"number": 1, )" + ok + R"(, "lock": -1})",
       "tables/missions.json: /rows/0/lock: expected a lock index from 0 to 13"},
      {R"({"number": 1, )" + ok + R"(, "autoplay": {"targets": "lion"}})",
       "tables/missions.json: /rows/0/autoplay/targets: expected a list of texts"},
      {R"({"number": 1, )" + ok + R"(, "cell": [1]})",
       "tables/missions.json: /rows/0/cell: expected the cell's position [x, y]"},
      {"[]", "tables/missions.json: /rows/0: expected an object of fields"},
  };
  for (const Case& c : cases) {
    MissionTable t = read(c.rows);
    EXPECT_EQ(t.error(), c.error) << c.rows;
    EXPECT_EQ(t.size(), 0) << c.rows;
  }
  // Written directly, since read() would add its own brackets. The stray brace is the 11th
  // character, right after the "[". Just the start of the message is compared, which leaves the
  // parser's own wording free.
  std::ofstream(folder.path() / "tables/missions.json") << R"({"rows": [}})";
  EXPECT_EQ(MissionTable::read(res).error().rfind("tables/missions.json: line 1, column 11: ", 0),
            0u)
      << MissionTable::read(res).error();
}

}  // namespace
}  // namespace veldt::game
