/*
 * Turns the rows of the missions table into MissionRecord values, strictly: a field that is wrong,
 * lacking or unknown stops the whole read. The row readers pull values through Fields and report
 * trouble by throwing BadRow, which MissionTable::read catches, so callers see an empty table with
 * an error text instead of an exception. The lookups lean on the numbering that read_row enforces.
 * missions() holds one shared table and reads it again when the resource roots change.
 */
#include "game/state/missions.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/res/resources.h"
#include "engine/scene/json_pointer.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/table_rows.h"
#include "game/state/keys.h"

namespace veldt::game {

using json = nlohmann::json;

namespace {

constexpr const char* kLabel = "tables/missions.json";

// A type of its own lets MissionTable::read catch just the errors raised through bad(); other
// exceptions pass through it.
struct BadRow : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void bad(const std::string& where, const std::string& problem) {
  throw BadRow(std::string(kLabel) + ": " + where + ": " + problem);
}

// Reads the fields of one object, each once, and refuses any it was not asked for.
class Fields {
 public:
  // Keeps a reference to the object, not a copy, so the JSON must outlive this reader.
  Fields(const json& object, std::string where) : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) bad(where_, "expected an object");
  }
  // Refuses any field nothing asked for (a misspelt one, or one no reader knows yet).
  void done() const {
    // Call this after the last read: a field counts as known once get() was asked for it, so an
    // earlier call would refuse fields still to be read.
    for (auto& [key, value] : object_.items())
      if (key != "comment" && !read_.count(key)) bad(at(where_, key), "unknown field");
  }

  const json* get(const std::string& key, bool required) {
    // Marked before the lookup, so asking is enough to make a field known, whatever its value. A
    // null value is treated like an absent field.
    read_[key] = true;
    if (!object_.contains(key) || object_[key].is_null()) {
      if (required) bad(where_, "needs the field \"" + key + "\"");
      return nullptr;
    }
    return &object_[key];
  }
  std::string where(const std::string& key) const { return at(where_, key); }

  int integer(const std::string& key, int fallback, bool required = false) {
    const json* v = get(key, required);
    if (!v) return fallback;
    // The integer test comes first, so 3.0 is refused as well as "3".
    if (!v->is_number_integer() || v->get<int64_t>() < -1000000 || v->get<int64_t>() > 1000000)
      bad(where(key), "expected a whole number");
    return v->get<int>();
  }
  std::string scene(const std::string& key, std::string fallback, bool required = false) {
    const json* v = get(key, required);
    if (!v) return fallback;
    if (!v->is_string() || !SceneLibrary::valid_name(v->get<std::string>()))
      bad(where(key), "expected a scene name (letters, digits and _)");
    return v->get<std::string>();
  }
  std::string text(const std::string& key) {
    const json* v = get(key, false);
    if (!v) return {};
    if (!v->is_string()) bad(where(key), "expected a text");
    return v->get<std::string>();
  }
  // The fallback serves only an absent or null field; an empty list in the file gives an empty
  // result.
  std::vector<std::string> texts(const std::string& key, std::vector<std::string> fallback) {
    const json* v = get(key, false);
    if (!v) return fallback;
    std::vector<std::string> out;
    if (!v->is_array()) bad(where(key), "expected a list of texts");
    for (const json& t : *v) {
      if (!t.is_string()) bad(where(key), "expected a list of texts");
      out.push_back(t.get<std::string>());
    }
    return out;
  }

 private:
  const json& object_;
  std::string where_;
  std::map<std::string, bool> read_;
};

MissionRecord::Next read_next(const json& value, const std::string& where) {
  Fields f(value, where);
  MissionRecord::Next next;
  next.scene = f.scene("scene", "", true);
  // Presence is tested apart from the value because integer() would answer 0 for an absent field,
  // and 0 is a valid lock index. The optional stays empty instead.
  if (f.get("unlock", false)) {
    next.unlock = f.integer("unlock", 0);
    if (*next.unlock < 0 || *next.unlock >= keys::kLockCount)
      bad(f.where("unlock"), "expected a lock index from 0 to 13");
  }
  if (const json* sets = f.get("sets_index", false)) {
    if (!sets->is_boolean()) bad(f.where("sets_index"), "expected true or false");
    next.sets_index = sets->get<bool>();
    // Only true needs a lock; an explicit false without "unlock" passes.
    if (next.sets_index && !next.unlock) bad(f.where("sets_index"), "needs the \"unlock\" it sets");
  }
  f.done();
  return next;
}

