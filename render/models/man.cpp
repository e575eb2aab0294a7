#include "render/models/man.h"

#include <cmath>

#include "render/models/motion.h"
#include "render/models/rifle.h"

namespace veldt::render {

namespace {

struct ManJoints {
  float swing[2] = {0, 0};  // left, right thigh; positive moves the foot back
  float knee[2] = {0, 0};
  float lean = 0, roll = 0, lift = 0, twist = 0;
  float fall = 0;   // 0 standing, 1 lying on his back
  float bleed = 0;  // the wound's stain on his shirt front, 0 none to 1 spread
  bool aiming = false;
  float recoil = 0;
  // Walking and running set the feet on the ground instead: {forward, up} from under the hip.
  bool stepping = false;
  Vec2 feet[2];
};

// Feet apart, the rifle at the shoulder: `recoil` 0 steady to 1 at the kick, the body turned
// `twist` degrees from the way the rifle points.
void stand_to_aim(ManJoints& j, float recoil, float twist) {
  j.aiming = true;
  j.recoil = recoil;
  j.swing[0] = -14;
  j.swing[1] = 12;
  j.knee[0] = 8;
  j.knee[1] = 6;
  j.lean = 4 - 4 * recoil;
  j.twist = twist;
}

ManJoints man_joints(const Pose& pose) {
  ManJoints j;
  switch (action_of(pose.state)) {
    case Action::Idle:
    case Action::Howl:
    case Action::Roar:
    case Action::Eat:
      // "aim": held still, square to where he looks (the marksman's own body).
      if (pose.state == "aim") stand_to_aim(j, 0, 0);
      j.lift = std::sin(cycle(pose, 0.3f)) * 0.005f;
      break;
    case Action::Walk:
    case Action::Run: {
      const bool run = action_of(pose.state) == Action::Run;
      // Running back: he backs off facing ahead, leaning away with the rifle up.
      const bool back = pose.state == "runback";
      const Stride stride = run ? Stride{2.0f, 0.32f, 0.22f} : Stride{1.0f, 0.6f, 0.09f};
      const float pace = stride.length * (run ? 1.4f : 0.9f) * (back ? -1.0f : 1.0f);
      const float cycles = stride_cycles(pose, stride, pace);
      j.stepping = true;
      for (int leg = 0; leg < 2; ++leg) j.feet[leg] = foot_offset(stride, cycles + 0.5f * leg);
      const float a = 2 * kPi * cycles;
      j.lean = back ? -6 : run ? 12 : 3;
      j.aiming = back;
      j.lift = std::cos(a * 2) * (run ? 0.025f : 0.012f);
      j.twist = std::sin(a) * (run ? 8 : 5);
      break;
    }
    case Action::Lunge: {
      float k = progress(pose, 0.3f);
      j.swing[0] = -40 * k;
      j.swing[1] = 30 * k;
      j.knee[0] = 50 * k;
      j.knee[1] = 20 * k;
      j.lean = 15 * k;
      break;
    }
    case Action::Attack: {
      float t = std::fmod(pose.time * pose.speed, 1.2f);
      stand_to_aim(j, t < 0.1f ? t / 0.1f : std::max(0.0f, 1 - (t - 0.1f) / 0.4f), -12);
      break;
    }
    case Action::Hit: {
      // Knocked back and turned away from the side the bullet came in.
      float k = flinch(pose);
      const float side = pose.wounded && pose.wound.x < 0 ? -1.0f : 1.0f;
      j.lean = -16 * k;
      j.roll = 8 * side * k;
      j.twist = -10 * side * k;
      j.swing[0] = -12 * k;
      j.knee[1] = 25 * k;
      break;
    }
    case Action::Death: {
      // The knees give, then he tips back onto the ground.
      const Collapse c = collapse(pose);
      j.fall = c.fall;
      j.bleed = c.bleed;
      j.lift = -0.08f * c.buckle * (1 - c.fall);
      j.knee[0] = j.knee[1] = 30 * c.buckle * (1 - c.fall);
      j.swing[0] = -25 * j.fall;
      j.knee[0] += 40 * j.fall;
      j.swing[1] = 10 * j.fall;
      break;
    }
  }
  return j;
}

}  // namespace

void build_man(const Pose& pose, MeshBuilder& out) {
  const Color shirt = rgb(0x8c7b4e), trousers = rgb(0x4b4234), boots = rgb(0x2a1f17);
  const Color skin = rgb(0x94643f), hat = rgb(0x646338), belt = rgb(0x3a2a1c);
  const Color vest = rgb(0x5d5a3a);
  ManJoints j = man_joints(pose);

  // Falling tips him backward about his heels onto his back; stepping, he walks a little
  // lower than he stands so his knees can bend.
  Affine root = Affine::translate({0, 0.14f * j.fall, -0.1f * j.fall}).rx(-88 * j.fall);
  Affine pelvis = root.t(0, (j.stepping ? 0.84f : 0.895f) + j.lift, 0).rx(j.lean * 0.3f).ry(j.twist * 0.5f);

  const float thigh_length = 0.44f, shin_length = 0.43f, heel = 0.025f;
  for (int leg = 0; leg < 2; ++leg) {
    const float side = leg == 0 ? -1.0f : 1.0f;
    Vec3 hip = pelvis.point({side * 0.1f, 0, 0}), knee, ankle;
    Affine boot;
    if (j.stepping) {
      // The boot flat where the stride puts it, the knee bent forward to reach.
      Vec3 target{side * 0.1f, heel + j.feet[leg].y, j.feet[leg].x};
      knee = middle_joint(hip, target, thigh_length, shin_length, {0, 0, 1});
      ankle = knee + normalized(target - knee) * shin_length;
      boot = root;
      boot.origin = ankle;
    } else {
      Affine thigh = pelvis.t(side * 0.1f, 0, 0).rx(j.swing[leg]);
      knee = thigh.point({0, -thigh_length, 0});
      Affine shin = thigh.t(0, -thigh_length, 0).rx(j.knee[leg]);
      ankle = shin.point({0, -shin_length, 0});
      boot = shin.t(0, -shin_length, 0).rx(-j.knee[leg] - j.swing[leg] * 0.5f);
    }
    float upper = 0, lower = 0;
    const Affine thigh = limb_frame(hip, knee, pelvis.x, &upper);
    const Affine shin = limb_frame(knee, ankle, pelvis.x, &lower);
    out.limb(thigh.t(0, 0.05f, 0), upper + 0.05f, 0.16f, 0.17f, 0.11f, 0.12f, trousers);
    out.limb(shin, lower - 0.03f, 0.11f, 0.12f, 0.09f, 0.1f, trousers);
    out.box(boot.t(0, 0.02f, 0.04f), {0.1f, 0.09f, 0.26f}, boots);
    out.feet.push_back(boot.point({0, -heel, 0.04f}));
  }

  Affine torso = pelvis.rx(j.lean * 0.7f).rz(j.roll).ry(j.twist);
  out.part(torso);
  out.loft(
      torso.rx(-90), 6,
      {{-0.02f, 0.17f, 0.11f}, {0.25f, 0.16f, 0.11f}, {0.48f, 0.21f, 0.13f}, {0.58f, 0.12f, 0.09f}},
      shirt);
  out.loft(torso.rx(-90), 6, {{-0.04f, 0.175f, 0.115f}, {0.04f, 0.175f, 0.115f}}, belt);
  // A darker bush vest over the shirt and a cartridge belt across the chest.
  out.loft(torso.rx(-90), 6, {{0.12f, 0.175f, 0.12f}, {0.44f, 0.22f, 0.14f}, {0.5f, 0.2f, 0.13f}},
           vest);
  out.box(torso.t(0, 0.32f, 0).rz(38), {0.07f, 0.62f, 0.3f}, belt);

  const Affine stain =
      torso.t(0.04f, 0.34f, 0.115f).s({0.03f + 0.07f * j.bleed, 0.03f + 0.08f * j.bleed, 0.02f});
  out.part(stain, j.bleed > 0);
  out.ellipsoid(stain, {1, 1, 1}, 6, 3, rgb(0x5e0c0a));
  Affine chest = torso.t(0, 0.5f, 0);
  Affine head = chest.t(0, 0.2f, 0.01f).rx(j.aiming ? 10.0f : 0.0f);
  out.tube(chest.point({0, 0.04f, 0}), head.point({0, 0, 0}), 0.05f, 0.05f, 5, skin);
  out.part(head);
  out.ellipsoid(head.t(0, 0.07f, 0.0f), {0.095f, 0.115f, 0.105f}, 6, 4, skin);
  out.box(head.t(0, 0.09f, 0.1f), {0.1f, 0.02f, 0.02f}, rgb(0x2a1a10));
  Affine crown = head.t(0, 0.14f, -0.01f).rx(-90);
  out.loft(crown, 8, {{0, 0.2f, 0.2f}, {0.015f, 0.2f, 0.2f}}, hat);
  out.loft(crown, 7, {{0, 0.105f, 0.105f}, {0.09f, 0.1f, 0.095f}, {0.11f, 0.06f, 0.05f}}, hat);

  // The rifle: at the shoulder while aiming, carried across the chest otherwise.
  Affine rifle = j.aiming ? chest.t(0.1f, 0.07f, 0.4f - 0.05f * j.recoil).rx(-4 * j.recoil).ry(-2)
                          : chest.t(0.02f, -0.15f, 0.24f).rz(38).rx(-62);
  build_rifle(rifle, {}, out);

  const Vec3 hands[2] = {rifle.point({0, -0.03f, 0.34f}), rifle.point({0, -0.045f, 0})};
  for (int arm = 0; arm < 2; ++arm) {
    float side = arm == 0 ? -1.0f : 1.0f;
    Vec3 shoulder = chest.point({side * 0.2f, 0.04f, 0});
    Vec3 hint = chest.vector({side * 0.6f, -1, -0.3f});
    Vec3 elbow = middle_joint(shoulder, hands[arm], 0.3f, 0.3f, hint);
    out.tube(shoulder, elbow, 0.06f, 0.05f, 5, shirt);
    out.tube(elbow, hands[arm], 0.045f, 0.035f, 5, skin);
    out.ellipsoid(Affine::translate(hands[arm]), {0.04f, 0.045f, 0.05f}, 5, 3, skin);
  }
}

}  // namespace veldt::render
