#pragma once
// What a page's tests read of the running game (Module.veldtState() in web/js/module.js): the
// scene, the game's clocks and shared record, and every button on screen with its place.

#include <string>

namespace veldt {

class ReplayWatch;
class World;

// One JSON object: "scene", "time_scale", "game" (the shared record, as the sim dumps it),
// "prefs" (every stored key),
// "screen" ([width, height] in drawing-buffer pixels) and "buttons" (each shown button's object
// path, its rect [x, y, w, h] in drawing-buffer pixels from the top left, and whether a tap
// at its centre reaches it); while a replay is watched (`watch`), "watch": the frame shown, the
// frames, the speed, whether it is paused and the frames of its shots.
std::string page_state_json(World& world, const ReplayWatch* watch);

}  // namespace veldt