MissionRecord read_row(const json& row, const std::string& where, int expected_number) {
  Fields f(row, where);
  MissionRecord m;
  m.number = f.integer("number", 0, true);
  // by_number() turns a number straight into an index, so gaps, duplicates and reordered rows have
  // to be refused here. The third row, for example, must carry the number 3.
  if (m.number != expected_number)
    bad(f.where("number"), "expected " + std::to_string(expected_number) +
                               ": missions are numbered from 1 in the order of the rows");
  m.scene = f.scene("scene", "", true);
  if (f.get("lock", false)) {
    m.lock = f.integer("lock", 0);
    if (*m.lock < 0 || *m.lock >= keys::kLockCount)
      bad(f.where("lock"), "expected a lock index from 0 to 13");
  }
  m.briefing = f.text("briefing");
  m.success_marker = f.integer("success_marker", 0, true);
  // A required get() throws rather than return null, so the result can be dereferenced at once.
  m.next = read_next(*f.get("next", true), f.where("next"));
  // The fallback is the scene read above, so "scene" has to be read before "restart".
  m.restart = f.scene("restart", m.scene);
  m.main = f.scene("main", m.main);
  m.par = f.integer("par", 0);
  if (m.par < 0) bad(f.where("par"), "expected seconds, 0 or more");
  // Only checked, not stored in the record. Asking for it also keeps done() from refusing it as
  // unknown.
  if (const json* cell = f.get("cell", false))  // read by the menu scene (Menu.json)
    if (!cell->is_array() || cell->size() != 2 || !(*cell)[0].is_number() ||
        !(*cell)[1].is_number())
      bad(f.where("cell"), "expected the cell's position [x, y]");
  // The nested object gets its own reader and its own done(), since the outer one checks only the
  // names at its own level. Without a plan the record keeps its default lost_views.
  if (const json* plan = f.get("autoplay", false)) {
    Fields a(*plan, f.where("autoplay"));
    m.autoplay.targets = a.texts("targets", {});
    m.autoplay.lost_views = a.texts("lost_views", m.autoplay.lost_views);
    a.done();
  }
  f.done();
  return m;
}

}  // namespace

MissionTable MissionTable::read(const Resources& resources) {
  MissionTable table;
  TableRead read = read_table(resources, "missions");
  if (!read.error.empty()) {
    table.error_ = read.error;
    return table;
  }
  try {
    // The path in messages counts from 0 and mission numbers from 1: a fault in mission 1 is
    // reported under row 0.
    for (size_t i = 0; i < read.rows.size(); ++i)
      table.records_.push_back(read_row(read.rows[i], at("/rows", i), static_cast<int>(i) + 1));
  } catch (const BadRow& e) {
    // Drops the good rows read before the bad one, so the table is either complete or empty.
    table.records_.clear();
    table.error_ = e.what();
  }
  return table;
}

// Number 1 is element 0; anything outside 1 to size() gives null, as does every number on an empty
// table. The pointer goes stale when the table is replaced.
const MissionRecord* MissionTable::by_number(int number) const {
  if (number < 1 || number > size()) return nullptr;
  return &records_[number - 1];
}

// If several missions share a scene, the first in chain order is found.
const MissionRecord* MissionTable::by_scene(std::string_view scene) const {
  for (const auto& m : records_)
    if (m.scene == scene) return &m;
  return nullptr;
}

// A failed read gives its error alone. Otherwise a row can add up to four lines; one whose
// "restart" was left out repeats a missing mission scene under "restart", because the default
// copied it.
std::vector<std::string> MissionTable::problems(
    const std::function<bool(std::string_view)>& has_scene) const {
  if (!error_.empty()) return {error_};
  std::vector<std::string> out;
  for (size_t i = 0; i < records_.size(); ++i) {
    const MissionRecord& m = records_[i];
    const std::pair<const char*, const std::string*> named[] = {{"scene", &m.scene},
                                                                {"next/scene", &m.next.scene},
                                                                {"restart", &m.restart},
                                                                {"main", &m.main}};
    for (const auto& [field, scene] : named)
      if (!has_scene(*scene))
        out.push_back(std::string(kLabel) + ": " + at("/rows", i) + "/" + field + ": no scene \"" +
                      *scene + "\" in the catalogue");
  }
  return out;
}

// The reference stays good for the life of the process, but a change of roots replaces the records
// behind it, so pointers to records should not be kept across calls.
const MissionTable& missions() {
  static std::vector<std::filesystem::path> roots;
  static MissionTable table;
  static bool read = false;
  // The flag forces the first read even if the roots are empty and so equal to the initial value.
  // A failed read is kept too, and is not tried again until the roots change.
  if (!read || roots != resources().roots()) {
    roots = resources().roots();
    table = MissionTable::read(resources());
    read = true;
  }
  return table;
}

}  // namespace veldt::game
