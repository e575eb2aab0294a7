#include "render/models/quadruped.h"

#include <algorithm>
#include <cmath>

#include "render/models/motion.h"

namespace veldt::render {

namespace {

// The order is used as an index: a value below 2 means a front leg in gait and build_quadruped,
// and the hips array lists its corners the same way.
enum Leg { front_left, front_right, back_left, back_right };

// Joint angles in degrees; positive leg swing moves the foot backward, positive knee bends
// the shin back under the body.
struct Joints {
  float swing[4] = {0, 0, 0, 0};
  float knee[4] = {0, 0, 0, 0};
  float body_pitch = 0, body_roll = 0, body_lift = 0;  // pitch > 0 dips the nose
  float neck_pitch = 0, head_pitch = 0, head_yaw = 0;
  float tail_swing = 0, tail_lift = 0;
  float jaw = 0;
  float lie = 0;  // 0 standing, 1 lying on its side
  float bleed = 0;  // the wound's stain on the upper flank, 0 none to 1 spread
  // Walking and running place each foot on the ground instead: {forward, up} from its rest
  // point under the hip, the legs reaching there.
  bool stepping = false;
  Vec2 foot[4];
};

enum class Gait { walk, trot, gallop };

struct GaitShape {
  Stride stride;             // in leg lengths
  float offsets[4];          // each leg's share of the cycle, front left to back right
  float cadence;             // cycles per second at the natural pace, in walking strides
};

const GaitShape& shape_of(Gait gait) {
  // Walk: one foot after another, hind before fore on each side; trot: diagonal pairs;
  // gallop: the hind pair then the fore pair, each a little apart, with a moment in the air.
  // A planted foot sweeps about 0.8 leg lengths: all the crouched leg reaches.
  static const GaitShape walk{{1.3f, 0.62f, 0.14f}, {0.25f, 0.75f, 0.0f, 0.5f}, 1.0f};
  static const GaitShape trot{{2.0f, 0.4f, 0.18f}, {0.0f, 0.5f, 0.5f, 0.0f}, 1.6f};
  static const GaitShape gallop{{4.0f, 0.2f, 0.26f}, {0.55f, 0.65f, 0.0f, 0.1f}, 1.9f};
  return gait == Gait::walk ? walk : gait == Gait::trot ? trot : gallop;
}

float natural_speed(const QuadrupedLook& look, Gait gait) {
  const GaitShape& g = shape_of(gait);
  return g.stride.length * look.leg_length * g.cadence * look.gait_hz;
}

// The gait follows the ground speed where it is known: a walk hurried past its pace breaks
// into a trot, and a run slower than a brisk trot stays one.
Gait gait_for(const QuadrupedLook& look, const Pose& pose, bool running) {
  if (!running) {
    return pose.tracked && pose.ground_speed > 1.5f * natural_speed(look, Gait::walk) ? Gait::trot
                                                                                      : Gait::walk;
  }
  return pose.tracked && pose.ground_speed < 1.2f * natural_speed(look, Gait::trot) ? Gait::trot
                                                                                    : Gait::gallop;
}

// Sets every foot for the gait and returns the cycle's angle, for the body's own rhythm.
float step(Joints& j, const QuadrupedLook& look, const Pose& pose, Gait gait) {
  const GaitShape& g = shape_of(gait);
  const float L = look.leg_length;
  const Stride stride{g.stride.length * L, g.stride.stance, g.stride.lift * L};
  const float cycles = stride_cycles(pose, stride, natural_speed(look, gait));
  j.stepping = true;
  for (int leg = 0; leg < 4; ++leg) j.foot[leg] = foot_offset(stride, cycles + g.offsets[leg]);
  return 2 * kPi * cycles;
}

Joints pose_joints(const QuadrupedLook& look, const Pose& pose) {
  Joints j;
  const float L = look.leg_length;
  switch (action_of(pose.state)) {
    case Action::Idle: {
      float a = cycle(pose, 0.25f);
      j.body_lift = std::sin(a * 2) * 0.005f;
      j.head_yaw = std::sin(a) * 12;
      j.tail_swing = std::sin(a * 3) * 15;
      break;
    }
    case Action::Walk:
    case Action::Run: {
      const Gait gait = gait_for(look, pose, action_of(pose.state) == Action::Run);
      const float a = step(j, look, pose, gait);
      if (gait == Gait::gallop) {
        // The back rises as the hind legs drive and dips as the forelegs take the weight.
        j.body_pitch = std::sin(a) * 3;
        j.body_lift = std::sin(a - 1) * 0.02f * L;
        j.neck_pitch = 12 + std::sin(a) * 6;
        j.tail_lift = -25;
        j.tail_swing = std::sin(a) * 8;
      } else {
        j.body_lift = std::cos(a * 2) * 0.015f * L;
        j.neck_pitch = std::sin(a * 2) * (gait == Gait::trot ? 4 : 3) + (gait == Gait::trot ? 6 : 0);
        j.tail_swing = std::sin(a) * 12;
        if (gait == Gait::trot) j.tail_lift = -12;
      }
      break;
    }
    case Action::Attack: {
      float s = 0.5f - 0.5f * std::cos(cycle(pose, 1.2f));
      j.body_pitch = -22 * s;
      j.body_lift = 0.18f * L * s;
      j.swing[front_left] = -65 * s;
      j.swing[front_right] = -50 * s;
      j.knee[front_left] = j.knee[front_right] = 50 * s;
      j.swing[back_left] = j.swing[back_right] = 18 * s;
      j.knee[back_left] = j.knee[back_right] = 10 * s;
      j.neck_pitch = 25 * s;
      j.head_pitch = 10;
      j.jaw = 32 * s;
      j.tail_lift = -30;
      break;
    }
    case Action::Lunge: {
      float crouch = progress(pose, 0.15f) * (1 - progress(pose, 0.3f));
      float leap = smooth01((pose.time * pose.speed - 0.15f) / 0.25f);
      j.body_lift = -0.15f * L * crouch + 0.35f * L * leap;
      j.body_pitch = 8 * crouch - 6 * leap;
      for (int leg = 0; leg < 4; ++leg) j.knee[leg] = 50 * crouch;
      j.swing[front_left] = j.swing[front_right] = -70 * leap;
      j.swing[back_left] = j.swing[back_right] = 60 * leap;
      j.neck_pitch = 15;
      j.jaw = 35 * leap;
      j.tail_lift = -35 * leap;
      break;
    }
    case Action::Hit: {
      // Jolted away from the side the bullet came in, the head snapping round to the wound;
      // struck behind, the hind leg on that side gives.
      const float k = flinch(pose);
      const float side = pose.wounded && pose.wound.x < 0 ? -1.0f : 1.0f;
      const bool behind = pose.wounded && pose.wound.z < 0;
      j.body_roll = 10 * side * k;
      j.head_yaw = (behind ? 40.0f : 28.0f) * side * k;
      j.neck_pitch = 15 * k;
      j.jaw = 18 * k;
      if (behind) {
        j.body_pitch = 7 * k;
        j.knee[side < 0 ? back_left : back_right] = 45 * k;
        j.swing[side < 0 ? back_left : back_right] = -15 * k;
        j.tail_lift = -20 * k;
      } else {
        j.body_pitch = -8 * k;
        j.swing[side < 0 ? front_left : front_right] = -18 * k;
        j.knee[back_right] = 30 * k;
        j.tail_lift = 25 * k;
      }
      break;
    }
    case Action::Howl: {
      float k = progress(pose, 0.6f);
      j.body_pitch = -14 * k;
      j.body_lift = -0.22f * L * k;
      j.swing[back_left] = j.swing[back_right] = -40 * k;
      j.knee[back_left] = j.knee[back_right] = 95 * k;
      j.swing[front_left] = j.swing[front_right] = 14 * k;
      j.neck_pitch = -40 * k;
      j.head_pitch = -32 * k;
      j.jaw = (20 + 8 * std::sin(cycle(pose, 0.7f))) * k;
      j.tail_lift = 20 * k;
      break;
    }
    case Action::Roar: {
      // Planted forelegs, head thrown up, the jaw wide and the chest heaving with each roar.
      float k = progress(pose, 0.4f);
      float heave = 0.5f + 0.5f * std::sin(cycle(pose, 0.8f));
      j.body_pitch = -6 * k;
      j.swing[front_left] = j.swing[front_right] = -10 * k;
      j.swing[back_left] = j.swing[back_right] = 8 * k;
      j.knee[back_left] = j.knee[back_right] = 12 * k;
      j.neck_pitch = -(18 + 6 * heave) * k;
      j.head_pitch = -(12 + 6 * heave) * k;
      j.jaw = (24 + 14 * heave) * k;
      j.tail_lift = -20 * k;
      j.tail_swing = std::sin(cycle(pose, 0.8f)) * 10;
      break;
    }
    case Action::Death: {
      const Collapse c = collapse(pose);
      const float k = c.fall;
      j.lie = k;
      j.bleed = c.bleed;
      // Folding at every joint, then the legs fall slack and splay once it lies.
      j.body_lift = -0.12f * L * c.buckle * (1 - k);
      for (int leg = 0; leg < 4; ++leg) j.knee[leg] = (leg < 2 ? 35.0f : 45.0f) * c.buckle * (1 - k);
      j.swing[back_left] += -20 * c.buckle * (1 - k);
      j.swing[back_right] += -20 * c.buckle * (1 - k);
      j.swing[front_left] += -25 * k;
      j.swing[front_right] += -10 * k;
      j.swing[back_left] += 20 * k;
      j.swing[back_right] += 35 * k;
      j.neck_pitch = 14 * c.buckle * (1 - k) - 10 * k;
      j.head_pitch = 20 * k;
      j.jaw = 12 * k;
      j.tail_lift = 40 * k;
      break;
    }
    case Action::Eat: {
      float a = cycle(pose, 0.5f);
      j.neck_pitch = look.neck_angle + 40;
      j.head_pitch = 20 + std::sin(a) * 6;
      j.jaw = 6 + 6 * std::sin(a * 3);
      j.tail_swing = std::sin(a) * 20;
      j.swing[front_left] = j.swing[front_right] = -8;
      break;
    }
  }
  return j;
}

struct LegSize {
  float upper, lower;  // hip to knee, knee to the sole of the hoof
};

LegSize leg_size(const QuadrupedLook& look, bool front) {
  const float l = look.leg_length;
  const float upper = l * (front ? 0.5f : 0.55f);
  return {upper, l * 1.01f - upper};
}

// A leg through three points: hip, knee and the sole of the hoof.
void build_leg(MeshBuilder& out, const QuadrupedLook& look, Vec3 hip, Vec3 knee, Vec3 sole,
               Vec3 side, bool front) {
  const float l = look.leg_length, w = look.leg_width;
  const float hoof = std::max(0.06f * l, 0.45f * w);  // tall enough to hide a swung shin's end
  Color top = look.banded_legs ? look.body_bands.front() : look.legs;
  Color bottom = look.banded_legs ? look.body_bands[1 % look.body_bands.size()] : look.legs;
  float upper = 0, lower = 0;
  Affine thigh = limb_frame(hip, knee, side, &upper);
  out.limb(thigh.t(0, w * 0.3f, 0), upper + w * 0.3f, w * 1.5f, w * (front ? 1.6f : 2.2f), w * 0.9f,
           w, top);
  Affine shin = limb_frame(knee, sole, side, &lower);
  out.limb(shin, lower - hoof, w * 0.85f, w * 0.9f, w * 0.7f, w * 0.75f, bottom);
  if (look.banded_legs) {
    out.limb(shin.t(0, -lower * 0.45f, 0), lower * 0.2f, w * 0.83f, w * 0.88f, w * 0.8f, w * 0.85f,
             look.body_bands.front());
  }
  // A planted hoof stands flat; a lifted one follows the shin as it swings.
  float height = 0;
  Affine flat = limb_frame(sole + Vec3{0, hoof, 0}, sole, side, &height);
  Affine hoof_frame = sole.y < hoof ? flat : shin.t(0, -lower + hoof, 0);
  out.box(hoof_frame.t(0, -hoof * 0.5f, 0), {w * 0.8f, hoof, w}, look.hooves);
  out.feet.push_back(sole);
}

void build_head(MeshBuilder& out, const QuadrupedLook& look, const Affine& head, float jaw) {
  const Vec3 h = look.head;
  out.part(head);
  // Skull: a loft from the back of the head to the muzzle.
  out.loft(head, 6,
           {{-h.z * 0.1f, h.x * 0.3f, h.y * 0.35f, 0},
            {h.z * 0.15f, h.x * 0.5f, h.y * 0.5f, 0},
            {h.z * 0.55f, h.x * 0.42f, h.y * 0.42f, -h.y * 0.05f},
            {h.z * 0.75f + look.snout_length, h.x * 0.3f, h.y * 0.28f, -h.y * 0.12f}},
           {look.head_colour, look.head_colour, look.snout});
  Affine nose = head.t(0, -h.y * 0.08f, h.z * 0.76f + look.snout_length);
  out.box(nose, {h.x * 0.3f, h.y * 0.16f, 0.03f}, look.dark);
  for (float side : {-1.0f, 1.0f}) {
    out.box(head.t(side * h.x * 0.43f, h.y * 0.12f, h.z * 0.38f), {0.02f, h.y * 0.14f, h.y * 0.16f},
            look.dark);
    Affine ear = head.t(side * h.x * 0.35f, h.y * 0.4f, h.z * 0.02f).rz(-side * 25).rx(-15);
    const float e = look.ear_size;
    if (look.pointy_ears) {
      out.loft(ear.rx(-90), 3, {{0, e * 0.45f, e * 0.2f}, {e * 1.5f, 0, 0}}, look.head_colour);
    } else {
      out.ellipsoid(ear.t(side * e * 0.5f, e * 0.3f, 0).rz(side * 50), {e * 0.5f, e, e * 0.18f}, 4,
                    2, look.head_colour);
    }
  }
  if (look.horns == Horns::Cow) {
    for (float side : {-1.0f, 1.0f}) {
      Affine base = head.t(side * h.x * 0.4f, h.y * 0.45f, 0).rz(-side * 70);
      out.loft(base.rx(-90), 4, {{0, 0.035f, 0.035f}, {0.12f, 0.025f, 0.025f}}, rgb(0xe8dcc0));
      out.loft(base.t(0, 0.12f, 0).rz(side * 60).rx(-90), 4, {{0, 0.025f, 0.025f}, {0.1f, 0, 0}},
               rgb(0xe8dcc0));
    }
  } else if (look.horns == Horns::Goat) {
    for (float side : {-1.0f, 1.0f}) {
      Affine base = head.t(side * h.x * 0.22f, h.y * 0.45f, h.z * 0.05f).rz(-side * 12).rx(-140);
      out.loft(base, 4,
               {{0, 0.04f, 0.04f}, {0.12f, 0.03f, 0.035f, 0.01f}, {0.24f, 0.012f, 0.012f, 0.06f}},
               rgb(0x4a4036));
    }
  }
  if (look.beard) {
    out.loft(head.t(0, -h.y * 0.45f, h.z * 0.55f).rx(100), 4, {{0, 0.04f, 0.03f}, {0.16f, 0, 0}},
             rgb(0xd8d0c0));
  }
  if (look.mane) {
    const Color mane = rgb(0x6b3a1a), mane_light = rgb(0x8a4f22);
    out.ellipsoid(head.t(0, 0.0f, -h.z * 0.1f), {h.x * 1.25f, h.y * 1.3f, h.z * 0.62f}, 8, 4, mane);
    out.ellipsoid(head.t(0, -h.y * 0.55f, -h.z * 0.35f).rx(-20),
                  {h.x * 0.95f, h.y * 1.0f, h.z * 0.7f}, 7, 4, mane_light);
  }
  // Lower jaw hinged below the cheeks.
  const Affine jaw_frame = head.t(0, -h.y * 0.3f, h.z * 0.2f).rx(jaw);
  out.part(jaw_frame);
  out.loft(
      jaw_frame, 4,
      {{0, h.x * 0.3f, h.y * 0.12f}, {h.z * 0.55f + look.snout_length, h.x * 0.2f, h.y * 0.08f}},
      look.snout);
}

void build_tail(MeshBuilder& out, const QuadrupedLook& look, const Affine& base) {
  const float t = look.tail_length;
  out.part(base);
  switch (look.tail) {
    case Tail::Thin:
    case Tail::Tufted:
      out.loft(base, 4,
               {{0, 0.035f, 0.035f},
                {t * 0.5f, 0.025f, 0.025f, -t * 0.06f},
                {t, 0.018f, 0.018f, -t * 0.2f}},
               look.body);
      if (look.tail == Tail::Tufted) {
        out.ellipsoid(base.t(0, -t * 0.22f, t + 0.05f), {0.05f, 0.05f, 0.09f}, 5, 3, look.dark);
      }
      break;
    case Tail::Bushy:
      // A brush: thick from near the root, its tip dark.
      out.loft(base, 6,
               {{0, 0.05f, 0.05f},
                {t * 0.3f, 0.11f, 0.11f, -t * 0.05f},
                {t * 0.75f, 0.1f, 0.1f, -t * 0.15f},
                {t, 0, 0, -t * 0.25f}},
               {look.body, look.body, look.dark});
      break;
    case Tail::Curl:
      out.loft(base, 4,
               {{0, 0.025f, 0.025f}, {t * 0.5f, 0.02f, 0.02f, t * 0.3f}, {t, 0.015f, 0.015f, 0}},
               look.body);
      break;
    case Tail::Stub:
      out.ellipsoid(base.t(0, 0, t * 0.4f), {t * 0.45f, t * 0.4f, t * 0.5f}, 5, 3, look.body);
      break;
  }
}

}  // namespace

void build_quadruped(const QuadrupedLook& look, const Pose& pose, MeshBuilder& out) {
  Joints j = pose_joints(look, pose);
  const float BL = look.body_length;
  const float BW = look.body_width, BH = look.body_height;
  // Standing, the legs hang straight from hips at their full reach; stepping, the body sinks a
  // little so the knees can bend and the feet reach the ground all through the stride.
  const float reach = leg_size(look, true).lower + leg_size(look, true).upper;
  const float rest_height = reach + BH * 0.22f - (j.stepping ? 0.1f * reach : 0.0f);

  // Lying down rolls the whole animal about its body axis onto its left side.
  Affine root = Affine::translate({0, rest_height + (BW * 0.5f - rest_height) * j.lie, 0})
                    .rz(90 * j.lie)
                    .t(0, -rest_height, 0);
  Affine body = root.t(0, rest_height + j.body_lift, 0).rx(j.body_pitch).rz(j.body_roll);

  std::vector<Color> bands =
      look.body_bands.empty() ? std::vector<Color>{look.body} : look.body_bands;
  std::vector<Ring> rings;
  const int segments = look.body_bands.size() > 2 ? static_cast<int>(look.body_bands.size()) : 6;
  for (int i = 0; i <= segments; ++i) {
    float u = static_cast<float>(i) / segments;  // 0 rump, 1 chest
    float round = std::sin(kPi * (0.12f + 0.76f * u));
    float chest = 0.9f + 0.15f * u;
    float r = (i == 0 || i == segments) ? 0.55f : round * chest;
    rings.push_back({-BL * 0.5f + BL * u, BW * 0.5f * r, BH * 0.5f * r, BH * 0.06f * u});
  }
  out.part(body);
  if (look.wool) {
    const Color wool = look.body, wool_shade = shade(look.body, 0.9f);
    out.ellipsoid(body, {BW * 0.62f, BH * 0.62f, BL * 0.55f}, 8, 5, wool);
    for (int i = 0; i < 6; ++i) {
      float z = -BL * 0.35f + BL * 0.14f * i;
      float side = (i % 2) ? 1.0f : -1.0f;
      out.ellipsoid(body.t(side * BW * 0.22f, BH * 0.22f, z), {BW * 0.35f, BH * 0.35f, BL * 0.18f},
                    6, 3, i % 2 ? wool_shade : wool);
    }
  } else {
    out.loft(body, 8, rings, bands);
    // A paler belly slung under the barrel.
    out.ellipsoid(body.t(0, -BH * 0.2f, BL * 0.02f), {BW * 0.42f, BH * 0.32f, BL * 0.36f}, 6, 3,
                  look.belly);
  }
  if (look.udder) {
    out.ellipsoid(body.t(0, -BH * 0.48f, -BL * 0.2f), {BW * 0.22f, BH * 0.15f, BL * 0.1f}, 5, 3,
                  rgb(0xe8a8a0));
  }
  {
    // The stain spreads over the flank that faces up once it lies on its side, along the body
    // where the bullet went in (or came out).
    const float r = j.bleed;
    const float along = pose.wounded ? std::clamp(pose.wound.z, -BL * 0.35f, BL * 0.35f) : BL * 0.1f;
    const Affine stain = body.t(BW * 0.45f, BH * 0.05f, along)
                             .s({0.07f * BW, BH * (0.1f + 0.18f * r), BL * (0.06f + 0.14f * r)});
    out.part(stain, j.bleed > 0);
    out.ellipsoid(stain, {1, 1, 1}, 6, 3, rgb(0x5e0c0a));
  }

  const float hip_x = BW * 0.32f, hip_y = -BH * 0.22f, hip_z = BL * 0.36f;
  const Vec3 hips[4] = {{-hip_x, hip_y, hip_z},
                        {hip_x, hip_y, hip_z},
                        {-hip_x, hip_y, -hip_z},
                        {hip_x, hip_y, -hip_z}};
  for (int leg = 0; leg < 4; ++leg) {
    const bool front = leg < 2;
    const LegSize size = leg_size(look, front);
    Vec3 hip = body.point(hips[leg]), knee, sole;
    if (j.stepping) {
      // The foot where the gait puts it, the knee where both bones meet: forelegs fold
      // forward at the wrist, hind legs back at the hock.
      Vec3 target{hips[leg].x, j.foot[leg].y, hips[leg].z + j.foot[leg].x};
      knee = middle_joint(hip, target, size.upper, size.lower, {0, 0, front ? 1.0f : -1.0f});
      sole = knee + normalized(target - knee) * size.lower;
    } else {
      // Legs hang from the unpitched body height so pitching the body does not sink the feet.
      Affine thigh = body.t(hips[leg]).rx(j.swing[leg] - j.body_pitch);
      knee = thigh.point({0, -size.upper, 0});
      Affine shin = thigh.t(0, -size.upper, 0).rx(front ? -j.knee[leg] * 0.4f : j.knee[leg]);
      sole = shin.point({0, -size.lower, 0});
    }
    build_leg(out, look, hip, knee, sole, body.x, front);
  }

  Affine neck =
      body.t(0, BH * 0.18f, BL * 0.42f).ry(j.head_yaw).rx(-look.neck_angle + j.neck_pitch);
  const float NW = look.neck_width;
  // Striped coats carry their bands up the neck; plain ones stay one colour.
  std::vector<Ring> neck_rings;
  const bool banded = look.body_bands.size() > 2;
  const int neck_segments = banded ? 5 : 2;
  for (int i = 0; i <= neck_segments; ++i) {
    float u = static_cast<float>(i) / neck_segments;
    float r = 1 - 0.32f * u;
    neck_rings.push_back(
        {-NW * 0.4f + (look.neck_length + NW * 0.4f) * u, NW * 0.62f * r, NW * 0.75f * r});
  }
  out.part(neck);
  out.loft(neck, 6, neck_rings,
           banded ? std::vector<Color>{look.body_bands[1], look.body_bands[0]}
                  : std::vector<Color>{look.body});
  if (look.crest) {
    out.box(neck.t(0, NW * 0.5f, look.neck_length * 0.45f),
            {0.04f, NW * 0.35f, look.neck_length * 1.1f}, look.dark);
  }
  Affine head = neck.t(0, NW * 0.1f, look.neck_length).rx(look.neck_angle + j.head_pitch);
  build_head(out, look, head, j.jaw);

  Affine tail =
      body.t(0, BH * 0.25f, -BL * 0.5f).ry(180 + j.tail_swing).rx(look.tail_droop + j.tail_lift);
  build_tail(out, look, tail);
}

}  // namespace veldt::render
