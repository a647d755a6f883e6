// What the arena's rules set on the creatures' and prey's animators.
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "modes/arena/brawl/ArenaRun.h"
#include "src/modes/arena/brawl/BotManager.h"
#include "src/modes/arena/brawl/CreatureFactory.h"
#include "src/modes/arena/brawl/NPC.h"
#include "src/modes/arena/shared/BotShark.h"
#include "src/modes/arena/shared/FastSwimAnim.h"

namespace Tidebrawl {

namespace {

using arenatest::ArenaRun;
using engine::GameObject;
using engine::Vector3;

TEST_F(ArenaRun, EveryCreatureOfTheArenaSwimsThroughItsAnimator) {
  ArenaSetup setup = Empty();
  setup.botCount = 2;
  StartArena(setup);
  ASSERT_TRUE(Player().sharkAnim) << "the player's model carries its own animator";
  EXPECT_EQ(Player().sharkAnim->State(), "Swim");
  for (PlayerController* bot : Manager().botManager->Bots()) {
    ASSERT_TRUE(bot->sharkAnim);
    // The bots carry a BotShark besides their animator; it drives the eating and dead states
    // tested further down.
    EXPECT_NE(bot->gameObject().GetComponent<BotShark>(), nullptr);
  }
}

// Fright shows in two ways: the surfer and the swimmers double their stroke, the brindle enters
// its Panic state. The fish shows neither, so its animator keeps speed 1.
TEST_F(ArenaRun, AScaredPreyShowsItsFrightAndAMarkedOneCalmsDown) {
  StartArena(Empty());
  using T = NPC::VictimType;
  for (T type : {T::Surfer, T::Swimmer_Male, T::Swimmer_Female, T::Brindle, T::Fish}) {
    SCOPED_TRACE(static_cast<int>(type));
    GameObject& object = ArenaBuilder::MakePrey(static_cast<int>(type),
                                                &GameObject::Find("NPCContainer")->transform());
    object.transform().setPosition({60, 0, 0});
    NPC& prey = *object.GetComponent<NPC>();
    auto* anim = object.GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(anim, nullptr);
    // Covers Surfer, Swimmer_Male and Swimmer_Female, the types that have a FastSwimAnim.
    const bool swimmer = type != T::Brindle && type != T::Fish;
    EXPECT_EQ(static_cast<bool>(prey.fastSwimAnim), swimmer);
    Step();
    // Frightens the prey directly, so no creature has to come near; the step after it lets the
    // animator take over the change.
    prey.Flip();
    Step();
    EXPECT_FLOAT_EQ(anim->speed(), swimmer ? 2.0f : 1.0f);
    EXPECT_EQ(prey.isPanicAnim(), type == T::Brindle);
    EXPECT_EQ(anim->State() == "Panic", type == T::Brindle);
    // Just past the 4 s that a fright lasts.
    Advance(4.1f);
    // The swimmers' stroke calms down; the surfer's does not, and a prey without a panic marker
    // (the brindle) stays panicked.
    EXPECT_FLOAT_EQ(anim->speed(), type == T::Surfer ? 2.0f : 1.0f);
    EXPECT_EQ(prey.isPanicAnim(), type == T::Brindle);
  }
}

// The stroke's speed follows the fright on the animator the swimmer holds now, also after it is
// given another one.
TEST_F(ArenaRun, ASwimmersStrokeFollowsItsFrightOnTheAnimatorItHolds) {
  StartArena(Empty());
  GameObject& object = ArenaBuilder::MakePrey(static_cast<int>(NPC::VictimType::Surfer),
                                              &GameObject::Find("NPCContainer")->transform());
  FastSwimAnim& stroke = *object.GetComponent<FastSwimAnim>();
  engine::Animator& first = *stroke.anim;
  engine::Animator& second = GameObject::Create("Other").AddComponent<engine::Animator>();
  // Set on the stroke itself, which keeps the prey's own fright and its timer out of this test.
  stroke.startPanic = true;
  Step();
  EXPECT_FLOAT_EQ(first.speed(), 2.0f);
  // The swap happens in the middle of a fright. The new animator must reach speed 2 although
  // startPanic has not changed since the last step.
  stroke.anim = second.handle<engine::Animator>();
  Step();
  EXPECT_FLOAT_EQ(second.speed(), 2.0f);
  stroke.startPanic = false;
  Step();
  EXPECT_FLOAT_EQ(second.speed(), 1.0f);
  EXPECT_FLOAT_EQ(first.speed(), 2.0f) << "no longer its animator";
  // The first animator still runs at 2 from before the swap. Calm was reached while the second was
  // held, so the speed has to be applied again to whichever animator is held now, not only when
  // the fright changes.
  stroke.anim = first.handle<engine::Animator>();
  Step();
  EXPECT_FLOAT_EQ(first.speed(), 1.0f);
}

// Eating is triggered by the other body's tag: the untagged stone leaves the bot alone, the object
// tagged Fish sets isEating.
TEST_F(ArenaRun, AFishTouchingABotSetsItEatingForHalfASecond) {
  StartArena(Empty());
  GameObject& botObject =
      CreatureFactory::GetBotObject(2, &GameObject::Find("BotManager")->transform(), 0, "Jack");
  botObject.transform().setPosition({50, 0, 50});  // away from the player: no fight
  botObject.SetActive(true);
  Step();
  BotShark& shark = *botObject.GetComponent<BotShark>();
  ASSERT_TRUE(shark.botSharkAnim);
  GameObject& fish = GameObject::Create("Fish");
  fish.setTag("Fish");
  GameObject& stone = GameObject::Create("Stone");
  auto& fishBody = fish.AddComponent<engine::SphereCollider>();
  auto& stoneBody = stone.AddComponent<engine::SphereCollider>();
  // Called by hand, so the outcome depends on the collider passed in and not on where the two
  // objects stand.
  shark.OnTriggerEnter(stoneBody);
  EXPECT_FALSE(shark.botSharkAnim->GetBool("isEating"));
  shark.OnTriggerEnter(fishBody);
  EXPECT_EQ(shark.botSharkAnim->State(), "Eating");
  // 0.4 s is inside the half second and the flag still holds; 0.2 s more makes 0.6 s and it has
  // dropped.
  Advance(0.4f);
  EXPECT_TRUE(shark.botSharkAnim->GetBool("isEating"));
  Advance(0.2f);
  EXPECT_FALSE(shark.botSharkAnim->GetBool("isEating"));
  shark.Died();
  EXPECT_EQ(shark.botSharkAnim->State(), "Dead");
}

}  // namespace

}  // namespace Tidebrawl
