/*
 * Tweens a label's colour through getter and setter callbacks, starting from the colour it has
 * then; Awake and every reset put Initial back.
 */
#include "src/shell/widgets/TextBlinker.h"

#include "engine/tween/DOTween.h"
#include "engine/ui/Text.h"

namespace MySDK {

void TextBlinker::Awake() {
  AnimatorBase::Awake();
  ResetValues();
}

void TextBlinker::StartAnimation() {
  AnimatorBase::StartAnimation();
  const engine::Handle<engine::Text> label = Label();
  if (!label) return;
  // The callbacks hold their own copy of the handle and test it on each call, so they do nothing
  // to a label once the handle is empty.
  Play(engine::DOTween::To([label] { return label ? label->color() : engine::Color{}; },
                           [label](engine::Color c) {
                             if (label) label->setColor(c);
                           },
                           Final, Duration),
       false);
}

void TextBlinker::ResetValues() {
  StopAnimation();
  if (engine::Text* label = Label().get()) label->setColor(Initial);
}

}  // namespace MySDK
