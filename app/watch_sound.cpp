#include "app/watch_sound.h"

#include "render/audio/audio_device.h"

namespace veldt {

WatchSound::~WatchSound() {
  set_heard(false);
}

void WatchSound::set_heard(bool heard) {
  if (heard == heard_) return;
  heard_ = heard;
  if (heard) return;
  // While a replay is watched the live game runs no frame, so what sounds is the watch's.
  bed_.stop(device_);
  device_.stop_all();
}

void WatchSound::update(World& watched) {
  if (heard_) bed_.update(watched, device_);
}

void WatchSound::play(std::string_view sound, Vec3 position, bool positional, float volume) {
  if (heard_) device_.play(sound, position, positional, volume);
}

void WatchSound::set_listener(Vec3 position, Vec3 forward, Vec3 up) {
  device_.set_listener(position, forward, up);
}

}  // namespace veldt
