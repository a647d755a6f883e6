/*
 * Plays a battle on screen in step with the rules in BattleCore. Awake picks the background, loads
 * and places both sides and builds core_ from copies of their stats; Start fixes the time origin
 * and launches the RunBattle coroutine. That routine takes a turn from core_, moves the models
 * along a timeline, lands the hit and copies the resulting health back, until no turn is left and
 * the result panel is built. Side and slot name the same fighter in core_ and in the dragon lists,
 * so the lists must keep their order while the battle runs.
 */
#include "src/village/battle/FightDragonAuto.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/render/MeshView.h"
#include "engine/render/SpritePlaceholders.h"
#include "engine/time/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/Log.h"
#include "src/data/campaign/MapData.h"
#include "src/data/products/ProductData.h"
#include "src/village/battle/FightDragonHud.h"
#include "src/village/battle/FightManager.h"
#include "src/village/battle/FightWinLoose.h"
#include "src/village/battle/FighterNode.h"
#include "src/village/battle/FighterObjects.h"
#include "src/village/map/CampaignOpponents.h"

namespace {
constexpr int kBucks = 3;
// The stage is its background's colour sunk into deep water, so that the labels over it read.
constexpr float kStageTone = 0.35f;
constexpr engine::Color kDeepWater{0.06f, 0.27f, 0.43f, 1};

// Moves a fighter's model (its node's holder) to `local`, in its node's frame, over `seconds`.
void MoveModel(FighterNode* node, engine::Vector3 local, float seconds) {
  engine::Transform* model = node ? node->model() : nullptr;
  if (!model) return;
  // The model's game object is the tween's target so that ResetAttacker can kill the move through
  // the same object.
  engine::DOLocalMove(*model, local, seconds).SetTarget(model->gameObject());
}

// Where a model stands, in its own node's frame, to be at `world`.
engine::Vector3 Toward(const FighterNode& node, engine::Vector3 world) {
  const engine::Vector3 o = node.origin();
  return {world.x - o.x, world.y - o.y, world.z - o.z};
}
}  // namespace

void FightDragonAuto::Awake() {
  AppDelegate& app = AppDelegate::sharedManager();
  mapData = MapData::Create(app.selectedMap, app.selectedBattle);
  // A battle without info or without a background number falls back to "1"; the number counts only
  // for battle type 1, as other types use "13".
  const std::string bgNo =
      mapData->battleInfo ? mapData->battleInfo->bgNo.value_or("1") : std::string("1");
  // Every device here draws the full-size stage.
  backgroundSprite = std::string(Constants::folderImagesFightStage) + "fight-stage-background-" +
                     (app.selectedBattleType == 1 ? bgNo : "13");
  ShowBackground();
  // The seed must be drawn before LoadSides, which seeds the generator behind core_ with it.
  // Together with the starting fighters it lets the same battle be replayed.
  seed_ = engine::Process::Current().random().Generator()();
  LoadSides();
}

void FightDragonAuto::ShowBackground() {
  FightManager* manager = FightManager::sharedManager();
  engine::GameObject* stage = manager ? manager->stage.get() : nullptr;
  auto* view = stage ? stage->GetComponent<engine::MeshView>() : nullptr;
  if (!view) return;
  imgBackground = view->handle<engine::MeshView>();
  // No art ships with the game: the stage takes the colour the background's name stands for.
  const engine::Color tone = engine::SpritePlaceholders::ColorOf(backgroundSprite);
  // Weighs the background's tone at 0.35 and the water at 0.65: a red of 1 becomes 0.35 + 0.06 *
  // 0.65 = 0.389.
  const auto mix = [](float a, float b) { return a * kStageTone + b * (1 - kStageTone); };
  view->color = {mix(tone.r, kDeepWater.r), mix(tone.g, kDeepWater.g), mix(tone.b, kDeepWater.b),
                 1};
}

void FightDragonAuto::OnDestroy() {
  // The fighters' labels live on the canvas; the nodes take them along.
  for (auto* side : {&ownedDragon, &opponentDragon})
    for (const auto& fighter : *side)
      if (auto* node = fighter ? fighter->nodeFighter.get() : nullptr)
        engine::GameObject::Destroy(*node);
}

