/*
 * Runs one boat: each frame Update first turns boatHealth into the life bar and, at zero, into
 * sinking, then moves the boat if it is still afloat. Health is polled, so code that lowers
 * boatHealth has nothing to call here. Sink sets a flag that ends the later health and movement
 * steps, and leaves the remains to the wreck, splash and swimmer functions set from outside.
 */
#include "src/modes/arena/brawl/Boat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/physics/Collider.h"
#include "engine/time/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "src/modes/arena/brawl/ScreenLabel.h"
#include "src/shell/format/ShellUi.h"

namespace Tidebrawl {

namespace {
// The wait runs in the tween engine and not on the boat, which is inactive by then. The handle
// covers an object that was destroyed earlier.
void DestroyLater(engine::Handle<engine::GameObject> obj, float seconds) {
  engine::DOTween::DelayedCall(
      seconds,
      [obj] {
        if (obj) engine::GameObject::Destroy(*obj);
      },
      false);
}
}  // namespace

int Boat::maxHealth() const {
  return boatType == BoatType::smallBoat ? smallBoatMaxHealth : PoliceBoatMaxHealth;
}

void Boat::Start() {
  boatHealth = maxHealth();
  ShowLifeBar();
}

void Boat::ShowLifeBar() {
  ScreenLabel* label = ScreenLabel::Create("BoatLifeBar", gameObject(), {0, 5, 0});
  if (!label) return;
  engine::GameObject& bar = ShellUi::Rect("Bar", &label->transform(), {0, 0}, {170, 26});
  ShellUi::AddImage(bar, engine::Color::FromRGBA8(20, 20, 30, 200)).setRaycastTarget(false);
  engine::GameObject& fillObject = ShellUi::Rect("Fill", &bar.transform(), {0, 0}, {162, 18});
  auto& fill = ShellUi::AddImage(fillObject, lifeBarColor);
  fill.setType(engine::Image::Type::Filled);
  fill.setFillMethod(engine::Image::FillMethod::Horizontal);
  fill.setFillAmount(lifeBarFill);
  fill.setRaycastTarget(false);
  label->content = bar.handle<engine::GameObject>();
  boatLifeBar = fill.handle<engine::Image>();
}

void Boat::Update() {
  BoatHealth();
  if (!sinking) MoveForword();
}

void Boat::BoatHealth() {
  if (sinking) return;
  lifeBarFill = maxHealth() > 0 ? static_cast<float>(boatHealth) / maxHealth() : 0.0f;
  // Only the exact values 2 and 1 change the colour; at other values the bar keeps the one it had.
  if (boatHealth == 2) lifeBarColor = engine::Color::yellow();
  if (boatHealth == 1) lifeBarColor = engine::Color::red();
  if (auto* bar = boatLifeBar.get()) {
    bar->setFillAmount(lifeBarFill);
    bar->setColor(lifeBarColor);
  }
  if (boatHealth <= 0) Sink();
}

void Boat::Sink() {
  sinking = true;
  const engine::Vector3 at = transform().position();
  // The positions are read while the boat is still active. TransformPoint turns the local swimmer
  // places with the boat, so they fit its heading.
  const engine::Vector3 s1 = transform().TransformPoint(swimmer1Position);
  const engine::Vector3 s2 = transform().TransformPoint(swimmer2Position);
  gameObject().SetActive(false);
  if (wreck) DestroyLater(wreck(at).handle<engine::GameObject>(), 5.0f);
  if (dropSplashFX) DestroyLater(dropSplashFX(s1).handle<engine::GameObject>(), 2.0f);
  if (boatType == BoatType::smallBoat && swimmer) {
    swimmer(s1 - engine::Vector3(0, 0.75f, 0));
    swimmer(s2);
  }
  DestroyLater(gameObject().handle<engine::GameObject>(), 3.0f);
}

void Boat::MoveForword() {
  const float step = speed * engine::Process::Current().clock().deltaTime();
  // This is the step of the current frame, not a unit vector: at speed 5 and 0.02 seconds its
  // length is 0.1.
  direction =
      (boatType == BoatType::smallBoat ? transform().forward() : transform().right()) * step;
  transform().setPosition(transform().position() + direction);
}

void Boat::Flip() {
  // While the flag is set, further wall contacts do nothing; a second half turn would send the
  // boat back towards the wall.
  if (flipped) return;
  flipped = true;
  transform().Rotate({0, 180, 0}, true);
}

void Boat::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Wall")) Flip();
}

void Boat::Splash() {
  StartCoroutine(SplashFXRoutine());
}

engine::Routine Boat::SplashFXRoutine() {
  if (!splashFX) co_return;
  splashFX->SetActive(true);
  co_await engine::WaitForSeconds(1.0f);
  // Tested again because the effect may have been destroyed during the wait.
  if (splashFX) splashFX->SetActive(false);
}

}  // namespace Tidebrawl
