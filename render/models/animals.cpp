/*
 * Describes eight four-legged species as filled-in QuadrupedLook values and finds them by name.
 * Each species function starts from the struct's defaults, or from another species, and overwrites
 * what differs, so a field left out keeps the value it started with. The lookup runs these
 * functions once, keeps the results in a table and hands out pointers into it. Drawing and
 * movement happen elsewhere; what is set here is proportions, colours and switches such as manes,
 * horns and wool.
 */
#include "render/models/animals.h"

namespace veldt::render {

namespace {

// The lioness starts as a copy of this look, so a change to the tail kind, tail droop or hooves
// here changes her too.
QuadrupedLook lion() {
  QuadrupedLook l;
  l.leg_length = 0.58f;
  l.body_length = 1.75f;
  l.body_width = 0.56f;
  l.body_height = 0.64f;
  l.neck_length = 0.32f;
  l.neck_angle = 18;
  l.neck_width = 0.36f;
  l.head = {0.34f, 0.32f, 0.36f};
  l.snout_length = 0.12f;
  l.ear_size = 0.07f;
  l.tail = Tail::Tufted;
  l.tail_length = 0.8f;
  l.tail_droop = 46;
  l.leg_width = 0.15f;
  l.gait_hz = 1.0f;
  l.body = rgb(0xc99a58);
  l.belly = rgb(0xe2c48e);
  l.legs = rgb(0xbb8c4e);
  l.head_colour = rgb(0xc99a58);
  l.snout = rgb(0xe8d2a4);
  l.hooves = rgb(0xa07440);
  l.mane = true;
  return l;
}

// Mission 5's protected animal: no mane, a leaner, longer-legged build with a small head, and
// paler, so a player tells her from the maned lions at range.
QuadrupedLook lioness() {
  // Whatever is not overwritten below stays the lion's: the tufted tail, its droop of 46 and the
  // hoof colour.
  QuadrupedLook l = lion();
  l.leg_length = 0.62f;
  l.body_length = 1.55f;
  l.body_width = 0.44f;
  l.body_height = 0.5f;
  l.neck_length = 0.38f;
  l.neck_angle = 26;
  l.neck_width = 0.27f;
  l.head = {0.25f, 0.25f, 0.33f};
  l.snout_length = 0.1f;
  l.ear_size = 0.075f;
  l.tail_length = 0.75f;
  l.leg_width = 0.125f;
  l.gait_hz = 1.05f;
  l.body = rgb(0xe3c48c);
  l.belly = rgb(0xf1e0bc);
  l.legs = rgb(0xd6b57c);
  l.head_colour = rgb(0xe3c48c);
  l.snout = rgb(0xf4e8cc);
  // Has to be cleared by hand, because the copied lion look has it set.
  l.mane = false;
  return l;
}

QuadrupedLook zebra() {
  QuadrupedLook l;
  // Named once so that body, belly, legs, head and bands share exactly the same two tones.
  const Color white = rgb(0xf1efe8), black = rgb(0x1d1d1f);
  l.leg_length = 0.78f;
  l.body_length = 1.5f;
  l.body_width = 0.46f;
  l.body_height = 0.6f;
  l.neck_length = 0.55f;
  l.neck_angle = 48;
  l.neck_width = 0.26f;
  l.head = {0.22f, 0.26f, 0.48f};
  l.snout_length = 0.1f;
  l.ear_size = 0.14f;
  l.pointy_ears = true;
  l.tail = Tail::Tufted;
  l.tail_length = 0.6f;
  l.tail_droop = 70;
  l.leg_width = 0.12f;
  l.gait_hz = 1.3f;
  l.body = white;
  l.belly = white;
  l.legs = white;
  l.head_colour = white;
  l.snout = rgb(0x2a2a2c);
  // Eleven alternating entries; the odd count makes the list both start and end in white, the
  // body's own colour.
  l.body_bands = {white, black, white, black, white, black, white, black, white, black, white};
  l.crest = true;
  l.banded_legs = true;
  return l;
}

// Hooves are given a near-black of their own, while the legs are a little darker than the body and
// the head a little lighter.
QuadrupedLook wolf() {
  QuadrupedLook l;
  l.leg_length = 0.5f;
  l.body_length = 1.05f;
  l.body_width = 0.34f;
  l.body_height = 0.42f;
  l.neck_length = 0.3f;
  l.neck_angle = 28;
  l.neck_width = 0.24f;
  l.head = {0.22f, 0.22f, 0.26f};
  l.snout_length = 0.2f;
  l.ear_size = 0.14f;  // tall upright ears and a full brush: a wolf's outline at range
  l.pointy_ears = true;
  l.tail = Tail::Bushy;
  l.tail_length = 0.58f;
  l.tail_droop = 62;
  l.leg_width = 0.1f;
  l.gait_hz = 1.4f;
  l.body = rgb(0x7b7e82);
  l.belly = rgb(0xc7c4bd);
  l.legs = rgb(0x6c6e72);
  l.head_colour = rgb(0x84878b);
  l.snout = rgb(0xb4b0a8);
  l.hooves = rgb(0x3a3a3c);
  return l;
}

// The shortest legs of the eight (0.3) go with the quickest gait (1.8), and the cow's 0.9 is the
// slowest.
QuadrupedLook pig() {
  QuadrupedLook l;
  l.leg_length = 0.3f;
  l.body_length = 1.0f;
  l.body_width = 0.56f;
  l.body_height = 0.52f;
  l.neck_length = 0.12f;
  l.neck_angle = 5;
  l.neck_width = 0.42f;
  l.head = {0.32f, 0.3f, 0.28f};
  l.snout_length = 0.12f;
  l.ear_size = 0.1f;
  l.tail = Tail::Curl;
  l.tail_length = 0.15f;
  l.tail_droop = 20;
  l.leg_width = 0.1f;
  l.gait_hz = 1.8f;
  l.body = rgb(0xe8a2a2);
  l.belly = rgb(0xf2b8b4);
  l.legs = rgb(0xdb9494);
  l.head_colour = rgb(0xeaa6a6);
  l.snout = rgb(0xf6bcbc);
  l.hooves = rgb(0x7a5a50);
  // Only the pig and the sheep replace this colour; the other looks keep the struct's default.
  l.dark = rgb(0x5a3030);
  return l;
}

// Head and legs share one dark brown against the pale body. No tail droop is set, so the default
// applies, as it does for the goat.
QuadrupedLook sheep() {
  QuadrupedLook l;
  l.leg_length = 0.42f;
  l.body_length = 1.0f;
  l.body_width = 0.6f;
  l.body_height = 0.6f;
  l.neck_length = 0.2f;
  l.neck_angle = 30;
  l.neck_width = 0.26f;
  l.head = {0.2f, 0.22f, 0.28f};
  l.snout_length = 0.08f;
  l.ear_size = 0.08f;
  l.tail = Tail::Stub;
  l.tail_length = 0.15f;
  l.leg_width = 0.08f;
  l.gait_hz = 1.5f;
  l.body = rgb(0xeeeae0);
  l.belly = rgb(0xe0dcd0);
  l.legs = rgb(0x2e2824);
  l.head_colour = rgb(0x2e2824);
  l.snout = rgb(0x3a332e);
  l.hooves = rgb(0x151210);
  l.dark = rgb(0x0c0a08);
  l.wool = true;
  return l;
}

QuadrupedLook cow() {
  QuadrupedLook l;
  const Color white = rgb(0xefebe3), brown = rgb(0x5c3a24);
  l.leg_length = 0.72f;
  l.body_length = 1.9f;
  l.body_width = 0.72f;
  l.body_height = 0.82f;
  l.neck_length = 0.34f;
  l.neck_angle = 12;
  l.neck_width = 0.44f;
  l.head = {0.32f, 0.34f, 0.46f};
  l.snout_length = 0.1f;
  l.ear_size = 0.1f;
  l.horns = Horns::Cow;
  l.tail = Tail::Tufted;
  l.tail_length = 0.8f;
  l.tail_droop = 82;
  l.leg_width = 0.15f;
  l.gait_hz = 0.9f;
  l.body = white;
  l.belly = white;
  l.legs = white;
  l.head_colour = brown;
  l.snout = rgb(0xdca898);
  // Neighbouring entries repeat on purpose of pattern: brown, two white, two brown, white, brown
  // gives patches of uneven width rather than the zebra's regular stripes.
  l.body_bands = {brown, white, white, brown, brown, white, brown};
  l.udder = true;
  return l;
}

// Horns and beard are separate switches, so either can be changed without touching the other.
QuadrupedLook goat() {
  QuadrupedLook l;
  l.leg_length = 0.5f;
  l.body_length = 0.95f;
  l.body_width = 0.38f;
  l.body_height = 0.46f;
  l.neck_length = 0.3f;
  l.neck_angle = 45;
  l.neck_width = 0.2f;
  l.head = {0.18f, 0.2f, 0.3f};
  l.snout_length = 0.08f;
  l.ear_size = 0.09f;
  l.horns = Horns::Goat;
  l.beard = true;
  l.tail = Tail::Stub;
  l.tail_length = 0.12f;
  l.leg_width = 0.09f;
  l.gait_hz = 1.5f;
  l.body = rgb(0x8d7462);
  l.belly = rgb(0xc9b9a2);
  l.legs = rgb(0x6b5748);
  l.head_colour = rgb(0x9a806c);
  l.snout = rgb(0xb59c84);
  return l;
}

}  // namespace

// Matches the name exactly. The table is built on the first call and lives until the program ends,
// so callers may keep the pointer, and asking twice for one species gives the same address.
const QuadrupedLook* quadruped_look(std::string_view name) {
  // Looks and names are paired by position: "wolf" is index 3 in both. A new species goes into
  // both lists at the same place, since the loop counts the names and then indexes the looks.
  static const QuadrupedLook looks[] = {lion(),  lioness(), zebra(), wolf(),
                                        pig(),   sheep(),   cow(),   goat()};
  static const std::string_view names[] = {"lion", "lioness", "zebra", "wolf",
                                           "pig",  "sheep",   "cow",   "goat"};
  for (size_t i = 0; i < std::size(names); ++i) {
    if (names[i] == name) return &looks[i];
  }
  // The crocodile also ends up here, as it has no QuadrupedLook.
  return nullptr;
}

}  // namespace veldt::render
