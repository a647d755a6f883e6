#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "src/shell/widgets/AnimatorBase.h"

namespace engine {
class Text;
}

namespace MySDK {

// Tweens a label's colour from Initial to Final (the plain label Text, else the rich one TextTMP;
// nothing without either).
class TextBlinker : public AnimatorBase {
 public:
  engine::Color Initial = engine::Color::white();
  engine::Color Final = engine::Color::white();
  engine::Handle<engine::Text> Text;
  engine::Handle<engine::Text> TextTMP;

  void Awake() override;
  void StartAnimation() override;
  void ResetValues() override;

 private:
  engine::Handle<engine::Text> Label() const { return Text ? Text : TextTMP; }
};

}  // namespace MySDK
