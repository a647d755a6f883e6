/*
 * Simulates playback with arithmetic on the clock: a voice is a start time and a length, and
 * whether it plays is worked out when asked. Play writes both a live state, which the other calls
 * change, and a record, which keeps the values of the start. Outside a run the time stays at 0.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"

namespace engine {

double NullAudioBackend::Now() {
  return Process::Running() ? Process::Current().clock().unscaledTime() : 0.0;
}

AudioBackend::Voice NullAudioBackend::Play(const PlayRequest& request) {
  if (!request.clip) return 0;
  Voice id = next_++;
  State s;
  s.start = Now();
  // Pitch 2 makes a 1 second clip last 0.5 seconds. The sign is ignored, and the floor keeps a
  // pitch of 0 from dividing by zero.
  float pitch = std::max(0.01f, std::abs(request.pitch));
  s.length = request.clip->length() / pitch;
  s.loop = request.loop && !request.oneShot;
  s.volume = request.volume;
  voices_[id] = s;
  played_.push_back({request.clip->name(), s.start, request.oneShot, s.loop, request.volume,
                     request.pitch, request.source, id});
  // Finished voices are forgotten after a while so that long runs do not grow without bound.
  if (voices_.size() > 256) {
    double now = s.start;
    // Looping and paused voices stay, since they can still play on. An erased id answers as not
    // playing, like an ended one.
    std::erase_if(voices_, [now](const auto& kv) {
      const State& v = kv.second;
      return v.stopped || (!v.loop && !v.pausedSelf && now > v.start + v.length);
    });
  }
  return id;
}

void NullAudioBackend::Stop(Voice voice) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.stopped = true;
}

void NullAudioBackend::Pause(Voice voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.pausedSelf || !IsPlaying(voice)) return;
  it->second.pausedSelf = true;
  it->second.pausedAt = Now();
}

void NullAudioBackend::Resume(Voice voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.pausedSelf) return;
  it->second.pausedSelf = false;
  // Moves the start by the time spent paused: a 3 second voice started at 10, paused at 11 and
  // resumed at 15 gets start 14 and ends at 17.
  it->second.start += Now() - it->second.pausedAt;
}

void NullAudioBackend::SetVolume(Voice voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.volume = volume;
}

float NullAudioBackend::VolumeOf(Voice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

bool NullAudioBackend::IsPlaying(Voice voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  const State& s = it->second;
  if (s.stopped || s.pausedSelf) return false;
  return s.loop || Now() < s.start + s.length;
}

int NullAudioBackend::PlayCount(const std::string& clip) const {
  return static_cast<int>(std::count_if(played_.begin(), played_.end(),
                                        [&clip](const PlayRecord& r) { return r.clip == clip; }));
}

}  // namespace engine
