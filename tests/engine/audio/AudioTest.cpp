/*
 * Plays clips through an AudioSource in a headless run and reads back what reached the output,
 * mostly from the null backend's record of voices, volumes and times. The fixture gives its tests
 * a source on an object named Speaker and a sounds folder in the temporary directory, which
 * WavClip fills on demand. The null backend's clock follows the steps given to Frame, so clip ends
 * and pauses are checked without real waiting. One test swaps in SDL_mixer and then restores the
 * null backend; the ToneSynth test needs no run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/ToneSynth.h"
#include "engine/core/GameObject.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

class AudioTest : public CoreFixture {
 protected:
  void SetUp() override {
    // Has to come first: audio() and scene() both go through the Process that this starts.
    CoreFixture::SetUp();
    audio().setSoundsFolder(dir.path() / "Sounds");
    source = &scene().CreateGameObject("Speaker").AddComponent<engine::AudioSource>();
  }
  engine::AudioSystem& audio() { return engine::Process::Current().Get<engine::AudioSystem>(); }
  engine::NullAudioBackend& out() { return *audio().nullBackend(); }
  std::shared_ptr<engine::AudioClip> WavClip(const std::string& name, float seconds) {
    std::filesystem::create_directories(dir.path() / "Sounds");
    auto bytes = engine::ToneSynth::Wav(name, seconds);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it. Load also caches by name, so the file must exist before the name is
    // first loaded.
    std::ofstream(dir.path() / "Sounds" / (name + ".wav"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return engine::AudioClip::Load(name);
  }

  engine::AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipsComeFromTheSoundsFolderOrArePlaceholderTones) {
  auto file = WavClip("splash", 0.5f);
  ASSERT_TRUE(file);
  EXPECT_FALSE(file->placeholder());
  EXPECT_NEAR(file->length(), 0.5f, 0.01f);
  auto missing = engine::AudioClip::Load("NoSuchSound");
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->placeholder());
  EXPECT_GT(missing->length(), 0);
  EXPECT_EQ(engine::AudioClip::Load("NoSuchSound"), missing);  // cached
  EXPECT_EQ(engine::AudioClip::Load(""), nullptr);
}

TEST_F(AudioTest, NullBackendRecordsPlayAndOneShotsWithTimes) {
  source->setClip(WavClip("bg", 1.0f));
  source->loop = true;
  // Moves the clock off zero, so the recorded start time of 0.5 shows that it was really read.
  Frame(0.5f);
  source->Play();
  source->PlayOneShot(engine::AudioClip::Load("tapBtn"), 0.5f);
  const auto& played = out().played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].clip, "bg");
  EXPECT_TRUE(played[0].loop);
  EXPECT_FALSE(played[0].oneShot);
  EXPECT_NEAR(played[0].time, 0.5, 1e-6);
  EXPECT_EQ(played[0].source, "Speaker");
  EXPECT_EQ(played[1].clip, "tapBtn");
  EXPECT_TRUE(played[1].oneShot);
  EXPECT_FLOAT_EQ(played[1].volume, 0.5f);
  EXPECT_EQ(out().PlayCount("bg"), 1);
  EXPECT_TRUE(source->isPlaying());
  // Three times the clip's one second: without the loop it would have ended.
  Frame(3.0f);
  EXPECT_TRUE(source->isPlaying()) << "a looping clip plays until stopped";
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ClipEndsAfterItsLengthAndPauseHoldsIt) {
  source->setClip(WavClip("hit", 0.5f));
  source->Play();
  // The clip has 0.5 seconds: 0.25 play here, the 1.0 spent paused adds nothing, and 0.3 more make
  // 0.55, just past the end.
  Frame(0.25f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  Frame(1.0f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying()) << "paused time does not count";
  Frame(0.3f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MuteAndVolumeReachWhatPlaysAndDisablingStopsIt) {
  source->setClip(WavClip("engine", 2.0f));
  source->setVolume(0.8f);
  source->Play();
  // Kept so that the later checks read this same voice, showing that setters change a sound
  // already playing.
  auto voice = out().played().back().voice;
  EXPECT_FLOAT_EQ(out().VolumeOf(voice), 0.8f);
  source->setMute(true);
  EXPECT_FLOAT_EQ(out().VolumeOf(voice), 0.0f);
  EXPECT_TRUE(source->isPlaying()) << "a muted source keeps playing";
  source->setVolume(3.0f);
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabledAndNothingPlaysWithoutAClip) {
  source->Play();
  EXPECT_TRUE(out().played().empty());
  auto& music = scene().CreateGameObject("Music");
  // Inactive while the clip and flag are set, so that enabling finds both in place.
  // SetActive(true) then starts the clip at once, with no Frame in between.
  music.SetActive(false);
  auto& s = music.AddComponent<engine::AudioSource>();
  s.setClip("theme");
  s.playOnAwake = true;
  music.SetActive(true);
  ASSERT_EQ(out().played().size(), 1u);
  EXPECT_EQ(out().played()[0].clip, "theme");
}

TEST_F(AudioTest, ListenerVolumeIsGlobalAndClamped) {
  engine::AudioListener::setVolume(0.25f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.25f);
  EXPECT_FLOAT_EQ(out().masterVolume(), 0.25f);
  engine::AudioListener::setVolume(-1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  engine::AudioListener::setPause(true);
  EXPECT_TRUE(out().paused());
}

TEST(ToneSynth, PlaceholderWavHasTheAskedLengthAndAPitchPerName) {
  auto wav = engine::ToneSynth::Wav("coin", 0.4f);
  EXPECT_NEAR(engine::ToneSynth::WavLength(wav), 0.4f, 1e-3);
  // Bytes that are no WAV give length zero instead of an error.
  EXPECT_EQ(engine::ToneSynth::WavLength({'n', 'o', 'p', 'e'}), 0.0f);
  float f = engine::ToneSynth::FrequencyOf("coin");
  EXPECT_GE(f, 220.0f);
  EXPECT_LE(f, 880.0f);
  EXPECT_EQ(f, engine::ToneSynth::FrequencyOf("coin"));
}

}  // namespace

namespace {

// SDL_mixer on SDL's dummy audio driver (ctest sets SDL_AUDIODRIVER=dummy): placeholder tones and
// files play and stop through real mixer channels.
TEST_F(AudioTest, MixerBackendPlaysPlaceholderTones) {
  // Must be set before Open, as SDL reads it when its audio starts; the last argument, 0, leaves a
  // value already in the environment alone.
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // never a real sound card, whoever runs the test
  auto mixer = engine::SdlMixerBackend::Open();
  if (!mixer) GTEST_SKIP() << "no audio device";
  audio().Install(std::move(mixer));
  source->setClip("NoFileHere");
  // Looping keeps the quarter-second tone from running out between the checks.
  source->loop = true;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->clip()->length(), 0.25f, 0.02f);
  audio().Install(nullptr);
  EXPECT_NE(audio().nullBackend(), nullptr);
}

}  // namespace
