#pragma once
// The default text forms of numbers and vectors in log lines and labels: floats with up to
// seven significant digits ("2", "0.5"), vectors as "(1.0, 0.0, -2.5)".

#include <cstdio>
#include <string>

#include "engine/core/math.h"

namespace veldt::game {

inline std::string float_text(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", double(v));
  return buf;
}

inline std::string vec3_text(Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", double(v.x), double(v.y), double(v.z));
  return buf;
}

}  // namespace veldt::game
