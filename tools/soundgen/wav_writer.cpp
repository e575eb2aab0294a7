/*
 * Turns float samples into a mono 16-bit WAV file: a 44-byte header written field by field, then
 * the quantized samples, with every number sent low byte first whatever the host's byte order.
 */
#include "tools/soundgen/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace veldt::soundgen {

namespace {

void put16(std::ofstream& out, uint16_t v) {
  const char bytes[] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

void put32(std::ofstream& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v & 0xffff));
  put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::string write_wav(const std::filesystem::path& path, const Samples& samples) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return path.string() + ": cannot open for writing";
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes, so 36 header bytes remain: 100 samples give 200
  // data bytes and 236 here.
  put32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kSampleRate);
  put32(out, kSampleRate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, data_bytes);
  for (int16_t q : pcm16(samples)) put16(out, static_cast<uint16_t>(q));
  out.close();
  // Stream errors stick, so one test after the closing flush covers all the writes above.
  if (!out) return path.string() + ": write failed";
  return {};
}

std::vector<int16_t> pcm16(const Samples& samples) {
  std::vector<int16_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Clamping first keeps the product within int16_t: 1.5 gives 32767, -1 gives -32767.
    out[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  }
  return out;
}

}  // namespace veldt::soundgen
