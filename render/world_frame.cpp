#include "render/world_frame.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/world.h"
#include "engine/res/log.h"
#include "engine/res/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tree.h"
#include "engine/view/camera.h"
#include "engine/view/effect.h"
#include "engine/view/line_renderer.h"
#include "engine/view/scenery.h"
#include "engine/view/terrain.h"
#include "engine/view/visual.h"
#include "render/lighting.h"
#include "render/models/models.h"
#include "render/models/motion.h"
#include "render/ui_shapes.h"

namespace veldt::render {

namespace {

Colour colour_of(Color c) {
  return {c.r, c.g, c.b, c.a};
}

// A sprite or overlay texture by resource name: a PNG under content/res, or a built-in picture.
std::string image_path(const std::string& name) {
  // An empty name means a plain colour, and a name with the prefix is already resolved, so neither
  // needs the cache.
  if (name.empty() || name.starts_with("builtin:")) return name;
  static std::map<std::string, std::string> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  auto path = resources().find(name, {".png", ""});
  if (path) return cache[name] = path->string();
  // The renderer's own pictures stand in for names the content does not ship.
  if (UiShapes::is_builtin("builtin:" + name)) return cache[name] = "builtin:" + name;
  // Only the checked lookup names files: an unknown sprite draws as its plain colour.
  log_line("image: no picture \"" + name + "\" in the content");
  // The miss is cached too, so the log gets one line per name rather than one per frame.
  return cache[name] = "";
}

// The shooter's own rifle kicks the view up and a little askew as it fires, and the view
// settles back before the next aim: degrees, from the rifle's shot clip. Drawn only: the
// cameras the rules aim with do not move.
float view_kick(World& world) {
  for (Visual* v : world.find_components<Visual>()) {
    if (v->model != "rifle") continue;
    const VisualPose p = v->pose();
    if (p.state != "Shoot" && p.state != "shoot") return 0;
    const float rise = 0.025f, settle = 0.3f;
    if (p.time < rise) return 1.6f * p.time / rise;
    const float left = std::max(0.0f, 1 - (p.time - rise) / settle);
    return 1.6f * left * left;
  }
  return 0;
}

void add_cameras(World& world, Frame& frame) {
  bool first = true;
  const float kick = view_kick(world);
  const Quat kicked = Quat::angle_axis(kick, -Vec3::right()) *
                      Quat::angle_axis(kick * 0.25f, Vec3::forward());
  for (veldt::Camera* c : veldt::Camera::drawn_in_order(world)) {
    render::Camera rc;
    rc.position = c->object().position();
    rc.rotation = kick > 0 ? c->object().rotation() * kicked : c->object().rotation();
    rc.fov_deg = c->field_of_view;
    rc.near_plane = c->near_clip;
    rc.far_plane = c->far_clip;
    rc.viewport = {c->viewport_position.x, c->viewport_position.y, c->viewport_size.x,
                   c->viewport_size.y};
    rc.clear =
        first ? ClearFlags::sky : (c->clear_depth_only ? ClearFlags::depth_only : ClearFlags::sky);
    rc.culling_mask = uint32_t(c->culling_mask);
    frame.cameras.push_back(rc);
    first = false;
  }
}

// The heights change only with the terrain's settings: keep the last field.
const std::vector<float>& cached_heights(const veldt::Terrain& t) {
  struct Key {
    uint64_t object;
    float size, spacing, relief, flat;
    int seed, kopjes;
    bool river;
    bool operator==(const Key&) const = default;
  };
  static Key key{};
  static std::vector<float> heights;
  Key now{t.object().id(), t.size, t.spacing, t.relief, t.flat_radius, t.seed, t.kopjes, t.river};
  if (!(now == key) || heights.empty()) {
    key = now;
    heights = t.heights();
  }
  return heights;
}

constexpr float kMuzzleSmokeSeconds = 1.4f;

EffectKind effect_kind(const std::string& kind) {
  if (kind == "muzzle") return EffectKind::muzzle_flash;
  if (kind == "blood") return EffectKind::blood;
  if (kind == "case") return EffectKind::spent_case;
  // A kind not listed above draws as dust rather than being dropped.
  return EffectKind::impact_dust;
}

// A fresh spray of blood on a creature marks where the bullet went in: its model keeps the
// spot, in its own space.
void note_wounds(Visual& v, const Frame& frame) {
  const SceneObject& o = v.object();
  const float reach = 2.5f * std::max({o.lossy_scale().x, o.lossy_scale().y, o.lossy_scale().z});
  for (const render::Effect& e : frame.effects) {
    if (e.kind != EffectKind::blood || e.age > 0.2f) continue;
    const Vec3 offset = e.position - o.position();
    if (length(offset) > reach) continue;
    const Vec3 local = o.rotation().inverse() * offset;
    const Vec3 s = o.lossy_scale();
    v.mark_struck({local.x / std::max(s.x, 1e-3f), local.y / std::max(s.y, 1e-3f),
                   local.z / std::max(s.z, 1e-3f)});
  }
}

// The place's light and plants. The plants keep clear of the flat middle where the animals
// walk: they are drawn, never collided with, so a shot must not meet one there.
void add_scenery(World& world, const veldt::Scenery& s, Frame& frame) {
  const Hour* hour = hour_named(s.time);
  if (!hour) {
    static std::string reported;
    if (reported != s.time) log_line("scenery: no time of day \"" + s.time + "\"; midday");
    reported = s.time;
    hour = hour_named("midday");
  }
  const std::uint32_t seed = static_cast<std::uint32_t>(s.seed);
  frame.environment = environment_of(*hour, s.sun_bearing, s.clouds, s.haze, seed);
  frame.scenery.planted = true;
  frame.scenery.seed = seed;
  frame.scenery.density = std::max(0.0f, s.vegetation);
  frame.scenery.time = float(double(world.time().game_ns % 3600000000000) * 1e-9);
  if (veldt::Terrain* t = world.find_component<veldt::Terrain>())
    frame.scenery.play_radius = t->flat_radius;
}

// The rifle in view hangs from the marksman's eye: his body casts the shadow under it.
void add_shooter(World& world, Frame& frame) {
  for (Visual* v : world.find_components<Visual>()) {
    if (v->model != "rifle" || !v->drawn()) continue;
    const SceneObject* holder = v->object().parent();
    const auto* eye = holder ? holder->get_component_in_parent<veldt::Camera>() : nullptr;
    if (!eye) continue;
    const SceneObject& o = eye->object();
    if (auto man = shooter_under(o.position(), o.rotation(), frame.terrain))
      frame.models.push_back(std::move(*man));
    return;
  }
}

void add_world(World& world, Frame& frame) {
  if (veldt::Terrain* t = world.find_component<veldt::Terrain>()) {
    Vec3 at = t->object().position();
    frame.terrain.visible = true;
    frame.terrain.spacing = t->spacing;
    frame.terrain.columns = frame.terrain.rows = t->columns();
    frame.terrain.origin = at - Vec3{t->size / 2, 0, t->size / 2};
    frame.terrain.heights = cached_heights(*t);
    frame.terrain.low = colour_of({t->low_colour.x, t->low_colour.y, t->low_colour.z, 1});
    frame.terrain.high = colour_of({t->high_colour.x, t->high_colour.y, t->high_colour.z, 1});
    frame.terrain.layer = t->object().layer;
  }
  if (veldt::Scenery* s = world.find_component<veldt::Scenery>()) add_scenery(world, *s, frame);
  for (veldt::Effect* e : world.find_components<veldt::Effect>()) {
    if (!e->showing()) continue;
    render::Effect re;
    re.kind = effect_kind(e->kind);
    re.position = e->object().position();
    re.direction = e->object().forward();
    re.age = e->age();
    re.lifetime = e->lifetime;
    re.size = e->size;
    re.layer = e->object().layer;
    frame.effects.push_back(re);
  }
  // A shot's smoke drifts from the muzzle for a while after its flash: the flash's object lives
  // on a few seconds after it stops showing.
  for (veldt::Effect* e : world.find_components<veldt::Effect>()) {
    if (e->kind != "muzzle" || !e->is_active_and_enabled()) continue;
    render::Effect smoke;
    smoke.kind = EffectKind::muzzle_smoke;
    smoke.position = e->object().position();
    smoke.direction = e->object().forward();
    smoke.age = e->age();
    smoke.lifetime = kMuzzleSmokeSeconds;
    smoke.size = e->size;
    smoke.layer = e->object().layer;
    if (smoke.age < smoke.lifetime) frame.effects.push_back(smoke);
  }
  for (Visual* v : world.find_components<Visual>()) {
    if (!v->drawn()) continue;
    const SceneObject& o = v->object();
    Model m;
    m.name = v->model;
    m.position = v->shown ? v->shown->position : o.position();
    m.rotation = v->shown ? v->shown->rotation : o.rotation();
    m.scale = o.lossy_scale();
    m.tint = colour_of(v->rgba());
    VisualPose p = v->shown ? v->shown->pose : v->pose();
    m.pose.state = p.state;
    // Rig states and rifle clips are named as the scenes spell them; models pose by lower case.
    std::transform(m.pose.state.begin(), m.pose.state.end(), m.pose.state.begin(),
                   [](unsigned char ch) { return char(std::tolower(ch)); });
    m.pose.time = p.time;
    m.pose.clip_time = p.clip_time;
    if (is_posed(m.name)) {
      // Gaits step in model units: a lion scaled up takes longer strides, not more of them.
      const Visual::GroundTrack track = v->shown ? v->shown->track : v->ground_track();
      m.pose.tracked = true;
      m.pose.distance = track.distance / std::max(m.scale.z, 1e-3f);
      m.pose.ground_speed = track.speed / std::max(m.scale.z, 1e-3f);
      const Action action = action_of(m.pose.state);
      if (action == Action::hit || action == Action::death) note_wounds(*v, frame);
      if (v->struck()) {
        m.pose.wounded = true;
        m.pose.wound = *v->struck();
      }
    }
    m.layer = o.layer;
    m.shadow = v->shadow;
    m.variant = uint32_t(v->variant);
    frame.models.push_back(std::move(m));
  }
  add_shooter(world, frame);
  for (LineRenderer* l : world.find_components<LineRenderer>()) {
    for (size_t i = 1; i < l->points.size(); ++i)
      frame.debug_lines.push_back({l->points[i - 1], l->points[i], colour_of(l->rgba())});
  }
}

TextAlign align_of(const veldt::UiText& t) {
  // The cast relies on TextAlign listing its values in the same order as the index; the clamp
  // keeps an odd index inside 0 to 8.
  return TextAlign(std::clamp(t.alignment_index(), 0, 8));
}

void add_canvases(World& world, int width, int height, Frame& frame) {
  for (const UiNode& node : ui_draw_order(world, width, height)) {
    const SceneObject& o = *node.object;
    const ScreenRect& rr = node.rect;
    if (auto* img = o.get_component<UiImage>(); img && img->is_active_and_enabled()) {
      UiQuad q;
      q.rect = rr;
      q.colour = colour_of(img->rgba());
      q.image = image_path(img->shown_sprite());
      if (auto* b = o.get_component<UiButton>()) q.pressed = b->pressed();
      frame.canvas.push_back(q);
    }
    if (auto* txt = o.get_component<veldt::UiText>(); txt && txt->is_active_and_enabled()) {
      render::UiText t;
      t.rect = rr;
      t.text = txt->text;
      // Font sizes are in canvas units, like the rects.
      const ScreenRect area = world.input().safe_area(width, height);
      t.size = float(txt->font_size) * node.canvas->scale_factor(int(area.w), int(area.h));
      t.colour = colour_of(txt->rgba());
      t.align = align_of(*txt);
      t.wrap = txt->wrap;
      frame.canvas.push_back(t);
    }
  }
}

// The eye lags the aim: swinging the rifle shifts the eyepiece's dark rim toward the way it
// turns, a few hundredths of the lens per ten degrees a second.
Vec2 eye_offset(World& world) {
  veldt::Camera* view = veldt::Camera::main(world);
  if (!view) return {0, 0};
  const Vec2 rate = view->turn_rate();
  return {std::clamp(-rate.x * 0.004f, -0.15f, 0.15f), std::clamp(-rate.y * 0.004f, -0.15f, 0.15f)};
}

void add_overlay(World& world, Frame& frame) {
  for (const auto& cmd : world.overlay().commands()) {
    const ScreenRect& r = cmd.rect;
    switch (cmd.kind) {
      case Overlay::Command::Kind::Texture: {
        UiQuad q{r, colour_of(cmd.colour), image_path(cmd.texture)};
        if (q.image == "builtin:scope") q.eye_offset = eye_offset(world);
        frame.overlay.push_back(q);
        break;
      }
      case Overlay::Command::Kind::Box:
        frame.overlay.push_back(UiQuad{r, colour_of(cmd.colour), ""});
        break;
      case Overlay::Command::Kind::Circle:
        frame.overlay.push_back(UiQuad{r, colour_of(cmd.colour), "builtin:circle"});
        break;
      case Overlay::Command::Kind::Label: {
        render::UiText t;
        t.rect = r;
        t.text = cmd.text;
        t.size = float(cmd.font_size);
        t.colour = colour_of(cmd.colour);
        // Overlay text lies straight on the scene: a halo of the opposite brightness keeps it
        // legible over sky, grass and the scope's lines alike.
        render::UiText halo = t;
        const float light = 0.3f * t.colour.r + 0.59f * t.colour.g + 0.11f * t.colour.b;
        halo.colour = light < 0.5f ? Colour{1, 1, 1, 0.8f * t.colour.a}
                                   : Colour{0, 0, 0, 0.7f * t.colour.a};
        const float d = std::max(1.5f, t.size / 10), e = d * 0.7f;
        for (Vec2 offset : {Vec2{-d, 0}, Vec2{d, 0}, Vec2{0, -d}, Vec2{0, d}, Vec2{-e, -e},
                            Vec2{e, -e}, Vec2{-e, e}, Vec2{e, e}}) {
          halo.rect = {r.x + offset.x, r.y + offset.y, r.w, r.h};
          frame.overlay.push_back(halo);
        }
        frame.overlay.push_back(t);
        break;
      }
    }
  }
}

}  // namespace

// The four steps fill separate parts of the frame, so their order here is free. Width and height
// affect the canvases alone.
Frame frame_of(World& world, int width, int height) {
  Frame frame;
  add_cameras(world, frame);
  add_world(world, frame);
  add_canvases(world, width, height, frame);
  add_overlay(world, frame);
  return frame;
}

}  // namespace veldt::render
