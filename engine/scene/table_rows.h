#pragma once
// Content tables: content/tables/NAME.json, {"rows": [{FIELD: VALUE, ...}, ...]}, data that
// several scenes and the game's code read from one place. In a list of a scene file, an entry
// {"each": "NAME", "where": "FIELD", "item": TEMPLATE} stands for one TEMPLATE per row (only
// the rows whose FIELD is given and not null, when "where" is set), with the row's fields as
// its parameters: "$FIELD" and "${FIELD}" as in a prefab. Private to engine/scene, apart from
// read_table, which the game's readers of a table share.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/json_values.h"

namespace veldt {

class Resources;

struct TableRead {
  nlohmann::json rows;  // an array of objects
  std::string error;    // "tables/NAME.json: LOCATION: problem"; empty when it was read
};

// Table `name`, read with the limits of a scene file (16 MiB, bounded nesting).
TableRead read_table(const Resources& resources, const std::string& name);

// Replaces every "each" entry of every list inside `node` by its rows; problems are reported
// at their location in the file.
void expand_table_rows(nlohmann::json& node, const Resources& resources, const std::string& where,
                       const FailAt& fail);

}  // namespace veldt
