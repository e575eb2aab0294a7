/*
 * Turns live game state into JSON: components, objects, preferences, the shared game data and the
 * mission attempt. dump_component() walks the fields listed in a component's type information, and
 * dump_field() picks a conversion by the field's kind, using one converter for single values and
 * lists alike. A field that points at another object or component is written as a short reference
 * instead of a full dump. Floats in fields and vectors go through dump_number().
 */
#include "app/dump.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/event.h"
#include "engine/anim/animator_rig.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "game/shooting/attempt_stats.h"
#include "game/state/star_rule.h"
#include "game/state/game_data_manager.h"

namespace veldt {

ojson dump_number(float f) {
  // The shortest text that reads back as the same float, so dumps show 0.1, not 0.100000001
  // (printf's %g, as the web toolchain's library has no floating-point to_chars).
  char buf[32];
  // 0.1f reads back at six digits. 16777216 needs eight: six give 1.67772e+07 and seven
  // 1.677722e+07, both different floats. Nine digits are enough for any finite float, so the line
  // after the loop needs no test.
  for (int precision = 6; precision < 9; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, f);
    if (std::strtof(buf, nullptr) == f) return std::stod(buf);
  }
  std::snprintf(buf, sizeof buf, "%.9g", f);
  return std::stod(buf);
}

namespace {

ojson vec(Vec3 v) {
  return ojson::array({dump_number(v.x), dump_number(v.y), dump_number(v.z)});
}
ojson vec(Vec2 v) {
  return ojson::array({dump_number(v.x), dump_number(v.y)});
}

// T has to be the exact type stored behind the field, because address() is cast without a check: a
// std::vector<T> when is_list is set, otherwise a plain T.
template <class T, class F>
ojson value_or_list(const FieldInfo& f, Component& c, F conv) {
  if (f.is_list) {
    ojson out = ojson::array();
    for (const auto& e : *static_cast<std::vector<T>*>(f.address(&c))) out.push_back(conv(e));
    return out;
  }
  return conv(*static_cast<T*>(f.address(&c)));
}

ojson dump_field(const FieldInfo& f, Component& c) {
  switch (f.kind) {
    case FieldKind::Bool:
      return *static_cast<bool*>(f.address(&c));
    case FieldKind::Int:
      return value_or_list<int>(f, c, [](int v) { return ojson(v); });
    case FieldKind::Float:
      return value_or_list<float>(f, c, [](float v) { return dump_number(v); });
    case FieldKind::String:
      return value_or_list<std::string>(f, c, [](const std::string& v) { return ojson(v); });
    case FieldKind::Vec2:
      return value_or_list<Vec2>(f, c, [](Vec2 v) { return vec(v); });
    case FieldKind::Vec3:
      return value_or_list<Vec3>(f, c, [](Vec3 v) { return vec(v); });
    case FieldKind::Quat:
      // A rotation goes out as three Euler angles in degrees, not as its four components.
      return value_or_list<Quat>(f, c, [](Quat q) { return vec(q.euler_degrees()); });
    case FieldKind::Object:
      return value_or_list<SceneObject*>(f, c, [](SceneObject* o) { return dump_object_ref(o); });
    case FieldKind::Component: {
      // Component references are read through f.ref instead of a cast to one pointer type. A
      // single reference of size 0 becomes null, while an empty list stays an empty array.
      size_t n = f.ref->size(&c);
      if (!f.is_list) return n ? dump_component_ref(f.ref->get(&c, 0)) : ojson(nullptr);
      ojson out = ojson::array();
      for (size_t i = 0; i < n; ++i) out.push_back(dump_component_ref(f.ref->get(&c, i)));
      return out;
    }
    case FieldKind::Event: {
      const auto& e = *static_cast<Event*>(f.address(&c));
      ojson out = ojson::array();
      // A target reads "path#Type"; a binding without one keeps its method and gets an empty
      // target.
      for (const auto& b : e.bindings())
        out.push_back(
            {{"target", b.target ? b.target->object().path() + "#" + b.target->type_name() : ""},
             {"method", b.method}});
      return out;
    }
  }
  return nullptr;
}

}  // namespace

