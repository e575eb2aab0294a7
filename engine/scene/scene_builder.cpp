/*
 * Turns the JSON of a scene into dormant objects in a World, in two passes. The first walks the
 * object list recursively, creates the objects, reads the prefabs they use and sets plain fields
 * at once, while references and listener lists are queued in pending_. The second,
 * resolve_references, works through that queue when the whole tree exists, so a reference may name
 * an object written later. Problems are thrown as BuildError from any depth and become an error
 * string in read_scene_file or build_scene. file_ follows the walk into and out of prefabs so that
 * messages name the right file.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "engine/scene/json_parse.h"
#include "engine/scene/json_pointer.h"
#include "engine/scene/json_values.h"
#include "engine/scene/prefab_parameters.h"
#include "engine/scene/table_rows.h"

namespace veldt {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Depth starts at 1 for the scene's own list, so level 64 passes and level 65 fails. This bounds
// the recursion of build_object.
constexpr int kMaxDepth = 64;
constexpr size_t kMaxObjects = 100000;
constexpr uintmax_t kMaxFileBytes = 16u << 20;

// Its text is already the complete message, so the places that catch it hand it on unchanged.
struct BuildError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Gives a std::string because type_name returns a char pointer, which cannot be joined to a string
// literal with +.
std::string kind_of(const json& v) {
  return v.type_name();
}

json parse_file(const fs::path& file, const std::string& label) {
  std::error_code ec;
  // The error_code overload reports a missing file through ec instead of throwing a filesystem
  // exception, which the handlers for BuildError would not catch. The size is checked before the
  // text is loaded; a file of exactly 16 MiB still passes.
  auto size = fs::file_size(file, ec);
  if (ec) throw BuildError(label + ": cannot read the file");
  if (size > kMaxFileBytes) throw BuildError(label + ": file larger than 16 MiB");
  auto text = read_file(file);
  if (!text) throw BuildError(label + ": cannot read the file");
  JsonParse parsed = parse_json(*text);
  if (!parsed.error.empty()) throw BuildError(label + ": " + parsed.error);
  // A member of a local is not moved implicitly on return, so without std::move the whole document
  // would be copied.
  return std::move(parsed.value);
}

// How the file is named in messages: relative to its content root when possible.
std::string label_for(const fs::path& file) {
  // Keeps the last directory and the file name: "content/prefabs/door.json" becomes
  // "prefabs/door.json".
  auto parent = file.parent_path();
  return (parent.filename() / file.filename()).generic_string();
}

[[noreturn]] void fail_in(const std::string& file, const std::string& where,
                          const std::string& problem) {
  throw BuildError(file + ": " + (where.empty() ? "/" : where) + ": " + problem);
}

}  // namespace

void SceneBuilder::fail(const std::string& where, const std::string& problem) const {
  fail_in(file_, where, problem);
}

SceneFile SceneBuilder::read_scene_file(const fs::path& file, const Resources& resources) {
  SceneFile out;
  out.label = label_for(file);
  try {
    // doc refers to out.doc itself, so the table expansion below changes the document that is
    // returned.
    json& doc = out.doc = parse_file(file, out.label);
    if (!doc.is_object()) fail_in(out.label, "", "a scene file is an object with \"objects\"");
    for (auto& [key, value] : doc.items())
      if (key != "objects" && key != "comment" && key != "opening")
        fail_in(out.label, at("", key), "unknown key");
    if (doc.contains("opening")) {
      if (!doc["opening"].is_string())
        fail_in(out.label, "/opening", "expected a scene name, found " + kind_of(doc["opening"]));
      out.opening = doc["opening"].get<std::string>();
      if (out.opening.empty()) fail_in(out.label, "/opening", "expected a scene name, found \"\"");
    }
    if (!doc.contains("objects") || !doc["objects"].is_array())
      fail_in(out.label, "/objects", "expected a list of objects");
    expand_table_rows(doc["objects"], resources, "/objects",
                      [&](const std::string& where, const std::string& problem) {
                        fail_in(out.label, where, problem);
                      });
  } catch (const BuildError& e) {
    // Keeps the label and the message but drops the document and the opening, so a file that
    // failed halfway leaves no partial data behind. build_scene sees the error and returns it
    // without touching the world.
    out = {out.label, {}, e.what(), {}};
  }
  return out;
}

std::string SceneBuilder::build_scene(const SceneFile& file) {
  if (!file.error.empty()) return file.error;
  try {
    file_ = file.label;
    // Remembers which roots were there first, so that a failure can remove this build's roots and
    // leave the others alone.
    roots_before_ = world_.roots();
    const json& objects = file.doc["objects"];
    // A root enters new_roots_ when build_object has returned, that is, with all its children. The
    // order of this list decides which root wins when several share a name, see resolve_object.
    for (size_t i = 0; i < objects.size(); ++i)
      new_roots_.push_back(build_object(objects[i], nullptr, at("/objects", i), nullptr, 1));
    resolve_references();
    return "";
  } catch (const BuildError& e) {
    // Every root the build made, finished or not, goes again.
    std::vector<SceneObject*> made;
    // new_roots_ would not do here, because the root being built when the error was thrown is not
    // in it yet. The roots are collected first, so the walk over the world's list is over before
    // any is discarded.
    for (auto* r : world_.roots())
      if (std::find(roots_before_.begin(), roots_before_.end(), r) == roots_before_.end())
        made.push_back(r);
    for (auto* r : made) world_.discard_dormant(r);
    new_roots_.clear();
    return e.what();
  }
}

SceneObject* SceneBuilder::build_object(const json& j, SceneObject* parent,
                                        const std::string& where, SceneObject* scope, int depth) {
  if (depth > kMaxDepth) fail(where, "objects nested deeper than 64 levels");
  // Counts calls, not finished objects. A prefab use counts once for itself and again for the
  // prefab's root, so 50000 uses of a one-object prefab reach the limit of 100000 exactly and
  // pass, and one more use fails.
  if (++object_count_ > kMaxObjects) fail(where, "more than 100000 objects");
  if (!j.is_object()) fail(where, "expected an object, found " + kind_of(j));
  // Has to come before the key check, since a prefab use allows other keys, such as "with" and
  // "overrides", and may leave out "name".
  if (j.contains("prefab")) return build_prefab_instance(j, parent, where, scope, depth);

  static const char* kKeys[] = {"name",     "tag",   "layer",      "active",   "position",
                                "rotation", "scale", "components", "children", "comment"};
  for (auto& [key, value] : j.items()) {
    bool known = false;
    for (auto* k : kKeys) known |= key == k;
    if (!known) fail(at(where, key), "unknown key");
  }
  if (!j.contains("name") || !j["name"].is_string()) fail(at(where, "name"), "expected a string");
  SceneObject* o = world_.create_dormant(j["name"].get<std::string>(), parent);
  // An object built without a scope becomes the scope for everything below it. This holds for the
  // roots of a scene and for the root of a prefab, so "./" paths start from there.
  SceneObject* own_scope = scope ? scope : o;
  // The name was given at creation, so false tells apply_object_keys to leave it alone.
  apply_object_keys(j, o, where, false);
  if (j.contains("components"))
    add_components(j["components"], o, at(where, "components"), own_scope);
  if (j.contains("children"))
    build_children(j["children"], o, at(where, "children"), own_scope, depth);
  return o;
}

SceneObject* SceneBuilder::build_prefab_instance(const json& j, SceneObject* parent,
                                                 const std::string& where, SceneObject* scope,
                                                 int depth) {
  static const char* kKeys[] = {"prefab",     "with",     "name",     "tag",   "layer",
                                "active",     "position", "rotation", "scale", "overrides",
                                "components", "children", "comment"};
  for (auto& [key, value] : j.items()) {
    bool known = false;
    for (auto* k : kKeys) known |= key == k;
    if (!known) fail(at(where, key), "unknown key");
  }
  if (!j["prefab"].is_string()) fail(at(where, "prefab"), "expected a prefab name");
  std::string name = j["prefab"].get<std::string>();
  auto path = resources_.find_in("prefabs", name + ".json");
  if (!Resources::valid_name(name) || !path)
    fail(at(where, "prefab"), "no prefab named \"" + name + "\"");
  // Catches indirect cycles too: when a uses b and b uses a, the stack holds a and b as the second
  // a is reached. Without this check a cycle would run on until another limit stopped it, with a
  // less helpful message.
  for (const auto& p : prefab_stack_)
    if (p == name) fail(at(where, "prefab"), "prefab \"" + name + "\" includes itself");
  if (prefab_stack_.size() >= 16) fail(at(where, "prefab"), "prefabs nested deeper than 16 levels");

  // From here until the restore below, messages and queued references belong to the prefab's file,
  // and locations start again from that file's root.
  std::string outer_file = file_;
  file_ = label_for(*path);
  prefab_stack_.push_back(name);
  // The parsed file is kept under its name in the map the caller supplied, so further uses, also
  // by other builders sharing that map, do not read it again.
  auto parsed = prefabs_read_.find(name);
  if (parsed == prefabs_read_.end())
    parsed = prefabs_read_.emplace(name, parse_file(*path, file_)).first;
  // A copy, because substitution works in place and the cached document must keep its "$NAME"
  // strings for the next use, which may give other values.
  json prefab = parsed->second;
  apply_prefab_parameters(
      prefab, j.value("with", json()), name, where, expanded_bytes_,
      [&](const std::string& w, const std::string& problem) {
        // A problem with "with" lies in the file that holds the use, so file_ has to be switched
        // back before the message is made.
        file_ = outer_file;
        fail(w, problem);
      },
      [this](const std::string& w, const std::string& problem) { fail(w, problem); });
  // The prefab's root is the scope of the "./" references inside it.
  SceneObject* o = build_object(prefab, parent, "", nullptr, depth);
  prefab_stack_.pop_back();
  file_ = outer_file;

  // What the use adds is written where the use is: its "./" paths mean the enclosing root.
  if (!scope) scope = o;
  // Applied after the prefab is built, so values given at the use replace the prefab's own.
  // Overrides come before the use's components and children, so their paths and types are looked
  // up among what the prefab made, not among what this use adds afterwards.
  apply_object_keys(j, o, where, true);
  if (j.contains("overrides")) apply_overrides(j["overrides"], o, at(where, "overrides"), scope);
  if (j.contains("components")) add_components(j["components"], o, at(where, "components"), scope);
  if (j.contains("children")) build_children(j["children"], o, at(where, "children"), scope, depth);
  return o;
}

void SceneBuilder::build_children(const json& children, SceneObject* parent,
                                  const std::string& where, SceneObject* scope, int depth) {
  if (!children.is_array()) fail(where, "expected a list of objects");
  for (size_t i = 0; i < children.size(); ++i)
    build_object(children[i], parent, at(where, i), scope, depth + 1);
}

// Changes parts of a prefab instance that has just been built. Each key is a child path from the
// instance root, with "" or "." for the root itself, and each value lists the changes for that
// object. Components named here must exist already; new ones go under "add_components".
void SceneBuilder::apply_overrides(const json& overrides, SceneObject* instance,
                                   const std::string& where, SceneObject* scope) {
  if (!overrides.is_object()) fail(where, "expected an object of paths");
  for (auto& [rel, change] : overrides.items()) {
    std::string w = at(where, rel);
    SceneObject* target = (rel.empty() || rel == ".") ? instance : instance->find_child(rel);
    if (!target) fail(w, "the prefab has no child at \"" + rel + "\"");
    if (!change.is_object()) fail(w, "expected an object");
    // nlohmann::json walks object keys in sorted order, so "add_components" is handled before
    // "components" whatever order the file has. An added component therefore exists by the time
    // fields are set by type.
    for (auto& [key, value] : change.items()) {
      if (key == "components") {
        if (!value.is_object()) fail(at(w, key), "expected an object of component types");
        for (auto& [type, fields] : value.items()) {
          Component* c = target->get_component(type);
          if (!c) fail(at(at(w, key), type), "the object has no component " + type);
          if (!fields.is_object()) fail(at(at(w, key), type), "expected an object of fields");
          // The type is the key here and not an entry among the fields, so false makes "type" and
          // "comment" ordinary field names that must exist on the component.
          set_fields(fields, c, at(at(w, key), type), scope, false);
        }
      } else if (key == "add_components") {
        add_components(value, target, at(w, key), scope);
      } else if (key == "name" || key == "tag" || key == "layer" || key == "active" ||
                 key == "position" || key == "rotation" || key == "scale") {
        // Wraps the one key in an object of its own, so that overrides pass the same checks as
        // keys written on the object itself.
        apply_object_keys(json{{key, value}}, target, w, true);
      } else {
        fail(at(w, key), "unknown key");
      }
    }
  }
}

// Sets the keys that plain objects, prefab uses and overrides have in common; a key that is absent
// leaves the current value. With instance true, "name" is applied too, which renames an object
// that already exists.
void SceneBuilder::apply_object_keys(const json& j, SceneObject* o, const std::string& where,
                                     bool instance) {
  auto vec3 = [&](const char* key, const json& v) {
    if (!v.is_array() || v.size() != 3) fail(at(where, key), "expected [x, y, z]");
    float out[3];
    for (int i = 0; i < 3; ++i) {
      // Checked as a double before narrowing: 1e39 is finite as a double but beyond the range of a
      // float. The limit of 1e9 rules out such values.
      if (!v[i].is_number() || !std::isfinite(v[i].get<double>()) ||
          std::fabs(v[i].get<double>()) > 1e9)
        fail(at(at(where, key), size_t(i)), "expected a finite number");
      out[i] = v[i].get<float>();
    }
    return Vec3{out[0], out[1], out[2]};
  };
  if (instance && j.contains("name")) {
    if (!j["name"].is_string()) fail(at(where, "name"), "expected a string");
    o->name = j["name"].get<std::string>();
  }
  if (j.contains("tag")) {
    if (!j["tag"].is_string()) fail(at(where, "tag"), "expected a string");
    o->tag = j["tag"].get<std::string>();
  }
  if (j.contains("layer")) {
    const json& l = j["layer"];
    // Read as 64 bits before the range check, because 4294967296 cut down to a 32-bit int would
    // become 0 and pass. A number written as 3.0 is refused, as JSON parsing makes it a
    // floating-point value.
    if (!l.is_number_integer() || l.get<int64_t>() < 0 || l.get<int64_t>() > 31)
      fail(at(where, "layer"), "expected a layer number from 0 to 31");
    o->layer = l.get<int>();
  }
  if (j.contains("active")) {
    if (!j["active"].is_boolean()) fail(at(where, "active"), "expected true or false");
    o->set_active(j["active"].get<bool>());
  }
  if (j.contains("position")) o->set_local_position(vec3("position", j["position"]));
  if (j.contains("rotation")) o->set_local_euler(vec3("rotation", j["rotation"]));
  if (j.contains("scale")) o->set_local_scale(vec3("scale", j["scale"]));
}

void SceneBuilder::add_components(const json& list, SceneObject* o, const std::string& where,
                                  SceneObject* scope) {
  if (!list.is_array()) fail(where, "expected a list of components");
  for (size_t i = 0; i < list.size(); ++i) {
    const json& c = list[i];
    std::string w = at(where, i);
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      fail(w, "expected a component with a \"type\"");
    std::string type = c["type"].get<std::string>();
    const TypeInfo* info = Registry::global().find(type);
    if (!info) fail(at(w, "type"), "unknown component type \"" + type + "\"");
    // Asked before the component is created, so a type that reports a problem is not added to the
    // object.
    if (std::string problem = info->scheduling_problem(); !problem.empty())
      fail(at(w, "type"), problem);
    Component* comp = o->add_component(info->create());
    set_fields(c, comp, w, scope, true);
    // set_field checks the length of a list that is given, but is not called for one that is left
    // out. This loop closes that gap for new components; overrides need no such check because they
    // change only the fields they name.
    for (const FieldInfo& f : info->fields)
      if (f.exact_size && !c.contains(f.name))
        fail(at(w, f.name),
             "expected a list of exactly " + std::to_string(f.exact_size) + " entries, found none");
  }
}

// Sets the fields given and leaves the rest at their present values. "enabled" is taken before the
// field lookup, so it switches the component itself and does not reach a field of that name.
void SceneBuilder::set_fields(const json& fields, Component* c, const std::string& where,
                              SceneObject* scope, bool skip_type_keys) {
  for (auto& [key, value] : fields.items()) {
    if (skip_type_keys && (key == "type" || key == "comment")) continue;
    if (key == "enabled") {
      if (!value.is_boolean()) fail(at(where, key), "expected true or false");
      c->set_enabled(value.get<bool>());
      continue;
    }
    const FieldInfo* f = c->type_info().field(key);
    if (!f) fail(at(where, key), c->type_name() + " has no field \"" + key + "\"");
    set_field(*f, c, value, at(where, key), scope);
  }
}

// Plain values are converted and written straight into the component's memory at f.address(c).
// References and events get a check of their outer shape and go to pending_, where their entries
// are examined later.
void SceneBuilder::set_field(const FieldInfo& f, Component* c, const json& v,
                             const std::string& where, SceneObject* scope) {
  const FailAt failer = [this](const std::string& w, const std::string& p) { fail(w, p); };
  if (f.exact_size && v.is_array() && v.size() != f.exact_size)
    fail(where, "expected exactly " + std::to_string(f.exact_size) + " entries, found " +
                    std::to_string(v.size()));
  if (f.kind == FieldKind::Object || f.kind == FieldKind::Component || f.kind == FieldKind::Event) {
    // References wait for every object to exist; check their shape now.
    if (f.kind == FieldKind::Event ? !v.is_array()
        : f.is_list                ? !v.is_array()
                                   : !(v.is_string() || v.is_null()))
      fail(where, f.is_list || f.kind == FieldKind::Event ? "expected a list"
                                                          : "expected an object path or null");
    // Takes copies because the value may belong to the substituted prefab document, which is gone
    // once build_prefab_instance returns. File and scope are stored as well, since the builder
    // will have moved on by the time the reference is resolved.
    pending_.push_back({c, &f, v, where, file_, scope});
    return;
  }
  // Writes one value through an untyped pointer, so dst must point to the C++ type that belongs to
  // f.kind. For a list this is called once for each element.
  auto one = [&](const json& e, const std::string& w, void* dst) {
    switch (f.kind) {
      case FieldKind::Bool:
        if (!e.is_boolean()) fail(w, "expected true or false, found " + std::string(e.type_name()));
        *static_cast<bool*>(dst) = e.get<bool>();
        break;
      case FieldKind::Int: {
        const int n = json_to_int(e, w, failer);
        if (n < f.minimum || n > f.maximum)
          fail(w, "expected a whole number from " + std::to_string(f.minimum) + " to " +
                      std::to_string(f.maximum));
        *static_cast<int*>(dst) = n;
        break;
      }
      case FieldKind::Float:
        *static_cast<float*>(dst) = json_to_float(e, w, failer);
        break;
      case FieldKind::String:
        if (!e.is_string()) fail(w, "expected a string, found " + std::string(e.type_name()));
        *static_cast<std::string*>(dst) = e.get<std::string>();
        break;
      case FieldKind::Vec2:
        if (!e.is_array() || e.size() != 2) fail(w, "expected [x, y]");
        *static_cast<Vec2*>(dst) = {json_to_float(e[0], at(w, 0), failer),
                                    json_to_float(e[1], at(w, 1), failer)};
        break;
      case FieldKind::Vec3:
        if (!e.is_array() || e.size() != 3) fail(w, "expected [x, y, z]");
        *static_cast<Vec3*>(dst) = {json_to_float(e[0], at(w, 0), failer),
                                    json_to_float(e[1], at(w, 1), failer),
                                    json_to_float(e[2], at(w, 2), failer)};
        break;
      // Stored as a quaternion but written in the file as three Euler angles, so four numbers are
      // refused.
      case FieldKind::Quat:
        if (!e.is_array() || e.size() != 3) fail(w, "expected Euler angles [x, y, z] in degrees");
        *static_cast<Quat*>(dst) = Quat::euler({json_to_float(e[0], at(w, 0), failer),
                                                json_to_float(e[1], at(w, 1), failer),
                                                json_to_float(e[2], at(w, 2), failer)});
        break;
      default:
        break;
    }
  };
  if (!f.is_list) return one(v, where, f.address(c));
  if (!v.is_array()) fail(where, "expected a list");
  // Replaces the list rather than adding to it. It is sized first and then written by position:
  // [3, 5] makes two zeros, which become 3 and 5. An empty JSON list empties the field.
  auto fill = [&]<class T>(std::vector<T>& out) {
    out.assign(v.size(), T{});
    for (size_t i = 0; i < v.size(); ++i) one(v[i], at(where, i), &out[i]);
  };
  void* list = f.address(c);
  switch (f.kind) {
    case FieldKind::Int:
      fill(*static_cast<std::vector<int>*>(list));
      break;
    case FieldKind::Float:
      fill(*static_cast<std::vector<float>*>(list));
      break;
    case FieldKind::String:
      fill(*static_cast<std::vector<std::string>*>(list));
      break;
    case FieldKind::Vec2:
      fill(*static_cast<std::vector<Vec2>*>(list));
      break;
    case FieldKind::Vec3:
      fill(*static_cast<std::vector<Vec3>*>(list));
      break;
    case FieldKind::Quat:
      fill(*static_cast<std::vector<Quat>*>(list));
      break;
    // Bool ends here too: std::vector<bool> packs its values into bits, so there is no bool
    // element whose address could be passed on.
    default:
      fail(where, "lists of this kind cannot be set");
  }
}

// A path starting with "./" is looked up below the scope; others start with the name of a root
// made by this build, even when written inside a prefab. Objects that were in the world before
// cannot be reached. Names are compared after the tree is complete, so a prefab root renamed by
// its use is found under the new name.
SceneObject* SceneBuilder::resolve_object(const std::string& path, SceneObject* scope,
                                          const std::string& where) {
  if (path == "." || path.starts_with("./")) {
    if (!scope) fail(where, "\"./\" paths are for prefabs");
    if (path == ".") return scope;
    SceneObject* o = scope->find_child(path.substr(2));
    if (!o) fail(where, "no object at path \"" + path + "\" in the prefab");
    return o;
  }
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (auto* r : new_roots_) {
    if (r->name != first) continue;
    SceneObject* o = slash == std::string::npos ? r : r->find_child(path.substr(slash + 1));
    // Roots may share a name, so a miss moves on to the next one. With two roots "Door" of which
    // the second has a child "Hinge", "Door/Hinge" finds the second, while plain "Door" gives the
    // first.
    if (o) return o;
  }
  fail(where, "no object at path \"" + path + "\"");
}

// Splits the reference at the first "#": "Door/Hinge#Rotator" gives the object path "Door/Hinge"
// and the type "Rotator". If several components of the object match the type, the first in the
// object's order is taken.
Component* SceneBuilder::resolve_component(const std::string& ref, SceneObject* scope,
                                           const std::string& where, const std::string& type_hint) {
  size_t hash = ref.find('#');
  std::string path = ref.substr(0, hash);
  std::string type = hash == std::string::npos ? type_hint : ref.substr(hash + 1);
  SceneObject* o = resolve_object(path, scope, where);
  if (type.empty()) return nullptr;
  for (const auto& c : o->components())
    if (c->type_info().is(type)) return c.get();
  fail(where, "object \"" + path + "\" has no component " + type);
}

void SceneBuilder::resolve_references() {
  // The order of the queue matters. A field set in a prefab and again by an override is queued
  // twice, and the later entry, the override, has the last word. The earlier one must still
  // resolve, or the build fails.
  for (auto& p : pending_) {
    file_ = p.file;
    switch (p.field->kind) {
      case FieldKind::Object:
        resolve_object_field(p);
        break;
      case FieldKind::Component:
        resolve_component_field(p);
        break;
      case FieldKind::Event:
        resolve_listeners(p);
        break;
      default:
        break;
    }
  }
}

void SceneBuilder::resolve_object_field(const Pending& p) {
  auto get = [&](const json& e, const std::string& w) -> SceneObject* {
    if (e.is_null()) return nullptr;
    if (!e.is_string()) fail(w, "expected an object path or null");
    return resolve_object(e.get<std::string>(), p.scope, w);
  };
  void* field = p.field->address(p.component);
  if (!p.field->is_list) {
    *static_cast<SceneObject**>(field) = get(p.value, p.where);
    return;
  }
  auto& list = *static_cast<std::vector<SceneObject*>*>(field);
  // Drops whatever the component's constructor or an earlier entry put there; null entries keep
  // their place as null pointers.
  list.clear();
  for (size_t i = 0; i < p.value.size(); ++i) list.push_back(get(p.value[i], at(p.where, i)));
}

void SceneBuilder::resolve_component_field(const Pending& p) {
  const FieldInfo& f = *p.field;
  auto get = [&](const json& e, const std::string& w) -> Component* {
    if (e.is_null()) return nullptr;
    if (!e.is_string()) fail(w, "expected an object path or null");
    std::string ref = e.get<std::string>();
    // Without "#" the field's own type decides, and the first component it accepts is taken. With
    // "#" the file names the type, which must then also be one the field accepts.
    if (ref.find('#') == std::string::npos) {
      SceneObject* o = resolve_object(ref, p.scope, w);
      for (const auto& comp : o->components())
        if (f.ref->accepts(comp.get())) return comp.get();
      fail(w, "object \"" + ref + "\" has no component " + f.ref->type_name);
    }
    Component* found = resolve_component(ref, p.scope, w, "");
    if (!f.ref->accepts(found)) fail(w, found->type_name() + " is not a " + f.ref->type_name);
    return found;
  };
  if (f.is_list) {
    // The field holds pointers of a concrete component type not known here, so size and elements
    // are set through f.ref, and the size has to come first.
    f.ref->resize(p.component, p.value.size());
    for (size_t i = 0; i < p.value.size(); ++i)
      f.ref->set(p.component, i, get(p.value[i], at(p.where, i)));
    return;
  }
  Component* target = get(p.value, p.where);
  // A single reference goes through the same interface as a list of one; null resizes it to 0 and
  // sets nothing.
  f.ref->resize(p.component, target ? 1 : 0);
  if (target) f.ref->set(p.component, 0, target);
}

void SceneBuilder::resolve_listeners(const Pending& p) {
  auto& event = *static_cast<Event*>(p.field->address(p.component));
  // Starts from an empty event, so an override replaces the listeners a prefab gave instead of
  // adding to them.
  event = Event{};
  for (size_t i = 0; i < p.value.size(); ++i) {
    const json& b = p.value[i];
    std::string w = at(p.where, i);
    if (!b.is_object() || !b.contains("target") || !b["target"].is_string() ||
        !b.contains("method") || !b["method"].is_string())
      fail(w, "expected {\"target\": PATH, \"method\": NAME, \"arg\": VALUE}");
    for (auto& [key, value] : b.items())
      if (key != "target" && key != "method" && key != "arg") fail(at(w, key), "unknown key");
    std::string target = b["target"].get<std::string>();
    std::string method = b["method"].get<std::string>();
    Component* comp = nullptr;
    const MethodInfo* m = nullptr;
    if (target.find('#') != std::string::npos) {
      comp = resolve_component(target, p.scope, at(w, "target"), "");
      m = comp->type_info().method(method);
    } else {
      SceneObject* o = resolve_object(target, p.scope, at(w, "target"));
      for (const auto& cc : o->components())
        if ((m = cc->type_info().method(method))) {
          comp = cc.get();
          break;
        }
    }
    if (!m)
      fail(at(w, "method"), "no component of \"" + target + "\" has a method \"" + method + "\"");
    Event::Binding binding{comp, method, {}};
    if (b.contains("arg")) {
      std::string aw = at(w, "arg");
      // The method found above decides how the value is converted. A path in the argument is
      // resolved in the same scope as the target.
      binding.arg = json_to_arg(
          b["arg"], *m, aw,
          [&](const std::string& path) { return resolve_object(path, p.scope, aw); },
          [this](const std::string& where, const std::string& problem) { fail(where, problem); });
    } else if (m->arg != ArgKind::None) {
      // An argument may be left out just for methods that take none.
      fail(w, method + " takes a " + arg_kind_name(m->arg) + " argument: give \"arg\"");
    }
    event.add_binding(std::move(binding));
  }
}

}  // namespace veldt
