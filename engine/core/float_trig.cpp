#include "engine/core/float_trig.h"

#include <cmath>
#include <cstdint>

#include "engine/core/bit_copy.h"

namespace veldt {

namespace {

struct Table {
  double sign[4];
  double inverse_half_pi;  // 2/pi, scaled by 2^24 so the quadrant lands in the high bits
  double half_pi;
  double c0, c1, c2, c3, c4;  // cosine
  double s1, s2, s3;          // sine
};
// The second table gives -cos, so a quadrant's negation costs nothing.
constexpr Table kTables[2] = {
    {{1.0, -1.0, -1.0, 1.0}, 0x1.45F306DC9C883p+23, 0x1.921FB54442D18p0, 0x1p0,
     -0x1.ffffffd0c621cp-2, 0x1.55553e1068f19p-5, -0x1.6c087e89a359dp-10, 0x1.99343027bf8c3p-16,
     -0x1.555545995a603p-3, 0x1.1107605230bc4p-7, -0x1.994eb3774cf24p-13},
    {{1.0, -1.0, -1.0, 1.0}, 0x1.45F306DC9C883p+23, 0x1.921FB54442D18p0, -0x1p0,
     0x1.ffffffd0c621cp-2, -0x1.55553e1068f19p-5, 0x1.6c087e89a359dp-10, -0x1.99343027bf8c3p-16,
     -0x1.555545995a603p-3, 0x1.1107605230bc4p-7, -0x1.994eb3774cf24p-13}};

// The bits of 2/pi, as 32-bit windows a byte apart, for the reduction of large inputs.
constexpr uint32_t kTwoOverPi[24] = {
    0xa2,       0xa2f9,     0xa2f983,   0xa2f9836e, 0xf9836e4e, 0x836e4e44,
    0x6e4e4415, 0x4e441529, 0x441529fc, 0x1529fc27, 0x29fc2757, 0xfc2757d1,
    0x2757d1f5, 0x57d1f534, 0xd1f534dd, 0xf534ddc0, 0x34ddc0db, 0xddc0db62,
    0xc0db6295, 0xdb629599, 0x6295993c, 0x95993c43, 0x993c4390, 0x3c439041};
constexpr double kPiOver2To62 = 0x1.921FB54442D18p-62;

uint32_t bits_of(float f) {
  return bit_copy<uint32_t>(f);
}

// The sign-less exponent and the top three bits of the fraction: the ranges are told apart by
// these alone.
uint32_t top12(float f) {
  return (bits_of(f) >> 20) & 0x7ff;
}

// sin (n even) or cos (n odd) of x in [-pi/4, pi/4], x2 = x * x.
float polynomial(double x, double x2, const Table* t, int n) {
  if ((n & 1) == 0) {
    const double x3 = x * x2;
    const double s1 = std::fma(x2, t->s3, t->s2);
    const double x7 = x3 * x2;
    const double s = std::fma(x3, t->s1, x);
    return float(std::fma(x7, s1, s));
  }
  const double x4 = x2 * x2;
  const double c2 = std::fma(x2, t->c4, t->c3);
  const double c1 = std::fma(x2, t->c1, t->c0);
  const double x6 = x4 * x2;
  const double c = std::fma(x4, t->c2, c1);
  return float(std::fma(x6, c2, c));
}

// x less the nearest multiple n of pi/2, for |x| < 120 (pi/2 in a double is good enough there).
double reduce_small(double x, const Table* t, int* n) {
  const double r = x * t->inverse_half_pi;
  *n = (int32_t(r) + 0x800000) >> 24;
  return std::fma(-double(*n), t->half_pi, x);
}

// The same for any finite |x| (the sign is left to the caller), by integer products with the
// bits of 2/pi that matter at x's exponent.
double reduce_large(uint32_t xi, int* n) {
  const uint32_t* window = &kTwoOverPi[(xi >> 26) & 15];
  const int shift = (xi >> 23) & 7;
  xi = (xi & 0xffffff) | 0x800000;
  xi <<= shift;
  uint64_t res0 = xi * window[0];
  const uint64_t res1 = uint64_t(xi) * window[4];
  const uint64_t res2 = uint64_t(xi) * window[8];
  res0 = (res2 >> 32) | (res0 << 32);
  res0 += res1;
  const uint64_t quadrant = (res0 + (1ULL << 61)) >> 62;
  res0 -= quadrant << 62;
  *n = int(quadrant);
  return double(int64_t(res0)) * kPiOver2To62;
}

constexpr float kQuarterPi = 0x1.921FB6p-1f;

float float_of(uint32_t u) {
  return bit_copy<float>(u);
}

// s with the low 12 bits of its fraction cleared: its square is exact.
float high_part(float s) {
  return float_of(bits_of(s) & 0xfffff000);
}

// The arc sine's odd polynomial, in t = x * x (or (1 - |x|) / 2).
float asin_polynomial(float t) {
  constexpr float p0 = 1.666675248e-1f, p1 = 7.495297643e-2f, p2 = 4.547037598e-2f,
                  p3 = 2.417951451e-2f, p4 = 4.216630880e-2f;
  return t * (p0 + t * (p1 + t * (p2 + t * (p3 + t * p4))));
}

// The arc cosine's rational function of z, as p / q.
float acos_ratio(float z) {
  const float p0 = float_of(0x3e2aaaab), p1 = float_of(0xbea6b090), p2 = float_of(0x3e4e0aa8),
              p3 = float_of(0xbd241146), p4 = float_of(0x3a4f7f04), p5 = float_of(0x3811ef08);
  const float q1 = float_of(0xc019d139), q2 = float_of(0x4001572d), q3 = float_of(0xbf303361),
              q4 = float_of(0x3d9dc62e);
  const float p = z * (p0 + z * (p1 + z * (p2 + z * (p3 + z * (p4 + z * p5)))));
  const float q = 1.0f + z * (q1 + z * (q2 + z * (q3 + z * q4)));
  return p / q;
}

}  // namespace

float float_sin(float y) {
  const Table* t = &kTables[0];
  double x = y;
  if (top12(y) < top12(kQuarterPi)) {
    if (top12(y) < top12(0x1p-12f)) return y;
    return polynomial(x, x * x, t, 0);
  }
  int n;
  int turn;  // the quadrant, with sin's odd sign folded in where the reduction drops it
  if (top12(y) < top12(120.0f)) {
    x = reduce_small(x, t, &n);
    turn = n;
  } else if (std::isfinite(y)) {
    x = reduce_large(bits_of(y), &n);
    turn = n + int(bits_of(y) >> 31);
  } else {
    return y - y;
  }
  const double s = t->sign[turn & 3];
  if (turn & 2) t = &kTables[1];
  return polynomial(x * s, x * x, t, n);
}

float float_cos(float y) {
  const Table* t = &kTables[0];
  double x = y;
  if (top12(y) < top12(kQuarterPi)) {
    if (top12(y) < top12(0x1p-12f)) return 1.0f;
    return polynomial(x, x * x, t, 1);
  }
  int n;
  if (top12(y) < top12(120.0f)) {
    x = reduce_small(x, t, &n);
  } else if (std::isfinite(y)) {
    x = reduce_large(bits_of(y), &n);
  } else {
    return y - y;
  }
  const double s = t->sign[n & 3];
  if (n & 2) t = &kTables[1];
  return polynomial(x * s, x * x, t, n ^ 1);
}

float float_asin(float x) {
  constexpr float half_pi_hi = 1.57079637050628662109375f, half_pi_lo = -4.37113900018624283e-8f;
  constexpr float quarter_pi_hi = 0.785398185253143310546875f;
  const int32_t hx = int32_t(bits_of(x)), ix = hx & 0x7fffffff;
  if (ix == 0x3f800000) return x * half_pi_hi + x * half_pi_lo;
  if (ix > 0x3f800000) return (x - x) / (x - x);  // NaN
  if (ix < 0x3f000000) {  // |x| < 0.5
    if (ix < 0x32000000) return x;
    return x + x * asin_polynomial(x * x);
  }
  const float t = (1.0f - std::fabs(x)) * 0.5f;
  const float p = asin_polynomial(t);
  const float s = std::sqrt(t);
  float r;
  if (ix >= 0x3F79999A) {  // |x| > 0.975
    r = half_pi_hi - (2.0f * (s + s * p) - half_pi_lo);
  } else {
    const float w = high_part(s);
    const float c = (t - w * w) / (s + w);
    const float q = quarter_pi_hi - 2.0f * w;
    r = quarter_pi_hi - ((2.0f * s * p - (half_pi_lo - 2.0f * c)) - q);
  }
  return hx > 0 ? r : -r;
}

float float_acos(float x) {
  const float pi = float_of(0x40490fda), half_pi_hi = float_of(0x3fc90fda),
              half_pi_lo = float_of(0x33a22168);
  const int32_t hx = int32_t(bits_of(x)), ix = hx & 0x7fffffff;
  if (ix == 0x3f800000) return hx > 0 ? 0.0f : pi + 2.0f * half_pi_lo;
  if (ix > 0x3f800000) return (x - x) / (x - x);  // NaN
  if (ix < 0x3f000000) {  // |x| < 0.5
    if (ix <= 0x32800000) return half_pi_hi + half_pi_lo;
    return half_pi_hi - (x - (half_pi_lo - x * acos_ratio(x * x)));
  }
  if (hx < 0) {  // x < -0.5
    const float z = (1.0f + x) * 0.5f;
    const float s = std::sqrt(z);
    return pi - 2.0f * (s + (acos_ratio(z) * s - half_pi_lo));
  }
  const float z = (1.0f - x) * 0.5f;
  const float s = std::sqrt(z);
  const float high = high_part(s);
  const float c = (z - high * high) / (s + high);
  return 2.0f * (high + (acos_ratio(z) * s + c));
}

}  // namespace veldt
