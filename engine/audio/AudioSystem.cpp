/*
 * Keeps one clip per name and has the output backend prepare it before handing it out. A name is
 * resolved once, to a file or a placeholder, and stays cached, so files added later or another
 * sounds folder do not change it. Volume and pause are stored here as well as sent to the backend,
 * which lets Install bring a new backend to the same state. A null backend fills in when no other
 * is given, so callers always get a usable reference.
 */
#include "engine/audio/AudioSystem.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/ToneSynth.h"
#include "engine/core/Process.h"

namespace engine {
namespace {

constexpr float kUnknownLength = 1.0f;
constexpr float kPlaceholderLength = 0.25f;

float FileLength(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> head(4096);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  // The data chunk's size is in its header, so the first bytes are enough for a WAVE file.
  float len = ToneSynth::WavLength(head);
  // Anything without a readable WAVE length, such as an .ogg file, counts as 1 second unless a
  // backend sets a measured length.
  return len > 0 ? len : kUnknownLength;
}

}  // namespace

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {
  if (Process::Running()) folder_ = Process::Current().Options().assetsDir / "Sounds";
}

AudioSystem::~AudioSystem() {
  clips_.clear();
  backend_.reset();
}

void AudioSystem::Install(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  // A new backend knows neither these settings nor the cached clips, so it is given all of them.
  backend_->SetMasterVolume(volume_);
  backend_->SetPaused(paused_);
  for (auto& [name, clip] : clips_) backend_->Prepare(*clip);
  spdlog::info("audio output: {}", backend_->name());
}

NullAudioBackend* AudioSystem::nullBackend() {
  return dynamic_cast<NullAudioBackend*>(backend_.get());
}

std::shared_ptr<AudioClip> AudioSystem::Clip(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  for (const char* ext : {".wav", ".ogg", ".mp3"}) {
    std::filesystem::path file = folder_ / (name + ext);
    // With an error code the check answers false on a file system error, where the other overload
    // would throw.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      clip = std::make_shared<AudioClip>(name, file, FileLength(file));
      break;
    }
  }
  if (!clip) {
    spdlog::debug("audio: no sound file for '{}' in {}; a placeholder tone plays", name,
                  folder_.string());
    clip = std::make_shared<AudioClip>(name, std::filesystem::path(), kPlaceholderLength);
  }
  backend_->Prepare(*clip);
  clips_.emplace(name, clip);
  return clip;
}

void AudioSystem::setListenerVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  backend_->SetMasterVolume(volume_);
}

void AudioSystem::setListenerPaused(bool p) {
  paused_ = p;
  backend_->SetPaused(p);
}

}  // namespace engine
