/*
 * Creates the round's bots when the component starts. Start draws a name and takes the next start
 * point for each bot, MakeBot assembles the object with its model, health bar and mouth, and
 * AddMarker ties a HUD tag to it. The bot is then added to the leaderboard's list if there is a
 * leaderboard. Later users reach the bots through handles, since a bot may be destroyed during the
 * round.
 */
#include "src/modes/arena/breach/BotSpawner.h"

#include <spdlog/spdlog.h>

#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/modes/arena/breach/Eat.h"
#include "src/modes/arena/breach/GameConstants.h"
#include "src/modes/arena/breach/LeaderBoardInGame.h"
#include "src/modes/arena/breach/PlayerInfo.h"
#include "src/modes/arena/breach/QF_BotHealthBar.h"
#include "src/modes/arena/breach/SharkMove.h"
#include "src/modes/arena/breach/screens/MissionWaypoints.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/models/AnimPreFabsList.h"

namespace Reefgulp {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Local to the bot's root, which MakeBot scales by kBotScale: 2.2 * 1.5 gives 3.3 overall.
constexpr float kModelScale = 2.2f;

// The model of a bot: a creature of the catalogue drawn at random, at its first age stage.
GameObject& BotModel(GameObject& bot) {
  AnimPreFabsList& models = AnimPreFabsList::Ensure();
  models.EnsureTemplates();
  auto& random = engine::Process::Current().random();
  GameObject* model = nullptr;
  if (!models.animPrefabs.empty()) {
    // The index relies on the integer Range leaving out its upper bound.
    const int pick = random.Range(0, static_cast<int>(models.animPrefabs.size()));
    model = &models.GetAnimObject(models.animPrefabs[static_cast<size_t>(pick)], 1);
  } else {
    // With an empty catalogue the bot still gets a body, a plain grey shark.
    model = &GameObject::Create("BotModel");
    model->AddComponent<engine::MeshView>("Shark", Color::FromRGBA8(120, 130, 150, 255));
  }
  model->transform().SetParent(&bot.transform(), false);
  model->transform().setLocalPosition({});
  // As big as the player's first form.
  model->transform().setLocalScale({kModelScale, kModelScale, kModelScale});
  model->transform().setLocalEulerAngles({});
  // The search covers inactive children, so a model with a switched-off animator gets no second
  // one.
  if (!model->GetComponentInChildren<engine::Animator>(true))
    model->AddComponent<engine::Animator>();
  model->transform().SetAsFirstSibling();
  return *model;
}

// The component sits on the outer object and is handed the inner Bar, so hiding Bar leaves the
// component's own object active.
void HealthBar(GameObject& bot) {
  GameObject& bar = GameObject::Create("HealthBar", &bot.transform());
  bar.transform().setLocalPosition({0, 2.6f, 0});
  GameObject& shown = GameObject::Create("Bar", &bar.transform());
  GameObject& back = GameObject::Create("Back", &shown.transform());
  back.AddComponent<engine::MeshView>("Box", Color::FromRGBA8(40, 10, 10, 255));
  back.transform().setLocalScale({0.1f, 0.3f, 2.6f});
  GameObject& fill = GameObject::Create("Fill", &shown.transform());
  fill.AddComponent<engine::MeshView>("Box", Color::FromRGBA8(230, 40, 40, 255));
  // Moved by the plates' 0.1 thickness along x, so the fill lies against the back plate and not
  // inside it.
  fill.transform().setLocalPosition({0.1f, 0, 0});
  fill.transform().setLocalScale({0.1f, 0.25f, 2.5f});
  auto& health = bar.AddComponent<QF_BotHealthBar>();
  health.healthbar = shown.handle<GameObject>();
  health.playerObj = bot.handle<GameObject>();
  health.fill = fill.handle<GameObject>();
}

void Mouth(GameObject& bot) {
  GameObject& mouth = GameObject::Create("Mouth", &bot.transform());
  mouth.setTag("BotEatCollider");
  mouth.transform().setLocalPosition({0, 0, 2.2f});
  auto& c = mouth.AddComponent<engine::SphereCollider>();
  c.setRadius(1.6f);
  c.setIsTrigger(true);
  auto& rb = mouth.AddComponent<engine::Rigidbody>();
  rb.setIsKinematic(true);
  rb.setUseGravity(false);
  mouth.AddComponent<Eat>();
}

// Stands in for bots beyond the shared indicator colours and repeats after four: index 5 takes
// entry 1.
const Color kMarkerColours[] = {
    Color::FromRGBA8(255, 90, 60, 255), Color::FromRGBA8(80, 200, 255, 255),
    Color::FromRGBA8(255, 210, 40, 255), Color::FromRGBA8(200, 120, 255, 255)};

}  // namespace

