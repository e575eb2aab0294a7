#pragma once
// Four-legged animals: one skeleton (body, neck, head, jaw, tail, two-segment legs) posed per
// action, dressed by a look table per species.

#include <vector>

#include "render/frame.h"
#include "render/models/geometry.h"

namespace veldt::render {

enum class Horns { None, Cow, Goat };
enum class Tail { Thin, Tufted, Bushy, Curl, Stub };

struct QuadrupedLook {
  float leg_length = 0.8f;
  float body_length = 1.6f;
  float body_width = 0.5f, body_height = 0.6f;
  float neck_length = 0.45f, neck_angle = 35, neck_width = 0.3f;
  Vec3 head{0.28f, 0.28f, 0.38f};  // width, height, length of the skull
  float snout_length = 0.18f;
  float ear_size = 0.1f;
  bool pointy_ears = false;
  float tail_length = 0.6f;
  float tail_droop = 60;
  Tail tail = Tail::Thin;
  float leg_width = 0.14f;
  float gait_hz = 1.2f;  // walking strides per second

  Color body{0.8f, 0.6f, 0.4f, 1};
  Color belly{0.9f, 0.8f, 0.6f, 1};
  Color legs{0.75f, 0.55f, 0.35f, 1};
  Color hooves{0.2f, 0.17f, 0.15f, 1};
  Color head_colour{0.8f, 0.6f, 0.4f, 1};
  Color snout{0.85f, 0.75f, 0.6f, 1};
  Color dark{0.08f, 0.06f, 0.05f, 1};

  std::vector<Color> body_bands;   // stripes or patches along the body; empty: plain
  bool mane = false;               // the lion's ruff
  bool crest = false;              // a short upright mane along the neck (zebra)
  bool wool = false;               // a fleece of lumps over the body (sheep)
  Horns horns = Horns::None;
  bool beard = false;
  bool udder = false;
  bool banded_legs = false;  // legs striped like the body bands
};

void build_quadruped(const QuadrupedLook& look, const Pose& pose, MeshBuilder& out);

}  // namespace veldt::render
