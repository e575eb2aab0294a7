/*
 * Answers questions about the type descriptions that Describe builds and Registry::add hands over.
 * Names are looked up by linear search, and a miss gives null or false. Callers are expected to
 * run coerce_arg before MethodInfo::call, whose wrappers fetch the argument with std::get and
 * throw when the variant holds another kind.
 */
#include "engine/core/reflect.h"

#include <algorithm>
#include <stdexcept>


namespace veldt {

const char* arg_kind_name(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "none";
    case ArgKind::Int:
      return "int";
    case ArgKind::Float:
      return "float";
    case ArgKind::Bool:
      return "bool";
    case ArgKind::String:
      return "string";
    case ArgKind::Object:
      return "object";
    case ArgKind::Component:
      return "component";
  }
  // Reached just for a value outside the enum, as the switch covers each enumerator.
  return "?";
}

const char* field_kind_name(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool:
      return "bool";
    case FieldKind::Int:
      return "int";
    case FieldKind::Float:
      return "float";
    case FieldKind::String:
      return "string";
    case FieldKind::Vec2:
      return "vec2";
    case FieldKind::Vec3:
      return "vec3";
    case FieldKind::Quat:
      return "rotation";
    case FieldKind::Object:
      return "object";
    case FieldKind::Component:
      return "component";
    case FieldKind::Event:
      return "event";
  }
  return "?";
}

// Rewrites `arg` in place, and leaves it untouched when it returns false. Int 3 becomes 3.0f for a
// Float and true for a Bool, but a float is refused for an Int, and a bool for a Float.
bool coerce_arg(Arg& arg, ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return true;  // an argument given to a method without one is ignored
    case ArgKind::Int:
      if (std::holds_alternative<int>(arg)) return true;
      if (auto* b = std::get_if<bool>(&arg)) return arg = int(*b), true;
      return false;
    case ArgKind::Float:
      if (std::holds_alternative<float>(arg)) return true;
      if (auto* i = std::get_if<int>(&arg)) return arg = float(*i), true;
      return false;
    case ArgKind::Bool:
      if (std::holds_alternative<bool>(arg)) return true;
      if (auto* i = std::get_if<int>(&arg)) return arg = (*i != 0), true;
      return false;
    case ArgKind::String:
      return std::holds_alternative<std::string>(arg);
    case ArgKind::Object:
      if (std::holds_alternative<SceneObject*>(arg)) return true;
      // An unset argument becomes a null pointer of the right alternative, so std::get in the
      // wrapper finds it.
      if (std::holds_alternative<std::monostate>(arg)) return arg = (SceneObject*)nullptr, true;
      return false;
    case ArgKind::Component:
      if (std::holds_alternative<Component*>(arg)) return true;
      if (std::holds_alternative<std::monostate>(arg)) return arg = (Component*)nullptr, true;
      return false;
  }
  return false;
}

const FieldInfo* TypeInfo::field(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view n) const {
  for (const auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

// No recursion is needed, as inherit() runs the base's own describe first and so flattens the
// chain: if C inherits B and B inherits A, the bases of C are {B, A}.
bool TypeInfo::is(std::string_view n) const {
  return name == n || std::find(bases.begin(), bases.end(), n) != bases.end();
}

bool TypeInfo::schedules(std::string_view n) const {
  return std::find(scheduled.begin(), scheduled.end(), n) != scheduled.end();
}

std::string TypeInfo::scheduling_problem() const {
  for (const auto& n : scheduled) {
    const MethodInfo* m = method(n);
    if (!m) return name + " schedules \"" + n + "\", which it does not describe";
    if (m->arg != ArgKind::None) return name + " schedules \"" + n + "\", which takes an argument";
  }
  return "";
}

Registry& Registry::global() {
  // Built on first use, so types can register from static initialisers in whatever order those
  // run.
  static Registry r;
  return r;
}

// Types are held by pointer so that their addresses, kept in each class's type_info_, survive the
// growth of the vector.
void Registry::insert(std::unique_ptr<TypeInfo> info) {
  if (find(info->name)) throw std::logic_error("component type registered twice: " + info->name);
  types_.push_back(std::move(info));
}

const TypeInfo* Registry::find(std::string_view name) const {
  for (const auto& t : types_)
    if (t->name == name) return t.get();
  return nullptr;
}

std::vector<const TypeInfo*> Registry::all() const {
  std::vector<const TypeInfo*> out;
  for (const auto& t : types_) out.push_back(t.get());
  return out;
}

}  // namespace veldt
