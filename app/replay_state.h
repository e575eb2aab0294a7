#pragma once
// What a replay takes from a running game and gives back to a fresh one: the start of an
// attempt, the hash of the shared record, the digest of the final state, the outcome.

#include <cstdint>
#include <string>

#include "app/replay_format.h"

namespace veldt {

class Runtime;

// The start as the game stands before the frame that loads the mission `scene`; what that frame
// decided about the way in is taken after it (note_entry).
ReplayStart capture_start(Runtime& rt, const std::string& scene);
void note_entry(Runtime& rt, ReplayStart& start);
// Puts a fresh runtime where `start` was (preferences, shared record, clocks, generator,
// input) and asks for the scene the attempt entered first.
void restore_start(Runtime& rt, const ReplayStart& start);
uint32_t shared_record_hash();
// The shared record, every animal's position and the stored progress.
uint64_t final_digest(Runtime& rt);
// "won" while the success panel shows, "lost" while a view of the mission's loss shows,
// else "left".
std::string attempt_outcome(Runtime& rt);
// Of every file of the content folders in use but the fonts.
uint64_t content_digest(const Runtime& rt);

}  // namespace veldt
