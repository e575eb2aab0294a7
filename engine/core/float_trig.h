#pragma once
// Sine and cosine of a float with the very bits the desktop's C library (glibc on x86-64, with
// its fused multiply-adds) gives, on any platform: the page's C library rounds about one result
// in a hundred the other way, and the aim's sway turns on them, so a replay recorded on one
// would drift on the other. The page's build answers sinf and cosf with these
// (app/web_float_trig.cpp); the desktop's keeps its own library, whose bits they are.
//
// The method: in double precision, a reduction by the nearest multiple of pi/2 (one fused
// step below 120, an integer product with the bits of 2/pi above), then short odd or even
// polynomials; the multiply-adds are fused, as the desktop's library does on this processor.

namespace veldt {

float float_sin(float x);
float float_cos(float x);

}  // namespace veldt
