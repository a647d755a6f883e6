/*
 * Builds the sound manager's object tree and loads its clips by name. The manager's object carries
 * the audio source for effects, and a child named Music carries a second one, so a track and the
 * effects do not share a source. Build starts no sound itself, and the scene builder looks the
 * Music child up by that name.
 */
#include "src/modes/shooting/brawlshoot/SoundManagerShooter.h"

#include <string>

namespace Stillfire {

engine::GameObject& SoundManagerShooter::Build(engine::Transform* parent) {
  engine::GameObject& obj = engine::GameObject::Create("SoundManagerShooter", parent);
  obj.AddComponent<engine::AudioSource>();
  engine::GameObject& music = engine::GameObject::Create("Music", &obj.transform());
  auto& sounds = obj.AddComponent<SoundManagerShooter>();
  sounds.backgroundAudioSource =
      music.AddComponent<engine::AudioSource>().handle<engine::AudioSource>();
  const auto load = [](const std::string& name) { return engine::AudioClip::Load(name); };
  const auto loadList = [&](const std::string& name, int count) {
    ClipList clips;
    // Numbering starts at 1: BrawlShootShot with a count of 3 loads BrawlShootShot1 to
    // BrawlShootShot3, so a clip added to a set also needs a higher count below.
    for (int i = 1; i <= count; ++i) clips.push_back(load(name + std::to_string(i)));
    return clips;
  };
  sounds.collectKeySFX = load("BrawlShootCollectKey");
  sounds.playSFX = load("BrawlShootPlay");
  sounds.goSFX = load("BrawlShootGo");
  sounds.holedSFX = load("BrawlShootHoled");
  sounds.doneSFX = load("BrawlShootDone");
  sounds.winSFX = load("BrawlShootWin");
  sounds.loseSFX = load("BrawlShootLose");
  sounds.shieldDamage = load("BrawlShootShieldDamage");
  sounds.menuBg = load("BrawlShootMenuMusic");
  sounds.bg = load("BrawlShootMusic");
  sounds.botDieSFX = load("BrawlShootBotDie");
  sounds.zombiedeadSFX = load("BrawlShootZombieDead");
  sounds.powerUpSFX = load("BrawlShootPowerUp");
  sounds.timerPop = load("BrawlShootTimerPop");
  sounds.timeUp = load("BrawlShootTimeUp");
  sounds.gameOverFX = load("BrawlShootGameOver");
  sounds.shootSFX = loadList("BrawlShootShot", 3);
  sounds.zombieAtcSFX = loadList("BrawlShootZombieAttack", 2);
  sounds.botDamageSFX = loadList("BrawlShootBotDamage", 2);
  sounds.playerDamageSFX = loadList("BrawlShootPlayerDamage", 2);
  return obj;
}

}  // namespace Stillfire