// Stops at path and active state, so objects that refer to each other cannot send a dump round in
// circles.
ojson dump_object_ref(const SceneObject* o) {
  if (!o) return nullptr;
  return {{"path", o->path()}, {"active", o->active_in_hierarchy()}};
}

ojson dump_component_ref(Component* c) {
  if (!c) return nullptr;
  ojson out = dump_object_ref(&c->object());
  // Labels and images show what a player sees on them.
  const TypeInfo& t = c->type_info();
  if (t.name == "UiText")
    if (const FieldInfo* f = t.field("text")) out["text"] = dump_field(*f, *c);
  if (t.name == "UiImage")
    if (const FieldInfo* f = t.field("sprite")) out["sprite"] = dump_field(*f, *c);
  return out;
}

ojson dump_component(Component& c) {
  ojson out = ojson::object();
  for (const auto& f : c.type_info().fields) out[f.name] = dump_field(f, c);
  out["_object"] = dump_object_ref(&c.object());
  return out;
}

ojson dump_object(const SceneObject& o) {
  ojson out = {{"active", o.active_in_hierarchy()}, {"position", vec(o.position())}};
  // Looks for a rig on this object only, not on its children; without one the "animator" key is
  // left out.
  if (auto* rig = o.get_component<AnimatorRig>()) {
    ojson params = ojson::object();
    for (const auto& p : rig->parameters()) {
      switch (p.type) {
        case AnimParamType::Bool:
        case AnimParamType::Trigger:
          // Bools and triggers are both held as numbers, where anything but 0 means set.
          params[p.name] = p.value != 0;
          break;
        case AnimParamType::Int:
          params[p.name] = p.as_integer();
          break;
        case AnimParamType::Float:
          params[p.name] = dump_number(p.value);
          break;
      }
    }
    out["animator"] = {
        {"parameters", params}, {"speed", dump_number(rig->speed)}, {"state", rig->state()}};
  }
  return out;
}

ojson dump_game_data() {
  auto* g = game::GameDataManager::Instance();
  return {{"index", g->index},         {"namber", g->namber}, {"value", g->value},
          {"killIndex", g->killIndex}, {"istrue", g->istrue}, {"isUnlock", g->isUnlock},
          {"isZoom", g->isZoom},       {"isShow", g->isShow}, {"time", dump_number(g->time)}};
}

ojson dump_prefs(World& world) {
  ojson out = ojson::object();
  // A world without preferences gives an empty object, not null.
  if (!world.has_prefs()) return out;
  for (auto& [key, value] : world.prefs().entries()) {
    // An entry that is not an int32_t must be a string, as std::get throws on any other type.
    if (auto* i = std::get_if<int32_t>(&value))
      out[key] = *i;
    else
      out[key] = std::get<std::string>(value);
  }
  return out;
}

ojson dump_attempt(World& world) {
  const game::AttemptStats* a = game::AttemptStats::of(world);
  // The autoplay report tests for this null and then leaves out its "attempt" entry.
  if (!a) return nullptr;
  ojson zones = ojson::object();
  for (game::BodyZone z : game::kBodyZones) zones[game::zone_name(z)] = a->zones[size_t(z)];
  // Seconds are rounded to hundredths and the longest hit to tenths: 12.3456 s becomes 1235 / 100,
  // written as 12.35. dump_number() then keeps the float's stray digits out of the text.
  ojson out = {{"shots", a->shots},
               {"hits", a->hits},
               {"accuracy", game::accuracy_percent(a->shots, a->hits)},
               {"kills", a->kills()},
               {"seconds", dump_number(std::round(a->seconds() * 100) / 100)},
               {"longest_hit_m", dump_number(std::round(a->longestHit * 10) / 10)},
               {"zones", zones}};
  out["outcome"] = !a->settled() ? "playing" : a->won() ? "won" : "lost";
  // Only a won attempt has these keys, so a reader must check that "stars" is there, as the
  // autoplay's summary line does.
  if (a->won()) {
    out["stars"] = a->stars();
    out["new_best"] = a->new_best();
  }
  return out;
}

}  // namespace veldt
