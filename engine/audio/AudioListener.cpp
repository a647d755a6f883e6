/*
 * Passes the listener's volume and pause through to the audio system of the current run. With no
 * run, reads answer full volume and not paused, and writes are dropped without being remembered.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Process.h"

namespace engine {

float AudioListener::volume() {
  return Process::Running() ? Process::Current().Get<AudioSystem>().listenerVolume() : 1.0f;
}

void AudioListener::setVolume(float v) {
  if (Process::Running()) Process::Current().Get<AudioSystem>().setListenerVolume(v);
}

bool AudioListener::pause() {
  return Process::Running() && Process::Current().Get<AudioSystem>().listenerPaused();
}

void AudioListener::setPause(bool paused) {
  if (Process::Running()) Process::Current().Get<AudioSystem>().setListenerPaused(paused);
}

}  // namespace engine
