/*
 * Checks the sound manager against the null audio backend, which records each play with its clip,
 * source, loop and one-shot flags instead of making sound. SetUp() builds one manager, steps a
 * frame so that it starts, and clears the records, so each test counts only its own plays. The
 * manager has one source for effects and another for music, and a shared instance that static
 * calls go through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "src/shell/sound/SoundManager.h"
#include "tests/shell/settings/ShellRun.h"

namespace {

class SoundRun : public settingstest::ShellRun {
 protected:
  void SetUp() override {
    StartRun();
    manager_ = SoundManager::Build().GetComponent<SoundManager>();
    Step();
    Audio().ClearRecords();
  }
  SoundManager& Sound() { return *manager_; }
  SoundManager* manager_ = nullptr;
};

TEST_F(SoundRun, EffectsOverlapOnTheEffectSource) {
  // The same clip twice in one frame must give two plays, as one-shots do not cut each other off.
  Sound().PlaySFX(Sound().TapButton);
  Sound().PlaySFX(Sound().TapButton);
  // The clip is named by a pointer to member, so the caller needs no manager: PlayShared looks it
  // up on the shared one.
  SoundManager::PlayShared(&SoundManager::CoinFlyFX);
  EXPECT_EQ(Audio().PlayCount("TapButton"), 2);
  EXPECT_EQ(Audio().PlayCount("CoinFlyFX"), 1);
  for (const auto& record : Audio().played()) {
    EXPECT_TRUE(record.oneShot);
    EXPECT_EQ(record.source, "SfxAudio");
  }
  Sound().PlayVictorySFX();
  Sound().PlayDefeatSFX();
  Sound().PlayPlayerDeathSFX();
  EXPECT_EQ(Audio().PlayCount("VictorySFX") + Audio().PlayCount("DefeatSFX") +
                Audio().PlayCount("DeathSFX"),
            3);
}

TEST_F(SoundRun, BiteIsDroppedWhileTheEffectSourcePlaysOne) {
  Sound().PlayBiteSound(Sound().SharkBiteSFX[0]);
  // Requested in the same frame as the first bite, so it is dropped, not queued. PlaySFX has no
  // such rule.
  Sound().PlayBiteSound(Sound().SharkBiteSFX[1]);
  EXPECT_EQ(Audio().PlayCount("SharkBiteSFX1"), 1);
  EXPECT_EQ(Audio().PlayCount("SharkBiteSFX2"), 0);
  // Once it has ended the next bite plays.
  Advance(Sound().SharkBiteSFX[0]->length() + 0.1f);
  Sound().PlayBiteSound(Sound().SharkBiteSFX[1]);
  EXPECT_EQ(Audio().PlayCount("SharkBiteSFX2"), 1);
}

TEST_F(SoundRun, MusicReplacesTheBackgroundClip) {
  Sound().PlayMainMenuAudio();
  EXPECT_EQ(Sound().backgroundAudioSource->clip()->name(), "menubgm");
  EXPECT_TRUE(Sound().backgroundAudioSource->isPlaying());
  Sound().PlayBackGroundAudio();
  EXPECT_EQ(Sound().backgroundAudioSource->clip()->name(), "bg");
  EXPECT_TRUE(Sound().backgroundAudioSource->isPlaying());
  // Two records show that each switch started its clip exactly once, and the second is the looping
  // "bg".
  ASSERT_EQ(Audio().played().size(), 2u);
  EXPECT_TRUE(Audio().played()[1].loop);
  EXPECT_EQ(Audio().played()[1].source, "BackgroundAudio");
}

TEST_F(SoundRun, PauseAndVolumeSilenceEverything) {
  Sound().PlayMainMenuAudio();
  Sound().PauseBackGroundAudio();
  // The pause is read from the backend as a whole, not from the music source.
  EXPECT_TRUE(Audio().paused());
  Sound().ResumeBackGroundAudio();
  EXPECT_FALSE(Audio().paused());
  engine::AudioListener::setVolume(0);  // the settings drawer's sound off
  EXPECT_FLOAT_EQ(Audio().masterVolume(), 0.0f);
  Sound().PlaySFX(Sound().TapButton);  // still played, silently
  EXPECT_EQ(Audio().PlayCount("TapButton"), 1);
}

TEST_F(SoundRun, SecondManagerRemovesItself) {
  engine::GameObject& second = SoundManager::Build();
  // The handle is taken before the frame in which the object goes, because the reference must not
  // be used after that.
  auto secondHandle = second.handle<engine::GameObject>();
  Step();
  EXPECT_FALSE(secondHandle);
  EXPECT_EQ(SoundManager::SharedManager(), &Sound());
  // With the first gone, the next one wins.
  engine::GameObject::Destroy(Sound().gameObject());
  Step();
  EXPECT_EQ(SoundManager::SharedManager(), nullptr);
  SoundManager::PlayShared(&SoundManager::TapButton);  // nothing, no crash
  SoundManager* third = SoundManager::Build().GetComponent<SoundManager>();
  // No frame is stepped here: building the manager is enough to make it the shared one.
  EXPECT_EQ(SoundManager::SharedManager(), third);
}

TEST_F(SoundRun, RandomClipsComeFromTheirList) {
  std::set<std::string> seen;
  // The process runs with a fixed seed, and 60 draws must reach each clip of the list at least
  // once.
  for (int i = 0; i < 60; ++i) {
    const auto clip = Sound().GetRandomAttackSFX();
    ASSERT_TRUE(clip);
    ASSERT_NE(std::find(Sound().AttackSFX.begin(), Sound().AttackSFX.end(), clip),
              Sound().AttackSFX.end());
    seen.insert(clip->name());
  }
  EXPECT_EQ(seen.size(), Sound().AttackSFX.size());
  Sound().PanicSFX.clear();
  // An empty list gives a null clip, so callers must be ready for one.
  EXPECT_EQ(Sound().GetRandomPanicSFX(), nullptr);
}

}  // namespace
