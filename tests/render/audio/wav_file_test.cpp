// Reading WAV files: the error names the file and the fault, and leaves nothing half-read.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "render/audio/wav_file.h"
#include "tests/support/temp_folder.h"

namespace veldt {
namespace {

using Bytes = std::vector<unsigned char>;

// Low byte first, as WAV stores numbers: 22050, which is 0x5622, goes out as 0x22 then 0x56.
void put16(Bytes& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
  put16(b, uint16_t(v));
  put16(b, uint16_t(v >> 16));
}
void tag(Bytes& b, const char* four) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(four[i]));
}

// A canonical 16-bit PCM file; `data_size` may claim more bytes than follow.
Bytes wav_bytes(uint16_t channels, uint16_t bits, std::vector<int16_t> samples,
                uint32_t data_size) {
  Bytes b;
  tag(b, "RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
  // for the data chunk's header make 36, plus the samples.
  put32(b, 36 + data_size);
  tag(b, "WAVE");
  tag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);
  put16(b, channels);
  put32(b, 22050);
  // Bytes per second, then bytes per frame: 16-bit stereo gives 88200 and 4.
  put32(b, 22050u * channels * bits / 8);
  put16(b, uint16_t(channels * bits / 8));
  put16(b, bits);
  tag(b, "data");
  put32(b, data_size);
  for (int16_t s : samples) put16(b, uint16_t(s));
  return b;
}

std::filesystem::path write_file(const test_support::TempFolder& folder, const std::string& name,
                                 const Bytes& bytes) {
  auto path = folder.path() / name;
  // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
  // before the caller reads the path.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path;
}

TEST(WavFile, ReadsPcmSamplesInOrder) {
  test_support::TempFolder folder("veldt-wav");
  // Four samples of two bytes are the 8 bytes of data, and two channels make them two frames.
  auto path = write_file(folder, "stereo.wav", wav_bytes(2, 16, {1, -2, 300, -32768}, 8));
  WavData wav;
  ASSERT_EQ(read_wav(path, wav), "");
  EXPECT_EQ(wav.channels, 2);
  EXPECT_EQ(wav.sample_rate, 22050);
  EXPECT_EQ(wav.samples, (std::vector<int16_t>{1, -2, 300, -32768}));
  EXPECT_EQ(wav.frames(), 2u);
}

TEST(WavFile, RejectsMalformedFilesNamingTheFault) {
  test_support::TempFolder folder("veldt-wav");
  Bytes not_riff = wav_bytes(1, 16, {0}, 2);
  not_riff[0] = 'X';
  Bytes no_data = wav_bytes(1, 16, {}, 0);
  // Keeps the 12-byte RIFF header and the 24-byte fmt chunk and cuts off the data chunk's header.
  no_data.resize(36);
  struct Case {
    std::string file;
    Bytes bytes;
    std::string error;
  };
  // The truncated case claims 4000 bytes of data where 4 follow; the 8-bit case changes the format
  // fields but still writes a two-byte sample.
  const std::vector<Case> cases = {
      {"empty.wav", {}, "not a RIFF WAVE file"},
      {"notriff.wav", not_riff, "not a RIFF WAVE file"},
      {"eightbit.wav", wav_bytes(1, 8, {0}, 2), "8-bit samples, expected 16-bit"},
      {"truncated.wav", wav_bytes(1, 16, {1, 2}, 4000), "chunk runs past the end of the file"},
      {"nodata.wav", no_data, "no data chunk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto path = write_file(folder, c.file, c.bytes);
    // New for each case, so samples found after the failure can come only from that read.
    WavData wav;
    EXPECT_EQ(read_wav(path, wav), path.string() + ": " + c.error);
    EXPECT_TRUE(wav.samples.empty());
  }
}

}  // namespace
}  // namespace veldt
