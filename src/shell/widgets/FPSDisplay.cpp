/*
 * Smooths the unscaled frame time and formats it each frame, keeping the text even when no label
 * is set.
 */
#include "src/shell/widgets/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/core/Process.h"
#include "engine/math/Color.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"

std::string FPSDisplay::Format(float seconds) {
  const float fps = seconds > 0 ? 1.0f / seconds : 0.0f;
  return fmt::format("{:.1f} ms ({:.0f} fps)", seconds * 1000.0f, fps);
}

void FPSDisplay::Update() {
  // Smoothing starts from 0, so the first read-outs are low: steady frames of 0.020 s give 0.002,
  // then 0.0038.
  deltaTime_ += (engine::Process::Current().clock().unscaledDeltaTime() - deltaTime_) * 0.1f;
  text_ = Format(deltaTime_);
  if (engine::Text* shown = label.get()) {
    shown->setText(text_);
    shown->setColor(engine::Color::yellow());
    shown->setFontStyle(engine::Text::FontStyle::Bold);
  }
}
