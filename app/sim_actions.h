#pragma once
// What a player does, as the sim and the autoplay bot do it: each returns "" when done, else
// the problem.

#include <string>

namespace veldt {

class Runtime;
class World;

// Clicks the button at `path` as a finger on it would (nothing happens on an inactive or
// non-interactable button, as for a player).
std::string sim_click(World& world, const std::string& path);
// Turns the view through the aim controller so the camera looks at the centre of the object's
// collider (or its position).
std::string sim_aim_at(World& world, const std::string& path);
// Answers the simulated host's pending rewarded video.
std::string sim_reward(Runtime& runtime, bool pay);

}  // namespace veldt
