/*
 * Builds the in-mission HUD and keeps its texts, health bar and alert in step with the game. Build
 * creates everything hidden and mostly without text; InitPanelGame must then run for each mission,
 * as it loads levelInfo, which the level and kill texts read, and clears what the last mission
 * left. The Update methods pull current values from GameManager, while health is passed in.
 * Pop-ups and the missed text are hidden by timed coroutines, and the alert's sound loop runs for
 * as long as alertSound is true.
 */
#include "src/modes/shooting/sniper/screens/PanelGame.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/products/DBProductInfo.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/PlayerController.h"
#include "src/modes/shooting/sniper/screens/SniperUi.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"

namespace Longsight {

namespace {

const engine::Color kAlertRed = engine::Color::FromRGBA8(230, 40, 30);

std::string Upper(std::string s) {
  // The lambda takes an unsigned char because std::toupper is undefined for negative values, which
  // bytes of non-English text can be where char is signed.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// Fades the graphic to transparent in 1 s and back in the next, without end. A null graphic is
// ignored, so callers can pass the result of a handle directly.
template <typename G>
void FadeForever(G* graphic) {
  if (!graphic) return;
  engine::DOFade(
      *graphic, [graphic] { return graphic->color(); },
      [graphic](engine::Color c) { graphic->setColor(c); }, 0.0f, 1.0f)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace

engine::GameObject& PanelGame::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelGame", parent);
  auto& hud = root.AddComponent<PanelGame>();
  engine::Transform* r = &root.transform();

  // The mission strip at the top: icon, "Target:" and the name, mission, kills, bullets.
  engine::GameObject& strip = ShellUi::Rect("TopBar", r, {0, 840}, {1040, 190});
  ShellUi::AddImage(strip, engine::Color::FromRGBA8(0, 0, 0, 140)).setRaycastTarget(false);
  engine::Transform* s = &strip.transform();
  hud.imgIcon =
      ShellUi::AddImage(ShellUi::Rect("imgIcon", s, {-440, 0}, {150, 150}), engine::Color::white())
          .handle<engine::Image>();
  hud.imgIcon->setRaycastTarget(false);
  hud.txtTargetText =
      SniperUi::Label("txtTargetText", s, {-230, 40}, {240, 70}, "", 40).handle<engine::Text>();
  hud.txtTarget =
      SniperUi::Label("txtTarget", s, {-230, -40}, {240, 70}, "", 40).handle<engine::Text>();
  ShellUi::FitOneLine(*hud.txtTarget, 24);
  hud.txtLevelNo =
      SniperUi::Label("txtLevelNo", s, {60, 40}, {300, 70}, "", 44).handle<engine::Text>();
  hud.txtKillCount =
      SniperUi::Label("txtKillCount", s, {60, -40}, {300, 70}, "", 48).handle<engine::Text>();
  hud.txtKillCount->setColor(SniperUi::kGold);
  ShellUi::Label("BulletsCaption", s, {370, 40}, {260, 60}, "Bullets", 34)
      .setColor(engine::Color::white());
  hud.txtBulletQuantity =
      SniperUi::Label("txtBulletQuantity", s, {370, -40}, {260, 70}, "", 48).handle<engine::Text>();

  // The health bar under the strip.
  engine::GameObject& bar = ShellUi::Rect("playerHealthBar", r, {0, 700}, {600, 50});
  ShellUi::AddImage(bar, engine::Color::FromRGBA8(40, 0, 0, 200)).setRaycastTarget(false);
  engine::GameObject& fill = ShellUi::Fill("imgFill", &bar.transform());
  auto& fillImage = ShellUi::AddImage(fill, engine::Color::FromRGBA8(60, 220, 80));
  fillImage.setRaycastTarget(false);
  // The fill amount set later cuts the image only in the Filled type; with the horizontal method
  // the bar shortens along its length.
  fillImage.setType(engine::Image::Type::Filled);
  fillImage.setFillMethod(engine::Image::FillMethod::Horizontal);
  hud.playerHealthBar = bar.handle<engine::GameObject>();
  hud.imgFill = fillImage.handle<engine::Image>();

  hud.txtFirePopUp =
      SniperUi::Label("txtFirePopUp", r, {0, 300}, {900, 130}, "", 80).handle<engine::Text>();
  hud.txtFirePopUp->setColor(SniperUi::kGold);
  hud.txtFirePopUp->gameObject().SetActive(false);
  hud.txtMissed =
      SniperUi::Label("txtMissed", r, {0, 150}, {700, 120}, "", 70).handle<engine::Text>();
  hud.txtMissed->setColor(kAlertRed);
  hud.txtMissed->gameObject().SetActive(false);

  // The alert group: a red band and sign, the blinking text and "ALERT".
  hud.imgAlert = ShellUi::AddImage(ShellUi::Rect("imgAlert", r, {0, 560}, {700, 110}),
                                   engine::Color::FromRGBA8(200, 20, 20, 170))
                     .handle<engine::Image>();
  hud.imgAlert->setRaycastTarget(false);
  // This text and txtAlertText are children of imgAlert, so they appear and vanish with it. The
  // sign is its sibling and has to be switched separately, which is why ActiveAlert and
  // InitPanelGame loop over two images.
  hud.txtStaticAlert =
      SniperUi::Label("txtStaticAlert", &hud.imgAlert->transform(), {0, 0}, {600, 100}, "", 64)
          .handle<engine::Text>();
  hud.imgAlertSign =
      ShellUi::AddImage(ShellUi::Rect("imgAlertSign", r, {-400, 560}, {100, 100}), SniperUi::kGold)
          .handle<engine::Image>();
  hud.imgAlertSign->setRaycastTarget(false);
  hud.txtAlertText = SniperUi::Label("txtAlertText", &hud.imgAlert->transform(), {0, -90},
                                     {900, 70}, "A target is shooting at you!", 40)
                         .handle<engine::Text>();
  hud.txtAlertText->setColor(kAlertRed);
  hud.imgAlert->gameObject().SetActive(false);
  hud.imgAlertSign->gameObject().SetActive(false);
  // The HUD is built inactive, so whoever opens it has to activate this object.
  root.SetActive(false);
  return root;
}

// Turns health into a share of the bar: half of kHealthPerFullBar gives 0.5. Health above a full
// bar stays at 1 and negative health at 0, so a last hit that overshoots is harmless to the
// display.
float PanelGame::HealthFill(float currentHealth) {
  return std::clamp(currentHealth / kHealthPerFullBar, 0.0f, 1.0f);
}

void PanelGame::InitPanelGame() {
  // Read first, because the icon, the name, UpdateLevel and UpdateKillCount all use this copy and
  // would otherwise show the previous mission.
  levelInfo = LevelManager::CurrentLevelInfo();
  if (auto* icon = imgIcon.get())
    icon->setSprite(ResourceUtility::GetRoundIcon(levelInfo.selectedAnimalId));
  const auto info = DBProductInfo::GetProductInfo(levelInfo.selectedAnimalId);
  // An unknown product or one without a name gives a blank target instead of stopping the setup.
  SniperUi::SetText(txtTarget, info ? info->product_name.value_or("") : "");
  SniperUi::SetText(txtTargetText, SniperUi::L("Target") + ":");
  // Reset before UpdateKillCount below, or the strip would open with the last mission's kills.
  if (GameManager* game = GameManager::Instance()) game->ResetKillCout();
  UpdateLevel();
  UpdateKillCount();
  UpdateBulletQuantity();
  if (auto* missed = txtMissed.get()) {
    missed->gameObject().SetActive(false);
    missed->setText(Upper(SniperUi::L("Missed")) + " !");
  }
  // The bar is shown again for every mission (a death hid it) and tells the health the player
  // starts with.
  if (auto* bar = playerHealthBar.get()) bar->SetActive(true);
  // A full bar is assumed when there is no hub or player to ask.
  float health = kHealthPerFullBar;
  if (MasterManager* hub = MasterManager::Instance())
    if (PlayerController* player = hub->playerController()) health = player->health();
  if (auto* fill = imgFill.get()) fill->setFillAmount(HealthFill(health));
  for (auto* image : {imgAlert.get(), imgAlertSign.get()})
    if (image) image->gameObject().SetActive(false);
  // Ends a WarningLoop left from the last mission the next time it tests the flag.
  alertSound = false;
}

// Level numbers are stored from 0 and shown from 1, so levelNo 0 reads as "Mission 1".
void PanelGame::UpdateLevel() {
  SniperUi::SetText(txtLevelNo,
                    SniperUi::L("Mission") + " " + std::to_string(levelInfo.levelNo + 1));
}

// Shows kills against the mission's goal, such as "2/5"; without a GameManager the kills read 0.
void PanelGame::UpdateKillCount() {
  const GameManager* game = GameManager::Instance();
  const int kills = game ? game->killCount() : 0;
  SniperUi::SetText(txtKillCount,
                    std::to_string(kills) + "/" + std::to_string(levelInfo.animalToHunt));
}

void PanelGame::UpdateHealthBar(float currentHealth) {
  if (auto* fill = imgFill.get()) fill->setFillAmount(HealthFill(currentHealth));
  // The whole bar goes at zero health. A later call with more health refills the image but does
  // not show the bar again; InitPanelGame does that.
  if (currentHealth / kHealthPerFullBar <= 0.0f)
    if (auto* bar = playerHealthBar.get()) bar->SetActive(false);
}

void PanelGame::UpdateBulletQuantity() {
  const GameManager* game = GameManager::Instance();
  SniperUi::SetText(txtBulletQuantity, std::to_string(game ? game->totalbullet() : 0));
}

void PanelGame::ShowTextFirePopUp(const std::string& text) {
  if (auto* popUp = txtFirePopUp.get()) {
    popUp->setText(text);
    popUp->gameObject().SetActive(true);
  }
  StartCoroutine(HidePopUp());
}

engine::Routine PanelGame::HidePopUp() {
  // Each pop-up has its own timer: an earlier one's hides a newer pop-up when it runs out.
  co_await engine::WaitForSeconds(kPopUpSeconds);
  if (auto* popUp = txtFirePopUp.get()) {
    popUp->gameObject().SetActive(false);
    popUp->setText("");
  }
}

// The wording was set by InitPanelGame, so only visibility changes here. Every call starts its own
// timer: with a time of 2 s and calls at 0 s and 1 s, the text goes at 2 s.
void PanelGame::ShowMissed(float time) {
  if (auto* missed = txtMissed.get()) missed->gameObject().SetActive(true);
  StartCoroutine(HideMissed(time));
}

engine::Routine PanelGame::HideMissed(float time) {
  co_await engine::WaitForSeconds(time);
  if (auto* missed = txtMissed.get()) missed->gameObject().SetActive(false);
}

void PanelGame::ActiveAlert() {
  for (auto* image : {imgAlert.get(), imgAlertSign.get()})
    if (image) image->gameObject().SetActive(true);
  SniperUi::SetText(txtStaticAlert, SniperUi::L("ALERT"));
  FadeForever(imgAlert.get());
  FadeForever(imgAlertSign.get());
  FadeForever(txtAlertText.get());
  // Set before the coroutine starts, because WarningLoop tests the flag first and would end
  // without a sound if it were still false.
  alertSound = true;
  StartCoroutine(WarningLoop());
}

engine::Routine PanelGame::WarningLoop() {
  // The flag is looked at once per round, so after it is cleared the loop ends when the current
  // wait of kWarningSeconds is over, with no further sound or vibration.
  while (alertSound) {
    SniperUi::PlaySFX("warningAlert");
    engine::Process::Current().platform().Vibrate(kWarningVibrationMs);
    co_await engine::WaitForSeconds(kWarningSeconds);
  }
}

}  // namespace Longsight
