// Replay files of any bytes, read as they are and again with a checksum that fits, so the
// body's reader is reached too; a file the reader takes is encoded again and read back, and
// played in a fresh game.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/replay_format.h"
#include "app/replay_play.h"

namespace {

void read_and_play(const std::string& bytes) {
  std::string problem;
  auto replay = veldt::load_replay(bytes, problem);
  if (!replay) {
    if (problem.empty()) std::abort();  // a refusal always says why
    return;
  }
  std::string again;
  if (!veldt::decode_replay(veldt::encode_replay(*replay), again)) std::abort();
  veldt::RuntimeOptions options;
  try {
    veldt::play_replay(*replay, options);
  } catch (const std::exception&) {
    // A start the game refuses (a preference key it cannot store) is an error, not a crash.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  read_and_play(bytes);
  veldt::seal_replay(bytes);
  read_and_play(bytes);
  return 0;
}