void FightDragonAuto::LoadSides() {
  AppDelegate& app = AppDelegate::sharedManager();
  for (const auto& product : ProductData::GetFighterList(app.selectedBattleType))
    ownedDragon.push_back(FighterObjects::Create(product, true, app.selectedBattle));
  Log::L("allOwnedProductData " + std::to_string(ownedDragon.size()));
  for (const auto& product : village::CampaignOpponents::ForBattle(app.selectedBattle))
    opponentDragon.push_back(FighterObjects::Create(product, false, app.selectedBattle));
  Log::L("allOpponentProductData " + std::to_string(opponentDragon.size()));
  if (opponentDragon.empty())
    spdlog::warn("[battle] battle {} has no opponent to fight; nothing can be won",
                 app.selectedBattle);
  // Placing comes before the copies below because PlaceSide may shorten the lists; core_ then
  // knows exactly the fighters that stand on the field, at the same indices.
  PlaceSide(ownedDragon, 1);
  PlaceSide(opponentDragon, 2);
  for (const auto& f : ownedDragon) startOwn_.push_back(ToBattleFighter(*f));
  for (const auto& f : opponentDragon) startOpp_.push_back(ToBattleFighter(*f));

  // std::function needs a copyable callable, so the lambda shares one generator: copies of it
  // continue a single sequence of draws instead of each starting the sequence again.
  auto random = std::make_shared<engine::Random>(seed_);
  core_ = std::make_unique<village::BattleCore>(
      startOwn_, startOpp_, app.selectedBattle,
      [random](int lo, int hi) { return random->Range(lo, hi); }, &FightAttributes::ElementFactor);
}

void FightDragonAuto::PlaceSide(std::vector<std::shared_ptr<FighterObjects>>& side,
                                int sideNumber) {
  FightManager* manager = FightManager::sharedManager();
  const std::size_t count = std::min<std::size_t>(side.size(), FightManager::kSlots);
  // Fighters beyond the available slots leave the list itself, which keeps the position lookups
  // below in range.
  side.resize(count);
  engine::Transform* labels = nullptr;
  if (manager && manager->canvas)
    if (auto* found = manager->canvas->transform().Find("Labels")) labels = found;
  // Labels go under the canvas's "Labels" child, else on the canvas itself, else under this
  // object, so a reduced scene still gets its nodes.
  if (!labels && manager && manager->canvas) labels = &manager->canvas->transform();
  for (std::size_t i = 0; i < count; ++i) {
    const engine::Vector3 slot = manager
                                     ? (sideNumber == 1 ? manager->ownedFightersPositionList[i]
                                                        : manager->opponentFightersPositionList[i])
                                     : engine::Vector3{};
    // The same "side,slot" form as BattleFighter::Key, for example "2,0" for the first opponent.
    const std::string key = std::to_string(sideNumber) + "," + std::to_string(i);
    FighterNode& node =
        FighterNode::Build(&transform(), labels ? labels : &transform(), slot, key.c_str());
    side[i]->nodeFighter = node.gameObject().handle<engine::GameObject>();
    side[i]->fighterNode = node.handle<FighterNode>();
    node.LoadFighter(*side[i]);
    side[i]->setFightAnimation(FighterObjects::kIdle);
  }
}

// Side and slot are not filled in here and keep their defaults of 1 and 0; in startOwn_ and
// startOpp_ a fighter is known by its list and its position.
village::BattleFighter FightDragonAuto::ToBattleFighter(const FighterObjects& fighter) {
  village::BattleFighter out;
  out.productId = fighter.ProductId();
  out.element = fighter.ElementId();
  out.name = fighter.Name();
  out.attack = fighter.fighterAttributes.attack;
  out.speed = fighter.fighterAttributes.speed;
  out.health = fighter.health;
  out.maxHealth = fighter.maxHealth;
  return out;
}

void FightDragonAuto::Start() {
  // Until measures from this moment, so it has to be set before the coroutine starts; likewise the
  // turn order has to exist before the first NextTurn.
  startTime_ = engine::Process::Current().clock().time();
  core_->BuildTurnOrder();
  StartCoroutine(RunBattle());
}

engine::WaitFor FightDragonAuto::Until(double battleSeconds) {
  const double at = startTime_ + battleSeconds;
  // The deadline is absolute, so a late frame shortens the next wait rather than pushing the whole
  // battle back. The small tolerance accepts a clock that falls short of the deadline by rounding
  // alone.
  return engine::WaitUntil([at] { return engine::Process::Current().clock().time() >= at - 1e-9; });
}

// There is no range check: the slot must come from a turn of core_ or be otherwise known to exist.
// A side other than 1 means the opponents.
FighterObjects& FightDragonAuto::Fighter(int side, int slot) {
  auto& list = side == 1 ? ownedDragon : opponentDragon;
  return *list[static_cast<std::size_t>(slot)];
}

