#pragma once
// Sine, cosine, arc sine and arc cosine of a float with the very bits the desktop's C library
// (glibc on x86-64, with its fused multiply-adds) gives, on any platform: the page's C library
// rounds about one result in a hundred the other way, and the aim's sway and the rotations
// turn on them, so a replay recorded on one would drift on the other. The page's build answers
// sinf, cosf, asinf and acosf with these (app/web_float_trig.cpp); the desktop's keeps its own
// library, whose bits they are.
//
// Sine and cosine: in double precision, a reduction by the nearest multiple of pi/2 (one fused
// step below 120, an integer product with the bits of 2/pi above), then short odd or even
// polynomials; the multiply-adds are fused, as the desktop's library does on this processor.
// Arc sine and arc cosine: in float, a polynomial (arc sine) or a rational function (arc
// cosine) of x squared near 0, and of (1 - |x|) / 2 through its square root near 1.

namespace veldt {

float float_sin(float x);
float float_cos(float x);
float float_asin(float x);
float float_acos(float x);

}  // namespace veldt