void BotSpawner::AddMarker(GameObject& bot, int i) {
  engine::Transform* parent = markerParent.get();
  if (!parent) return;
  const auto& colours = AnimPreFabsList::Ensure().indicatorColors;
  const Color colour = static_cast<size_t>(i) < colours.size()
                           ? colours[static_cast<size_t>(i)]
                           : kMarkerColours[static_cast<size_t>(i) % std::size(kMarkerColours)];
  // A tag in the bot's colour with the distance on it.
  GameObject& markerObj = ShellUi::Rect("Marker_" + bot.name(), parent, {0, 0}, {120, 52});
  Color faded = colour;
  faded.a = 0.85f;
  ShellUi::AddImage(markerObj, faded).setRaycastTarget(false);
  engine::Text& meter = ShellUi::Label("meter", &markerObj.transform(), {0, 0}, {116, 48}, "", 32);
  meter.setColor(Color::FromRGBA8(20, 20, 30, 255));
  auto& marker = markerObj.AddComponent<MissionWaypoints>();
  marker.img = engine::RectTransform::Of(markerObj).handle<engine::RectTransform>();
  marker.target = bot.transform().handle<engine::Transform>();
  marker.meter = meter.handle<engine::Text>();
  marker.offset = {0, 7, 0};  // over its health bar
  marker.player = player;
  // The health bar gets the marker's handle, so bot and marker are linked both ways.
  if (auto* bar = bot.GetComponentInChildren<QF_BotHealthBar>(true))
    bar->indicator = markerObj.handle<GameObject>();
}

GameObject& BotSpawner::MakeBot(const std::string& name, engine::Transform* parent, Vector3 at) {
  GameObject& bot = GameObject::Create(name, parent);
  bot.setTag("Bot");
  bot.transform().setPosition(at);
  GameObject& model = BotModel(bot);
  HealthBar(bot);
  Mouth(bot);
  auto& body = bot.AddComponent<engine::SphereCollider>();
  body.setRadius(2.0f);
  body.setIsTrigger(true);
  bot.AddComponent<SharkMove>();
  bot.AddComponent<PlayerInfo>().playerName = name;
  // Scales the children built above as well, so the health bar's height of 2.6 becomes 3.9.
  bot.transform().setLocalScale({kBotScale, kBotScale, kBotScale});
  return bot;
}

void BotSpawner::Start() {
  // The round's own copy: every round draws from the whole list.
  namesList = GameConstants::BotNames();
  if (botAmount <= 0) return;
  if (static_cast<int>(positions.size()) < botAmount) {
    spdlog::warn("[breach] {} bots asked for but {} start points; {} bots", botAmount,
                 positions.size(), positions.size());
    // Each bot needs a start point of its own: 5 asked for with 4 points makes 4.
    botAmount = static_cast<int>(positions.size());
  }
  auto& random = engine::Process::Current().random();
  // Running out of names also ends the loop, so there can be fewer bots than botAmount.
  for (int i = 0; i < botAmount && !namesList.empty(); ++i) {
    const int pick = random.Range(0, static_cast<int>(namesList.size()));
    // A copy, because the erase below would invalidate a reference into the list.
    const std::string name = namesList[static_cast<size_t>(pick)];
    namesList.erase(namesList.begin() + pick);
    GameObject& bot = MakeBot(name, parentHolder.get(), positions[static_cast<size_t>(i)]);
    bots_.push_back(bot.handle<GameObject>());
    AddMarker(bot, i);
    if (auto* board = LeaderBoardInGame::Instance())
      board->playersList.push_back(bot.GetComponent<PlayerInfo>()->handle<PlayerInfo>());
  }
}

}  // namespace Reefgulp
