/*
 * Reads content tables and replaces the "each" entries in a document's lists by filled-in copies
 * of their template. expand_table_rows starts one Expansion, whose walk goes down the document; at
 * such an entry rows_of fetches the table, filters its rows, lets item_for fill in the template
 * and walks the result again, so a template can hold "each" entries itself. The tables read and
 * the count of added bytes last for that one walk. Problems go to the caller's FailAt, while
 * read_table returns its own as text.
 */
#include "engine/scene/table_rows.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/res/resources.h"
#include "engine/scene/json_parse.h"
#include "engine/scene/json_pointer.h"
#include "engine/scene/prefab_parameters.h"

namespace veldt {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// A file of exactly this size, 16,777,216 bytes, is still read.
constexpr uintmax_t kMaxTableBytes = 16u << 20;

std::string problem_of(const std::string& label, const std::string& where,
                       const std::string& problem) {
  return label + ": " + (where.empty() ? "/" : where) + ": " + problem;
}

// One row's copy of the template: the row's fields are its parameters, substituted as a
// prefab's are.
json item_for(const json& row, const std::string& row_label, const json& item,
              const std::string& where, size_t& expanded_bytes, const FailAt& fail) {
  json doc = {{"parameters", row}, {"item", item}};
  // Turns a location inside `doc` into one in the scene file: with `where` "/objects/2/item",
  // "/item/size" becomes "/objects/2/item/size". The ending " in this prefab" gives way to the
  // row's label, since the parameters here come from a table row.
  FailAt fail_in_item = [&](const std::string& at_item, const std::string& problem) {
    const std::string inner = at_item.starts_with("/item") ? at_item.substr(5) : at_item;
    const std::string prefab_words = " in this prefab";
    std::string said = problem;
    if (said.ends_with(prefab_words))
      said = said.substr(0, said.size() - prefab_words.size()) + " in " + row_label;
    fail(where + inner, said);
  };
  apply_prefab_parameters(doc, json(), "", where, expanded_bytes, fail_in_item, fail_in_item);
  // operator[] yields a reference into the local `doc`, so without the move the whole item would
  // be copied.
  return std::move(doc["item"]);
}

class Expansion {
 public:
  Expansion(const Resources& resources, const FailAt& fail) : resources_(resources), fail_(fail) {}

  void walk(json& node, const JsonPlace& where) {
    if (node.is_object()) {
      // An object with "each" that is a member's value, not a list entry, is walked like other
      // objects and stays as it is.
      for (auto& [key, value] : node.items()) walk(value, JsonPlace(where, key));
    } else if (node.is_array()) {
      auto expands = [](const json& member) { return member.is_object() && member.contains("each"); };
      // A list without "each" entries is walked in place and need not be rebuilt.
      if (std::none_of(node.begin(), node.end(), expands)) {
        for (size_t i = 0; i < node.size(); ++i) walk(node[i], JsonPlace(where, i));
        return;
      }
      // An entry can become several rows or none, so the list is built anew in its order: [a, each
      // of 3 rows, b] becomes [a, r0, r1, r2, b]. Locations keep using the index `i` of the list
      // as written.
      json out = json::array();
      for (size_t i = 0; i < node.size(); ++i) {
        if (expands(node[i])) {
          for (json& made : rows_of(node[i], JsonPlace(where, i).str()))
            out.push_back(std::move(made));
        } else {
          walk(node[i], JsonPlace(where, i));
          out.push_back(std::move(node[i]));
        }
      }
      node = std::move(out);
    }
  }

 private:
  std::vector<json> rows_of(const json& entry, const std::string& where) {
    for (auto& [key, value] : entry.items())
      if (key != "each" && key != "where" && key != "item" && key != "comment")
        fail_(at(where, key), "unknown key (an \"each\" entry has \"where\" and \"item\")");
    // These checks come before the reads below: operator[] on a const json needs the key to be
    // present, and get<std::string>() throws on another type.
    if (!entry["each"].is_string()) fail_(at(where, "each"), "expected the name of a table");
    if (!entry.contains("item")) fail_(where, "an \"each\" entry needs its \"item\"");
    std::string filter;
    if (entry.contains("where")) {
      if (!entry["where"].is_string()) fail_(at(where, "where"), "expected a field name");
      filter = entry["where"].get<std::string>();
    }
    std::vector<json> made;
    const std::string name = entry["each"].get<std::string>();
    const json& rows = table(name, at(where, "each"));
    for (size_t i = 0; i < rows.size(); ++i) {
      const json& row = rows[i];
      // Missing and null fields drop the row, while 0, false and "" keep it. With "where": "boss",
      // the rows {"boss": 0}, {"boss": null} and {} leave just the first. Labels use the index in
      // the table, skipped rows counted.
      if (!filter.empty() && (!row.contains(filter) || row[filter].is_null())) continue;
      const std::string row_label = "row " + std::to_string(i) + " of tables/" + name + ".json";
      const std::string item_where = at(where, "item");
      json item = item_for(row, row_label, entry["item"], item_where, expanded_bytes_, fail_);
      walk(item, JsonPlace(item_where));
      made.push_back(std::move(item));
    }
    return made;
  }

  // Returns a reference into tables_. rows_of holds it while walking a filled-in item may add
  // further tables; a std::map keeps references to its elements valid across insertions, which a
  // vector or a flat map would not.
  const json& table(const std::string& name, const std::string& where) {
    auto known = tables_.find(name);
    if (known != tables_.end()) return known->second;
    TableRead read = read_table(resources_, name);
    if (!read.error.empty()) fail_(where, read.error);
    return tables_[name] = std::move(read.rows);
  }

  const Resources& resources_;
  const FailAt& fail_;
  std::map<std::string, json> tables_;
  size_t expanded_bytes_ = 0;  // what the rows added, within the limit of a scene file
};

}  // namespace

TableRead read_table(const Resources& resources, const std::string& name) {
  const std::string label = "tables/" + name + ".json";
  auto path = resources.find_in("tables", name + ".json");
  if (!path) return {{}, label + ": no such table"};
  std::error_code ec;
  // The overload with an error code reports failure through `ec` instead of throwing, and the size
  // is checked before the text is loaded.
  auto size = fs::file_size(*path, ec);
  if (ec) return {{}, label + ": cannot read the file"};
  if (size > kMaxTableBytes) return {{}, label + ": file larger than 16 MiB"};
  auto text = read_file(*path);
  if (!text) return {{}, label + ": cannot read the file"};
  JsonParse parsed = parse_json(*text);
  if (!parsed.error.empty()) return {{}, label + ": " + parsed.error};
  json& doc = parsed.value;
  if (!doc.is_object() || !doc.contains("rows") || !doc["rows"].is_array())
    return {{}, problem_of(label, "/rows", "expected a list of rows")};
  for (auto& [key, value] : doc.items())
    if (key != "rows" && key != "comment")
      return {{}, problem_of(label, at("", key), "unknown key")};
  // rows_of looks up fields by name and passes the row on as parameters, so other kinds of values
  // are turned away here.
  for (size_t i = 0; i < doc["rows"].size(); ++i)
    if (!doc["rows"][i].is_object())
      return {{}, problem_of(label, at("/rows", i), "expected an object of fields")};
  return {std::move(doc["rows"]), ""};
}

void expand_table_rows(json& node, const Resources& resources, const std::string& where,
                       const FailAt& fail) {
  Expansion(resources, fail).walk(node, JsonPlace(where));
}

}  // namespace veldt
