#pragma once
// The game's sounds on an output: the short ones shipped as files, and the long ones (the
// shot's roll, the ambience) made from their recipes by the game itself, which keeps them out
// of the page's download.

#include <filesystem>
#include <string_view>

namespace veldt {

class AudioDevice;

// Loads `folder`'s files, then makes the ones made at start. Returns the number of sounds loaded.
int load_sound_set(AudioDevice& audio, const std::filesystem::path& folder);
// Makes a sound left for when it is needed (the ambience), once; true when it is there.
bool make_sound(AudioDevice& audio, std::string_view name);

}  // namespace veldt