// The first turn starts at 0.1, strikes at 0.5, lands at 0.8 and hands over at 1.1 seconds. If it
// kills, the victim is hidden at 1.4 and the next turn starts at 1.5. With no turn to play, the
// loop is skipped and the battle ends right after the first delay.
engine::Routine FightDragonAuto::RunBattle() {
  double turnStart = kFirstTurnDelay;
  co_await Until(turnStart);
  while (auto turn = core_->NextTurn()) {
    turnStarts_.push_back(turnStart);
    turnStartedAt_.push_back(engine::Process::Current().clock().time() - startTime_);
    StartAttack(*turn);
    co_await Until(turnStart + kStrikeAt);
    Fighter(turn->attackerSide, turn->attackerSlot).setFightAnimation(FighterObjects::kAttacking);
    Fighter(turn->attackerSide == 1 ? 2 : 1, turn->targetSlot)
        .setFightAnimation(FighterObjects::kBeingHit);
    co_await Until(turnStart + kHitAt);
    setDragonAnimation(std::to_string(turn->attackerSide) + "," +
                       std::to_string(turn->attackerSlot));
    LandHit(*turn);
    double next = turnStart + kHitAt + kResetAfterHit;
    if (turn->killed) {
      co_await Until(turnStart + kHitAt + kDeathStartAfterHit);
      co_await Until(turnStart + kHitAt + kDeathStartAfterHit + kHideAfterDeathStart);
      // Points into this iteration's turn, which is gone once the loop goes round. The
      // "deathAnimation" call clears the pointer before it returns, so it never outlives the turn.
      dying_ = &*turn;
      setDragonAnimation("deathAnimation");
      next = turnStart + kHitAt + kDeathStartAfterHit + kHideAfterDeathStart + kResetAfterHide;
    }
    co_await Until(next);
    ResetAttacker(*turn);
    // Carries the scheduled time on, not the clock's reading, so frame delays do not add up from
    // turn to turn.
    turnStart = next;
  }
  EndBattle();
}

void FightDragonAuto::StartAttack(const village::BattleTurn& turn) {
  selectedSide = turn.attackerSide;
  const bool own = turn.attackerSide == 1;
  selectedOwnedDragon = own ? turn.attackerSlot : turn.targetSlot;
  selectedOpponentDragon = own ? turn.targetSlot : turn.attackerSlot;
  FighterObjects& attacker = Fighter(turn.attackerSide, turn.attackerSlot);
  FighterObjects& target = Fighter(own ? 2 : 1, turn.targetSlot);
  FighterObjects& player = Fighter(1, selectedOwnedDragon);
  FighterObjects& opponent = Fighter(2, selectedOpponentDragon);
  // The pair is always ordered player first, whoever attacks; LandHit passes the attacker's side
  // to choose the direction. The elements are set separately because Create copies only stats.
  fightAttributes = FightAttributes::Create(player.fighterAttributes, opponent.fighterAttributes);
  fightAttributes.ownElement = player.ElementId();
  fightAttributes.oppElement = opponent.ElementId();
  attacker.setFightAnimation(FighterObjects::kApproaching);
  if (auto* manager = FightManager::sharedManager())
    if (auto* hud = manager->GetFightDragonHud())
      hud->LoadComentry(attacker.Name() + " went for a hit attack.");
  FighterNode* attackerNode = attacker.fighterNode.get();
  FighterNode* targetNode = target.fighterNode.get();
  // Without nodes only the movement is dropped: the turn still runs its timeline and its hit still
  // counts.
  if (!attackerNode || !targetNode) return;
  // The attacker runs to just before its target; the target steps back by the same side offset.
  const float side = own ? -simplehitMovePosition : simplehitMovePosition;
  const engine::Vector3 at = targetNode->origin();
  // For a player's attack on a target at x 1.05 and z -3, side is -0.5, so the attacker stops at x
  // 0.55 and z -3.25 while the target moves 0.5 further right. An opponent's attack mirrors the x
  // offsets.
  MoveModel(attackerNode, Toward(*attackerNode, {at.x + side, at.y, at.z + kStrikeDepth}),
            kApproachSeconds);
  MoveModel(targetNode, {-side, 0, 0}, kDodgeSeconds);
}

