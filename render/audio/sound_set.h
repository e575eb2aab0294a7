#pragma once
// The game's sounds on an output: the short ones shipped as files, and the long ones (the
// shot's roll, the ambience) made from their recipes as the game starts, which keeps them out
// of the page's download.

#include <filesystem>

namespace veldt {

class AudioDevice;

// Loads `folder`'s files, then makes the rest. Returns the number of sounds loaded.
int load_sound_set(AudioDevice& audio, const std::filesystem::path& folder);

}  // namespace veldt
