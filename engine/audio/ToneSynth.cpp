/*
 * Builds a WAVE file in memory from a clip name and reads the length back out of such a file. The
 * name is hashed to a pitch, the pitch gives the samples, and these follow a 44 byte header. No
 * randomness or stored state is involved, so the same name and length give the same sound each
 * time. Numbers are written and read lowest byte first, whatever the machine's own order.
 */
#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xffff));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

// Does no bounds check: the caller must make sure that four bytes exist from this position.
std::uint32_t Read32(const std::vector<std::uint8_t>& b, size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

}  // namespace

float ToneSynth::FrequencyOf(const std::string& name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  // Two octaves from A3, in semitone steps.
  int semitone = static_cast<int>(h % 25);
  // Steps 0 to 24 span 220 to 880 Hz; step 12 gives 440.
  return 220.0f * std::pow(2.0f, static_cast<float>(semitone) / 12.0f);
}

std::vector<std::int16_t> ToneSynth::Samples(const std::string& name, float seconds) {
  const float twoPi = 6.28318530718f;
  int count = static_cast<int>(std::max(0.01f, seconds) * kSampleRate);
  float freq = FrequencyOf(name);
  std::vector<std::int16_t> out(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    // Rises to full level over the first 5 ms, while the decay below falls to e^-6, about 0.0025,
    // by the end.
    float attack = std::min(1.0f, t / 0.005f);
    float decay = std::exp(-6.0f * t / std::max(0.01f, seconds));
    float v = std::sin(twoPi * freq * t) * attack * decay * 0.35f;
    out[static_cast<size_t>(i)] = static_cast<std::int16_t>(v * 32767.0f);
  }
  return out;
}

std::vector<std::uint8_t> ToneSynth::Wav(const std::string& name, float seconds) {
  auto samples = Samples(name, seconds);
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for the data header,
  // then the samples.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  return out;
}

float ToneSynth::WavLength(const std::vector<std::uint8_t>& b) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
      std::memcmp(b.data() + 8, "WAVE", 4))
    return 0;
  std::uint32_t byteRate = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::uint32_t size = Read32(b, at + 4);
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && at + 20 <= b.size())
      byteRate = Read32(b, at + 16);
    // Needs only the chunk's header, so the start of a file is enough. The fmt chunk must have
    // come earlier, or the result is 0. 11024 bytes at 44100 a second give about 0.25.
    if (std::memcmp(b.data() + at, "data", 4) == 0)
      return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0;
    at += 8 + size + (size & 1);
  }
  return 0;
}

}  // namespace engine
