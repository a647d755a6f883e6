/*
 * Constructs clips from their parts and looks them up by name in the running process's
 * AudioSystem, yielding nullptr when no process is running.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Process.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::filesystem::path file, float length)
    : name_(std::move(name)), file_(std::move(file)), length_(length) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  if (name.empty() || !Process::Running()) return nullptr;
  return Process::Current().Get<AudioSystem>().Clip(name);
}

}  // namespace engine