void FightDragonAuto::setDragonAnimation(const std::string& sender) {
  if (sender == "reloadAnimation") return;
  if (sender == "deathAnimation") {
    // The battle routine resets the attacker kResetAfterHide after this and starts the next turn.
    if (dying_) HideVictim(*dying_);
    dying_ = nullptr;
    return;
  }
  // A sender without a comma is ignored, but the parts around a comma must begin with numbers,
  // since std::stoi throws otherwise. A slot outside the list is ignored too.
  const auto comma = sender.find(',');
  if (comma == std::string::npos) return;
  const int side = std::stoi(sender.substr(0, comma));
  const int slot = std::stoi(sender.substr(comma + 1));
  auto& list = side == 1 ? ownedDragon : opponentDragon;
  if (slot < 0 || slot >= static_cast<int>(list.size())) return;
  FighterObjects& fighter = *list[static_cast<std::size_t>(slot)];
  // A fighter still on its approach keeps that animation; in any other sequence it goes back to
  // idle.
  if (fighter.fightSequence != FighterObjects::kApproaching)
    fighter.setFightAnimation(FighterObjects::kIdle);
}

void FightDragonAuto::loadReloadAnimation() {
  // The call may come due after this component is gone, so it holds a handle and checks it instead
  // of capturing this.
  engine::DOTween::DelayedCall(kReloadAfter, [self = handle<FightDragonAuto>()] {
    if (auto* battle = self.get()) battle->setDragonAnimation("reloadAnimation");
  }).SetTarget(gameObject());
}

namespace {
constexpr int kLayoutSlots = 6;
constexpr std::array<engine::Vector2, kLayoutSlots> kPortraitNodes = {
    {{170, -100}, {170, 60}, {155, -260}, {155, 220}, {140, -420}, {140, 380}}};
constexpr std::array<engine::Vector2, kLayoutSlots> kLandscapeNodes = {
    {{360, -100}, {360, 100}, {220, 220}, {140, 70}, {140, -70}, {220, -220}}};
constexpr std::array<float, kLayoutSlots> kOwnedWorldX = {-2.74f, -2.74f, -2.95f,
                                                          -2.95f, -3.18f, -3.18f};
constexpr std::array<float, kLayoutSlots> kOpponentWorldX = {-0.34f, -0.34f, -0.24f,
                                                             -0.24f, -0.12f, -0.12f};
// Both sides share these heights and differ only in x: slot 2 stands at (-2.95, -0.9) for the
// player and (-0.24, -0.9) for the opponents.
constexpr std::array<float, kLayoutSlots> kWorldY = {0.46f, 1.79f, -0.9f, 3.24f, -2.25f, 4.84f};

bool InLayout(int index) {
  return index >= 0 && index < kLayoutSlots;
}
}  // namespace

engine::Vector2 FightDragonAuto::GetOwnedNodeFighterPositionForIndex(int index,
                                                                     engine::Vector2 screen,
                                                                     bool portrait) {
  const float h = screen.y / 2;
  // An index outside the tables gives the centre of the screen, with 20 taken off y in portrait.
  if (!InLayout(index)) return {screen.x / 2, portrait ? h - 20 : h};
  const engine::Vector2 at = (portrait ? kPortraitNodes : kLandscapeNodes)[index];
  // The table's x counts from the left edge and its y from half the height: slot 0 in portrait on
  // a 640 by 960 screen gives (170, 380).
  return {at.x, h + at.y};
}

engine::Vector2 FightDragonAuto::GetOpponentNodeFighterPositionForIndex(int index,
                                                                        engine::Vector2 screen,
                                                                        bool portrait,
                                                                        int opponentCount) {
  const engine::Vector2 own = GetOwnedNodeFighterPositionForIndex(index, screen, portrait);
  // On that same screen the opponent's slot 0 lands at x 640 - 170 = 470. A lone opponent ignores
  // the table's y and gets 480 - 50 = 430.
  return {screen.x - own.x, opponentCount == 1 ? screen.y / 2 - 50 : own.y};
}

engine::Vector3 FightDragonAuto::GetOwnedDragonPositionForIndex(int index) {
  if (!InLayout(index)) return {0, 0, 0};
  return {kOwnedWorldX[index], kWorldY[index], 0};
}

engine::Vector3 FightDragonAuto::GetOpponentDragonPositionForIndex(int index) {
  if (!InLayout(index)) return {0, 0, 0};
  return {kOpponentWorldX[index], kWorldY[index], 0};
}

