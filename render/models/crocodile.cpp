/*
 * Builds a crocodile's mesh for a given pose in two stages. The first turns the pose's action into
 * a small set of angles, lifts and foot offsets; the second hangs body, legs, tail and head from
 * one root frame and draws them with those values. Walking and running place the feet first and
 * solve the legs to reach them, while the other actions swing the legs by angle. Each call to part
 * makes the shapes after it move with that frame, until a limb or another part follows.
 */
#include <cmath>

#include "render/models/animals.h"
#include "render/models/motion.h"

namespace veldt::render {

namespace {

// All zeros is the crocodile at rest, so an action writes only what it moves. `feet` counts when
// `stepping` is set, otherwise `legs` does.
struct CrocJoints {
  float sway = 0, sway_phase = 0;  // tail and body wave, degrees
  float legs[4] = {0, 0, 0, 0};    // forward-back swing about the vertical
  float jaw = 0, head_pitch = 0, lift = 0, roll = 0;
  float belly_up = 0;
  // Walking sets the feet on the ground instead: {forward, up} from each foot's rest point.
  bool stepping = false;
  // Ordered like the hips in build_crocodile: 0 and 1 in front, 2 and 3 behind, the even ones on
  // the -x side.
  Vec2 feet[4];
};

CrocJoints croc_joints(const Pose& pose) {
  CrocJoints j;
  switch (action_of(pose.state)) {
    case Action::Idle:
    case Action::Howl:
    case Action::Roar:
      j.sway = 5;
      j.sway_phase = cycle(pose, 0.3f);
      break;
    case Action::Walk:
    case Action::Run: {
      // Diagonal pairs, as a crocodile's high walk goes; running stretches the stride.
      const bool run = action_of(pose.state) == Action::Run;
      const Stride stride = run ? Stride{0.95f, 0.5f, 0.08f} : Stride{0.6f, 0.65f, 0.06f};
      const float cycles = stride_cycles(pose, stride, stride.length * (run ? 1.6f : 0.9f));
      // Legs 0 and 3 move together and 1 and 2 half a cycle later: at 2.25 cycles the first pair
      // is at 2.25 and the second at 2.75.
      const float offsets[4] = {0, 0.5f, 0.5f, 0};
      j.stepping = true;
      for (int leg = 0; leg < 4; ++leg) j.feet[leg] = foot_offset(stride, cycles + offsets[leg]);
      j.sway = run ? 16 : 11;
      // Taken from the same cycle count as the feet, so the tail makes one full wave per stride
      // and keeps time with the steps.
      j.sway_phase = 2 * kPi * cycles;
      break;
    }
    case Action::Attack:
    case Action::Eat: {
      // Swings smoothly between 0 and 1: phase 0 gives a closed jaw, phase pi the full 42 degrees.
      float s = 0.5f - 0.5f * std::cos(cycle(pose, 1.6f));
      j.jaw = 42 * s;
      j.head_pitch = -14 * s;
      j.lift = 0.05f * s;
      j.sway = 8;
      j.sway_phase = cycle(pose, 1.6f);
      break;
    }
    case Action::Lunge: {
      float k = progress(pose, 0.3f);
      j.jaw = 48 * k;
      j.head_pitch = -18 * k;
      j.lift = 0.12f * k;
      j.legs[0] = j.legs[1] = -45 * k;
      j.legs[2] = j.legs[3] = 45 * k;
      break;
    }
    case Action::Hit: {
      float k = flinch(pose);
      // Rolls the negative way only for a wound on the -x side; a hit without a wound position
      // rolls the positive way. At k 0.5 that is 8 degrees either way.
      j.roll = 16 * (pose.wounded && pose.wound.x < 0 ? -1.0f : 1.0f) * k;
      j.sway = 25 * k;
      // With the phase fixed, the tail holds one bent shape that grows and fades with k instead of
      // waving.
      j.sway_phase = 1.2f;
      j.jaw = 20 * k;
      break;
    }
    case Action::Death: {
      j.belly_up = collapse(pose).fall;
      j.jaw = 15 * j.belly_up;
      j.legs[0] = j.legs[1] = -20 * j.belly_up;
      break;
    }
  }
  return j;
}

}  // namespace

void build_crocodile(const Pose& pose, MeshBuilder& out) {
  const Color top = rgb(0x4b5f33), dark = rgb(0x33422a), belly = rgb(0xaaa878);
  const Color teeth = rgb(0xe8e4d4), eye = rgb(0xc8b040), mouth = rgb(0xb06060);
  CrocJoints j = croc_joints(pose);
  // Height of the body's axis. The root lifts to it, rolls and steps back down, so the roll turns
  // the body about that axis and not about the ground. Fully dead, the axis has sunk to 0.17.
  const float back = 0.24f;

  // Dying turns it belly up about its own axis.
  Affine root = Affine::translate({0, back + (0.17f - back) * j.belly_up, 0})
                    .rz(180 * j.belly_up + j.roll)
                    .t(0, -back, 0);
  // The body yaws by three tenths of the tail's sway and out of step with it: a walk's 11 degrees
  // becomes 3.3 at most.
  Affine body = root.t(0, back + j.lift, 0).ry(std::sin(j.sway_phase + 1.5f) * j.sway * 0.3f);
  out.part(body);
  out.loft(body, 8,
           {{-0.55f, 0.2f, 0.11f},
            {-0.3f, 0.3f, 0.14f},
            {0.15f, 0.33f, 0.15f},
            {0.5f, 0.26f, 0.13f},
            {0.68f, 0.17f, 0.1f}},
           {top, top, top, dark});
  out.ellipsoid(body.t(0, -0.07f, 0), {0.27f, 0.08f, 0.55f}, 6, 3, belly);
  // Rows of bony scutes down the back: the ridged outline tells it from a log.
  for (int i = 0; i < 6; ++i) {
    for (float side : {-0.17f, -0.07f, 0.07f, 0.17f}) {
      const float tall = std::fabs(side) < 0.1f ? 0.08f : 0.05f;
      // The -90 turn stands the loft's axis upright, and the second ring of zero radii closes each
      // scute to a point.
      out.loft(body.t(side, 0.12f, -0.5f + 0.19f * i).rx(-90), 4,
               {{0, 0.035f, 0.05f}, {tall, 0, 0}}, dark);
    }
  }

  // Legs sprawl sideways from the hips, elbows out, feet flat.
  const Vec3 hips[4] = {{-0.27f, -0.04f, 0.4f},
                        {0.27f, -0.04f, 0.4f},
                        {-0.25f, -0.04f, -0.38f},
                        {0.25f, -0.04f, -0.38f}};
  const float upper = 0.22f, lower = 0.18f, sole_height = 0.03f;
  for (int leg = 0; leg < 4; ++leg) {
    const float side = hips[leg].x < 0 ? -1.0f : 1.0f;
    Vec3 hip = body.point(hips[leg]), elbow, sole;
    if (j.stepping) {
      // The rest point lies half as far out again as the hip, 0.405 for a hip at 0.27. It is not
      // passed through the body frame, so the foot holds its place while the body sways above it.
      Vec3 target{hips[leg].x * 1.5f, j.feet[leg].y, hips[leg].z + j.feet[leg].x};
      elbow = middle_joint(hip, target, upper, lower, {side, 0.6f, 0});
      // Measured from the elbow, so a target out of reach leaves the foot short of it instead of
      // stretching the lower leg.
      sole = elbow + normalized(target - elbow) * lower;
    } else {
      Affine thigh = body.t(hips[leg]).ry(j.legs[leg]).rz(side * 68);
      elbow = thigh.point({0, -upper, 0});
      // Undoes the thigh's 68 degree tilt, so the lower leg hangs straight down in the body's
      // frame.
      sole = thigh.t(0, -upper, 0).rz(-side * 68).point({0, -lower, 0});
    }
    float arm = 0, forearm = 0;
    const Affine upper_frame = limb_frame(hip, elbow, body.z, &arm);
    const Affine lower_frame = limb_frame(elbow, sole, body.z, &forearm);
    out.limb(upper_frame, arm, 0.1f, 0.12f, 0.08f, 0.08f, top);
    // Shortened by 0.06 so the leg ends above the sole and does not poke through the foot.
    out.limb(lower_frame, forearm - 2 * sole_height, 0.07f, 0.07f, 0.06f, 0.06f, dark);
    // The foot lies flat along the body, toes forward.
    Affine foot = root;
    // Uses the root's turn rather than the body's, so body sway does not twist the foot, yet it
    // still rolls over in death. Half the sole's height puts its underside at the sole point.
    foot.origin = sole + root.vector({side * 0.02f, sole_height * 0.5f, 0.05f});
    out.box(foot, {0.1f, sole_height, 0.14f}, dark);
    out.feet.push_back(sole);
  }

  // The tail: a chain of tapering segments carrying the swimming wave.
  Affine tail = body.t(0, 0.0f, -0.52f).ry(180);
  float radius = 0.19f;
  for (int i = 0; i < 5; ++i) {
    // Each segment lags the one before by 0.9 radians, which sends the wave toward the tip. The
    // yaw adds to the earlier segments' turns, so the bend builds up along the chain.
    float yaw = std::sin(j.sway_phase - 0.9f * (i + 1)) * j.sway;
    tail = tail.ry(yaw);
    const float len = 0.36f;
    float next = radius * 0.72f;
    out.part(tail);
    out.loft(tail, 6, {{0, radius, radius * 0.6f}, {len, next, next * 0.6f}}, {top});
    for (float side : {-0.4f, 0.4f}) {
      out.box(tail.t(side * radius, radius * 0.6f, len * 0.5f), {0.03f, 0.09f, len * 0.8f}, dark);
    }
    // Moves to the end of the segment just drawn; together with the passed-on radius this lets the
    // next one join without a step.
    tail = tail.t(0, 0, len);
    radius = next;
  }
  out.loft(tail, 4, {{0, radius, radius * 0.6f}, {0.25f, 0, 0}}, top);

  // Head: a flat skull and a long snout; the lower jaw drops open.
  Affine head = body.t(0, 0.02f, 0.66f).rx(j.head_pitch);
  out.part(head);
  out.loft(head, 6,
           {{0, 0.16f, 0.1f}, {0.22f, 0.15f, 0.08f}, {0.45f, 0.1f, 0.05f}, {0.72f, 0.085f, 0.04f}},
           {top, top, top});
  out.box(head.t(0, -0.055f, 0.42f), {0.16f, 0.025f, 0.55f}, teeth);
  for (float side : {-0.07f, 0.07f}) {
    out.ellipsoid(head.t(side, 0.09f, 0.18f), {0.035f, 0.035f, 0.045f}, 5, 3, eye);
  }
  // Hangs from the head, so the two pitches add: a full lunge raises the skull 18 degrees and
  // leaves the jaw 30 below level.
  Affine jaw = head.t(0, -0.07f, 0.1f).rx(j.jaw);
  out.part(jaw);
  out.box(jaw.t(0, 0.005f, 0.3f), {0.14f, 0.02f, 0.55f}, mouth);
  out.loft(jaw, 5, {{0, 0.14f, 0.05f, -0.02f}, {0.6f, 0.075f, 0.03f, -0.01f}}, belly);
}

}  // namespace veldt::render
