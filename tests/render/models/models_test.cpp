/*
 * Builds models as plain vertex lists, with no GL context, and judges them by measuring positions,
 * normals, colours and feet. Most tests fill a Pose, pass it through build_model into a fresh
 * MeshBuilder, and compare bounds or matching vertices between two moments or states. The parts
 * test takes the second route, one set of parts placed by frames for each pose, and holds it to
 * the mesh of the first. The gait test follows the feet that build_model leaves beside the
 * vertices over a simulated walk. Tests share only the constant name tables and helpers, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "render/models/models.h"
#include "render/models/motion.h"

namespace veldt::render {
namespace {

// The lioness is not in this list; the parts and gait tests add her themselves.
const char* kCreatures[] = {"lion", "zebra", "wolf", "crocodile", "pig",
                            "man",  "sheep", "cow",  "goat"};
// Tests pair these with creatures freely, so build_model has to accept "howl" for a pig or "fire"
// for a zebra as well.
const char* kStates[] = {"idle",  "walk", "run",    "attack", "lunge",   "hit",  "howl",
                         "death", "eat",  "gethit", "fire",   "runback", "pace", "limp"};

struct Bounds {
  // Starts inside out, so the first vertex replaces both corners; a mesh without vertices keeps lo
  // above hi.
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  float radius = 0;
  bool finite = true;
};

Bounds bounds_of(const MeshBuilder& mesh) {
  Bounds b;
  for (const Vertex& v : mesh.vertices) {
    const Vec3 p = v.position;
    // Tracked apart because std::min and std::max, called with the running value first, keep it
    // when the other is NaN: a broken vertex would leave the box and radius looking normal.
    b.finite = b.finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y), std::min(b.lo.z, p.z)};
    b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y), std::max(b.hi.z, p.z)};
    // Measured from the model's origin, not from the middle of the box, as the result is held
    // against model_radius.
    b.radius = std::max(b.radius, length(p));
  }
  return b;
}

// Builds variant 0 of a model. The check is an EXPECT because ASSERT cannot be used in a function
// that returns a value; after a failure the caller still gets the mesh, with the failure already
// recorded.
MeshBuilder build(const char* name, const char* state, float time) {
  MeshBuilder mesh;
  Pose pose;
  pose.state = state;
  pose.time = time;
  EXPECT_TRUE(build_model(name, pose, 0, mesh)) << name;
  return mesh;
}

TEST(Models, EveryPoseStaysInsideTheCullingRadiusAndAboveGround) {
  // A pose poking out of the radius would vanish at the screen's edge.
  for (const char* name : kCreatures) {
    for (const char* state : kStates) {
      for (float time : {0.0f, 0.13f, 0.4f, 1.7f}) {
        MeshBuilder mesh = build(name, state, time);
        Bounds b = bounds_of(mesh);
        ASSERT_GT(mesh.triangles(), 50) << name << " " << state;
        EXPECT_TRUE(b.finite) << name << " " << state;
        EXPECT_LT(b.radius, model_radius(name)) << name << " " << state << " at " << time;
        EXPECT_GT(b.lo.y, -0.01f) << name << " " << state << " sinks into the ground";
      }
    }
  }
}

TEST(Models, StaysLowPoly) {
  for (const char* name : kCreatures) EXPECT_LT(build(name, "run", 0.2f).triangles(), 1500) << name;
  for (const char* name : {"tree", "rock", "grass", "rifle", "bullet", "case"}) {
    EXPECT_LT(build(name, "idle", 0).triangles(), 800) << name;
  }
}

TEST(Models, WalkingMovesTheLegsOverTime) {
  for (const char* name : kCreatures) {
    MeshBuilder a = build(name, "walk", 0), b = build(name, "walk", 0.3f);
    // Vertices are paired by index, which only means something, and only stays in range, while a
    // pose moves vertices without adding or removing them.
    ASSERT_EQ(a.vertices.size(), b.vertices.size()) << name;
    float moved = 0;
    for (size_t i = 0; i < a.vertices.size(); ++i) {
      moved = std::max(moved, length(a.vertices[i].position - b.vertices[i].position));
    }
    // The largest shift of a single vertex counts, so the still parts of the body do not dilute
    // the movement as a mean would.
    EXPECT_GT(moved, 0.05f) << name;
  }
}

TEST(Models, DeadCreaturesLieLowerThanStandingOnes) {
  // The crocodile, already low, rolls belly up instead.
  for (const char* name : {"lion", "zebra", "wolf", "pig", "man", "sheep", "cow", "goat"}) {
    float standing = bounds_of(build(name, "idle", 0)).hi.y;
    // Five seconds is well past the fall, which the next test requires to strike within 0.8 s.
    float lying = bounds_of(build(name, "death", 5)).hi.y;
    EXPECT_LT(lying, standing * 0.75f) << name;
  }
}

TEST(Models, ADeathTopplesEverFasterUnderGravityThenLiesStill) {
  // Until it strikes the ground (and rocks back off it), each step of the fall is larger than
  // the one before.
  float last = 0, last_step = 0;
  bool struck = false;
  for (float t = 0.14f; t < 0.8f && !struck; t += 0.02f) {
    const float fall = collapse(Pose{"death", t}).fall;
    const float step = fall - last;
    // Landing shows either as a fall of practically 1 or as a step backwards, the rebound. That
    // step is not compared with the last, since the ground cuts it short.
    if (fall >= 0.999f || step < 0) {
      struck = true;
    } else if (last > 0) {
      // Skipped while last is 0: before the body starts to tip, steps are 0 and none could be
      // larger than the one before.
      EXPECT_GT(step, last_step) << "at " << t << " s";
    }
    last = fall;
    last_step = step;
  }
  EXPECT_TRUE(struck) << "it reaches the ground within 0.8 s";
  for (float t : {2.0f, 3.0f, 30.0f}) {
    EXPECT_FLOAT_EQ(collapse(Pose{"death", t}).fall, 1) << "and lies still at " << t << " s";
    EXPECT_FLOAT_EQ(collapse(Pose{"death", t}).bleed, 1);
  }
}

TEST(Models, AHitAnimalFlinchesFromTheSideItWasStruck) {
  // The head snaps round toward the wound: its side of the body carries more of the mesh.
  auto mean_x = [](const char* name, float wound_x) {
    Pose pose;
    pose.state = "hit";
    pose.time = 0.12f;
    pose.wounded = true;
    pose.wound = {wound_x, 0.7f, 0.4f};
    MeshBuilder mesh;
    build_model(name, pose, 0, mesh);
    double sum = 0;
    for (const Vertex& v : mesh.vertices) sum += v.position.x;
    // Each vertex weighs the same whatever the size of its triangles. That is enough here, as the
    // same model is compared with itself under mirrored wounds and its own lopsidedness is in both
    // means.
    return sum / mesh.vertices.size();
  };
  for (const char* name : {"lion", "zebra", "wolf"}) {
    // The two means must be over 1 cm apart: with -0.02 for the wound at -0.3, the one at 0.3 has
    // to give more than -0.01.
    EXPECT_LT(mean_x(name, -0.3f), mean_x(name, 0.3f) - 0.01) << name;
  }
}

TEST(Models, TheManRunningBackIsPosedApartFromRunningAndFiring) {
  MeshBuilder back = build("man", "runback", 0.2f);
  for (const char* other : {"run", "fire"}) {
    MeshBuilder o = build("man", other, 0.2f);
    ASSERT_EQ(back.vertices.size(), o.vertices.size());
    float apart = 0;
    for (size_t i = 0; i < o.vertices.size(); ++i)
      apart = std::max(apart, length(back.vertices[i].position - o.vertices[i].position));
    EXPECT_GT(apart, 0.1f) << other;
  }
}

TEST(Models, FasterPlaybackAdvancesThePoseSooner) {
  // Time multiplied by playback speed is 0.2 in both, 0.2 * 1 and 0.1 * 2, so the poses should
  // coincide.
  Pose slow{"run", 0.2f, 1}, fast{"run", 0.1f, 2};
  MeshBuilder a, b;
  build_model("zebra", slow, 0, a);
  build_model("zebra", fast, 0, b);
  ASSERT_EQ(a.vertices.size(), b.vertices.size());
  for (size_t i = 0; i < a.vertices.size(); ++i) {
    ASSERT_NEAR(a.vertices[i].position.y, b.vertices[i].position.y, 1e-4f);
  }
}

TEST(Models, RifleClipsMoveTheRifle) {
  auto tip_z = [](const char* clip, float t) {
    Pose pose;
    pose.state = clip;
    // The clips run on clip_time; pose.time stays at its default, so whatever moves here is moved
    // by the clip.
    pose.clip_time = t;
    MeshBuilder mesh;
    build_model("rifle", pose, 0, mesh);
    return bounds_of(mesh).hi.z;
  };
  EXPECT_LT(tip_z("shoot", 0.12f), tip_z("shoot", 1.0f) - 0.05f) << "the shot kicks the rifle back";
  EXPECT_NEAR(tip_z("shoot", 1.0f), tip_z("idle", 0), 0.01f) << "and it settles";
  EXPECT_NE(tip_z("reload", 0.5f), tip_z("idle", 0));
}

// The GPU draws posed models from their parts built once and placed by each pose's frames:
// placed, they must stand exactly as the mesh built for that pose (hidden parts left out).
TEST(Models, PartsPlacedByAPosesFramesStandAsThePosedMesh) {
  struct Case {
    const char* name;
    std::vector<const char*> states;
  };
  std::vector<const char*> creature_states(std::begin(kStates), std::end(kStates));
  std::vector<Case> cases;
  for (const char* name : kCreatures) cases.push_back({name, creature_states});
  cases.push_back({"lioness", creature_states});
  cases.push_back({"rifle", {"idle", "shoot", "bolt", "reload"}});
  for (const Case& c : cases) {
    MeshBuilder rest(MeshBuilder::Mode::parts);
    ASSERT_TRUE(build_parts(c.name, rest)) << c.name;
    EXPECT_LE(rest.frames.size(), static_cast<size_t>(MeshBuilder::kMaxParts)) << c.name;
    for (const char* state : c.states) {
      for (float time : {0.0f, 0.13f, 0.4f, 1.7f}) {
        Pose pose{state, time};
        pose.clip_time = time / 2;
        // Of the four times only 1.7 is tracked, with a distance of 5.1, while 0.4 and 1.7 are
        // wounded; 0 and 0.13 cover the plain pose.
        pose.tracked = time > 1;  // stepping on the ground covered, as the game drives them
        pose.distance = time * 3;
        pose.ground_speed = 3;
        pose.wounded = time > 0.3f;
        pose.wound = {-0.2f, 0.5f, -0.3f};
        MeshBuilder posed, frames(MeshBuilder::Mode::frames);
        build_model(c.name, pose, 0, posed);
        // The last time passes the reduced list of corners and the others the full vertices, so
        // both kinds of input have to lead to the right frames and feet.
        pose_parts(c.name, pose, time > 1 ? distinct_corners(rest.vertices) : rest.vertices,
                   frames);
        const std::string what = std::string(c.name) + " " + state + " at " + std::to_string(time);
        ASSERT_EQ(frames.frames.size(), rest.frames.size()) << what;
        ASSERT_EQ(frames.feet.size(), posed.feet.size()) << what;
        for (size_t i = 0; i < posed.feet.size(); ++i) {
          EXPECT_LT(length(frames.feet[i] - posed.feet[i]), 1e-4f) << what;
        }
        // Index into the posed mesh, which lacks hidden parts. It advances only for vertices that
        // are drawn, so both meshes must list them in the same order, and the check after the loop
        // finds posed vertices left unmatched.
        size_t k = 0;
        float worst = 0, worst_normal = 1;
        bool colours = true;
        for (const Vertex& v : rest.vertices) {
          const Affine& f = frames.frames[part_of(v)];
          if (f.determinant() == 0) continue;  // a hidden part
          ASSERT_GT(f.determinant(), 0) << what << ": a mirrored part would turn its faces in";
          ASSERT_LT(k, posed.vertices.size()) << what;
          const Vertex& want = posed.vertices[k++];
          worst = std::max(worst, length(f.point(v.position) - want.position));
          // Cross products of the axes carry normals correctly under uneven scale, without an
          // inverse. For a scale of (2, 1, 1) they give (1, 2, 2), which is the inverse (0.5, 1,
          // 1) times the determinant 2; normalizing removes that factor.
          const Affine turn{cross(f.y, f.z), cross(f.z, f.x), cross(f.x, f.y), {}};
          worst_normal =
              std::min(worst_normal, dot(normalized(turn.vector(unpack_normal(v.normal))),
                                         normalized(unpack_normal(want.normal))));
          colours = colours && v.rgba == want.rgba;
        }
        EXPECT_EQ(k, posed.vertices.size()) << what;
        EXPECT_LT(worst, 1e-4f) << what;
        // A cosine of 0.97 allows about 14 degrees between the normals.
        EXPECT_GT(worst_normal, 0.97f) << what;
        EXPECT_TRUE(colours) << what;
      }
    }
  }
}

TEST(Models, VariantsDifferAndRepeat) {
  MeshBuilder a, b, c;
  build_model("tree", {}, 1, a);
  build_model("tree", {}, 2, b);
  build_model("tree", {}, 1, c);
  // The sizes are compared first because this form of std::equal reads as many vertices from b as
  // a has.
  EXPECT_NE(
      a.vertices.size() == b.vertices.size() &&
          std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(),
                     [](const Vertex& x, const Vertex& y) { return x.position == y.position; }),
      true);
  ASSERT_EQ(a.vertices.size(), c.vertices.size());
  for (size_t i = 0; i < a.vertices.size(); ++i)
    EXPECT_EQ(a.vertices[i].position, c.vertices[i].position);
}

TEST(Models, UnknownNameGivesAVisibleStandIn) {
  MeshBuilder mesh;
  // The false return and the filled mesh go together: a caller can report the unknown name and
  // still have something to draw.
  EXPECT_FALSE(build_model("unicorn", {}, 0, mesh));
  EXPECT_EQ(mesh.triangles(), 12);
}

// A model walking along +Z at `speed`: where its feet are in the world after `distance`.
std::vector<Vec3> feet_after(const char* name, const char* state, float speed, float distance) {
  Pose pose;
  pose.state = state;
  pose.tracked = true;
  pose.distance = distance;
  pose.ground_speed = speed;
  // Time is derived from distance, so both tell of the same steady walk; speed must not be 0.
  pose.time = distance / speed;
  MeshBuilder mesh;
  build_model(name, pose, 0, mesh);
  // Feet come relative to the model, so a planted one slides back as the body advances: at z 0.4
  // after 0.6 m and 0.3 after 0.7 m, it stays at 1.0 in the world.
  for (Vec3& foot : mesh.feet) foot.z += distance;
  return mesh.feet;
}

TEST(Gaits, PlantedFeetStayPutWhileTheirAnimalWalksOn) {
  // Walk, trot and gallop (the run state's gait follows the speed), and the man's walk and run:
  // over a few strides in 2 cm steps, a foot on the ground may not slide, every foot must stand
  // for a good share of the way and lift, and none may sink.
  struct Case {
    const char* state;
    float speed;
  };
  const Case animal_gaits[] = {{"walk", 1.2f}, {"run", 2.2f}, {"run", 8}};
  const Case man_gaits[] = {{"walk", 1.4f}, {"run", 4}};
  const char* names[] = {"lion", "lioness", "zebra", "wolf", "pig",
                         "sheep", "cow", "goat", "crocodile", "man"};
  for (const char* name : names) {
    const bool man = std::string_view(name) == "man";
    // The arrays differ in length and so in type; both become spans to give the conditional one
    // common type.
    for (const Case& c : man ? std::span<const Case>(man_gaits) : std::span<const Case>(animal_gaits)) {
      const std::vector<Vec3> first = feet_after(name, c.state, c.speed, 0);
      ASSERT_GE(first.size(), 2u) << name;
      std::vector<Vec3> planted_at(first.size());
      std::vector<bool> down(first.size(), false), ever_up(first.size(), false);
      std::vector<int> samples_down(first.size(), 0);
      int samples = 0;
      float worst_slide = 0, lowest = 0;
      for (float d = 0; d < 12; d += 0.02f, ++samples) {
        const std::vector<Vec3> feet = feet_after(name, c.state, c.speed, d);
        for (size_t f = 0; f < feet.size(); ++f) {
          lowest = std::min(lowest, feet[f].y);
          const bool on_ground = feet[f].y < 0.005f;
          // Recorded on the step of touchdown, before the slide is measured and down is updated,
          // so each new stance starts from zero slide.
          if (on_ground && !down[f]) planted_at[f] = feet[f];
          if (on_ground) worst_slide = std::max(worst_slide, length(feet[f] - planted_at[f]));
          down[f] = on_ground;
          samples_down[f] += on_ground;
          // Lifting asks for 3 cm while contact ends at 5 mm, so a foot that merely hovers over
          // the ground counts as neither.
          ever_up[f] = ever_up[f] || feet[f].y > 0.03f;
        }
      }
      const std::string what = std::string(name) + " " + c.state + " at " + std::to_string(c.speed);
      EXPECT_LT(worst_slide, 0.03f) << what << ": a planted foot slides";
      EXPECT_GT(lowest, -0.01f) << what << ": a foot sinks into the ground";
      for (size_t f = 0; f < first.size(); ++f) {
        // A foot that cannot reach the ground would never count as planted, so never slide.
        EXPECT_GT(samples_down[f], samples / 7) << what << ": foot " << f << " hardly touches down";
        EXPECT_TRUE(ever_up[f]) << what << ": foot " << f << " never lifts";
      }
    }
  }
}

TEST(Geometry, MirroredTransformsKeepFacesOutward) {
  MeshBuilder one, mirrored;
  one.box(Affine{}, {1, 1, 1}, {1, 1, 1, 1});
  mirrored.append(one.vertices, Affine::scale({-1, 1, 1}), {1, 1, 1, 1});
  for (size_t i = 0; i < mirrored.vertices.size(); i += 3) {
    Vec3 a = mirrored.vertices[i].position, b = mirrored.vertices[i + 1].position,
         c = mirrored.vertices[i + 2].position;
    // The origin lies inside the box, so a triangle's centre points outward and the cross product
    // must agree. Corners (1,0,0), (1,1,0), (1,0,1) give (1,0,0), outward; mirrored to x = -1 they
    // still give (1,0,0), now inward, unless append reverses their order.
    EXPECT_GT(dot(cross(b - a, c - a), (a + b + c) / 3), 0) << "triangle " << i / 3;
  }
}

}  // namespace
}  // namespace veldt::render