void FightDragonAuto::LandHit(village::BattleTurn& turn) {
  // Must come first: it fills in the turn's damage, remaining health and killed flag, which the
  // lines below and then RunBattle read.
  core_->ApplyHit(turn);
  // The attack's pair of stats and elements gives the same damage as the battle rules.
  const int damage = fightAttributes.HpMinusForFight(turn.attackerSide, usedSkill);
  if (damage != turn.damage)
    spdlog::error("[battle] the attack's pair gives {} damage where the rules dealt {}", damage,
                  turn.damage);
  const bool own = turn.attackerSide == 1;
  FighterObjects& attacker = Fighter(turn.attackerSide, turn.attackerSlot);
  FighterObjects& target = Fighter(own ? 2 : 1, turn.targetSlot);
  target.health = turn.targetHealth;
  if (auto* node = target.fighterNode.get()) node->updateProgressBar();
  if (auto* node = attacker.fighterNode.get()) {
    // Turns the attacker round for the way back; ResetAttacker turns it forward again. Both return
    // moves are shorter than kResetAfterHit, so they are due to finish before that reset.
    node->SetRotation(!attacker.isOwned);
    MoveModel(node, {0, 0, 0}, own ? 0.2f : 0.1f);
  }
  if (auto* node = target.fighterNode.get()) MoveModel(node, {0, 0, 0}, 0.1f);
}

void FightDragonAuto::HideVictim(const village::BattleTurn& turn) {
  FighterObjects& victim = Fighter(turn.attackerSide == 1 ? 2 : 1, turn.targetSlot);
  // The node is deactivated, not destroyed, and the fighter stays in its list, so the slots of the
  // others do not shift. OnDestroy removes the node later.
  if (auto* node = victim.nodeFighter.get()) node->SetActive(false);
}

void FightDragonAuto::ResetAttacker(const village::BattleTurn& turn) {
  FighterObjects& attacker = Fighter(turn.attackerSide, turn.attackerSlot);
  if (attacker.isOwned) Log::L("RESET OWNED...");
  attacker.setFightAnimation(FighterObjects::kIdle);
  if (auto* node = attacker.fighterNode.get()) {
    node->SetRotation(attacker.isOwned);
    if (auto* model = node->model()) {
      // A move still running would overwrite the position set below, so it is killed first.
      engine::DOTween::Kill(model->gameObject());
      model->setLocalPosition({0, 0, 0});
    }
  }
}

void FightDragonAuto::EndBattle() {
  // Set before the panel is built, because the panel receives this controller and may ask for its
  // state.
  finished_ = true;
  if (auto* manager = FightManager::sharedManager())
    if (auto* hud = manager->GetFightDragonHud()) hud->HideComentry();
  spdlog::info("[battle] battle {} ended: {} after {} rounds",
               AppDelegate::sharedManager().selectedBattle, village::ToString(outcome()),
               roundNumber());
  FightManager* manager = FightManager::sharedManager();
  engine::Transform* parent =
      manager && manager->canvas ? &manager->canvas->transform() : &transform();
  // Only Won counts as a victory here: a battle without opponents opens the panel with the same
  // false as a lost one.
  FightWinLoose::Build(parent, *this, outcome() == village::BattleOutcome::Won);
}

std::string FightDragonAuto::ResourcesRewardAmount() const {
  const AppDelegate& app = AppDelegate::sharedManager();
  std::string reward = kFallbackReward;
  // The fallback reward is for other battle types only; a campaign battle with no reward value
  // yields an empty list.
  if (app.selectedBattleType == 1)
    reward = mapData && mapData->battleInfo ? mapData->battleInfo->reward_value.value_or("")
                                            : std::string();
  return RemoveBucksFromReward(reward);
}

// Entries are separated by ";" and their fields by ",", the resource number first. "1,100;3,5;2,7"
// becomes "1,100;2,7", with the order of the kept entries unchanged.
std::string FightDragonAuto::RemoveBucksFromReward(const std::string& rewardvalue) {
  std::string out;
  for (const auto& entry : AppDelegate::ComponentsSeparatedByString(rewardvalue, ";")) {
    const auto parts = AppDelegate::ComponentsSeparatedByString(entry, ",");
    if (parts.empty()) continue;
    try {
      if (std::stoi(parts[0]) == kBucks) continue;
    } catch (const std::exception&) {
      // An unreadable entry is kept as it is; the wallet refuses an unreadable list whole.
    }
    // The separator is written only between kept entries, so dropping the first one leaves no
    // leading ";".
    if (!out.empty()) out += ";";
    out += entry;
  }
  return out;
}
