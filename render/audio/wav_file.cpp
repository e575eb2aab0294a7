/*
 * Reads a whole WAV file into memory, walks its chunks and turns the 16-bit data into samples. The
 * format chunk has to come first and pass its checks before a data chunk is accepted, and the
 * first data chunk ends the walk. On failure the result is left empty, whatever had been parsed.
 */
#include "render/audio/wav_file.h"

#include <cstring>
#include <fstream>

namespace veldt {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xfffe;
// No sound of ours comes near this; a larger file is not one of ours.
constexpr size_t kMaxFileBytes = 64u << 20;

// Little-endian whatever the host's byte order: the bytes 44 ac give 0xac44, which is 44100.
uint16_t get16(const unsigned char* p) {
  return uint16_t(p[0] | p[1] << 8);
}
uint32_t get32(const unsigned char* p) {
  return get16(p) | uint32_t(get16(p + 2)) << 16;
}

std::string check_format(const unsigned char* fmt, uint32_t size, WavData& out) {
  if (size < 16) return "format chunk too short";
  uint16_t tag = get16(fmt);
  // The extensible form carries the real format in the first two bytes of its sub-format.
  if (tag == kFormatExtensible && size >= 40) tag = get16(fmt + 24);
  if (tag != kFormatPcm) return "not PCM (format " + std::to_string(tag) + ")";
  out.channels = get16(fmt + 2);
  // A rate beyond the int range turns negative here and fails the lower bound below.
  out.sample_rate = static_cast<int>(get32(fmt + 4));
  uint16_t block = get16(fmt + 12), bits = get16(fmt + 14);
  if (bits != 16) return std::to_string(bits) + "-bit samples, expected 16-bit";
  if (out.channels < 1 || out.channels > 8) return "bad channel count";
  if (out.sample_rate < 1000 || out.sample_rate > 192000) return "bad sample rate";
  // One frame takes two bytes per channel, so stereo needs 4.
  if (block != out.channels * 2) return "bad block alignment";
  return {};
}

std::string parse(const std::vector<unsigned char>& bytes, WavData& out) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return "not a RIFF WAVE file";
  }
  bool have_format = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + at;
    const uint32_t size = get32(chunk + 4);
    const size_t body = at + 8;
    // Comparing with the bytes left avoids a sum that could wrap; the loop condition already keeps
    // body within the file.
    if (size > bytes.size() - body) return "chunk runs past the end of the file";
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (std::string error = check_format(chunk + 8, size, out); !error.empty()) return error;
      have_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!have_format) return "data before format";
      // An odd last byte is dropped: size 5 gives two samples.
      out.samples.resize(size / 2);
      for (size_t i = 0; i < out.samples.size(); ++i) {
        out.samples[i] = static_cast<int16_t>(get16(chunk + 8 + 2 * i));
      }
      return {};
    }
    // A 5-byte chunk whose body starts at 20 puts the next header at 26.
    at = body + size + (size & 1);  // chunks are padded to even lengths
  }
  return have_format ? "no data chunk" : "no format chunk";
}

}  // namespace

std::string read_wav(const std::filesystem::path& path, WavData& out) {
  out = {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return path.string() + ": cannot open";
  std::vector<unsigned char> bytes;
  in.seekg(0, std::ios::end);
  const std::streamoff end = in.tellg();
  if (end < 0) return path.string() + ": read failed";
  const auto length = static_cast<size_t>(end);
  // Checked before the resize, so a huge file is turned away without allocating memory for it.
  if (length > kMaxFileBytes) return path.string() + ": too large for a sound";
  in.seekg(0);
  bytes.resize(length);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length));
  if (!in) return path.string() + ": read failed";
  std::string error = parse(bytes, out);
  if (!error.empty()) {
    out = {};
    return path.string() + ": " + error;
  }
  return {};
}

}  // namespace veldt
