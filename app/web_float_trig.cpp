// The page's sinf, cosf, sincosf, asinf and acosf are the game's own (engine/core/float_trig.h), which give
// the desktop's bits: the physics library and the scripts then compute in the page exactly what
// they compute on the desktop, and a replay plays the same on both.
#include "engine/core/float_trig.h"

extern "C" {

float sinf(float x) {
  return veldt::float_sin(x);
}

float cosf(float x) {
  return veldt::float_cos(x);
}

float asinf(float x) {
  return veldt::float_asin(x);
}

float acosf(float x) {
  return veldt::float_acos(x);
}

void sincosf(float x, float* sin_out, float* cos_out) {
  *sin_out = veldt::float_sin(x);
  *cos_out = veldt::float_cos(x);
}

}  // extern "C"
