/*
 * Writes chase values straight into images and texts, skipping those whose handle is empty; the
 * kill counter also restarts a short scale pulse on each update.
 */
#include "src/modes/shooting/submarine/screens/GameView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GameView::SetPlayerFillBar(float percentage) {
  if (auto* image = playerFillImage.get()) image->setFillAmount(percentage);
}

void GameView::SetEnemyFillBar(float percentage) {
  if (auto* image = enemyFillImage.get()) image->setFillAmount(percentage);
}

void GameView::SetPlayerRank(int rank) {
  if (auto* text = playerRankText.get()) text->setText(std::to_string(rank));
}

void GameView::SetKillCount(int killCount) {
  engine::Text* text = killCountText.get();
  if (!text) return;
  text->setText("x " + std::to_string(killCount));
  engine::Transform& t = text->transform();
  // A kill during a pulse ends the running tween first, so that two tweens do not drive the scale
  // together.
  engine::DOKill(t);
  // The text grows to 1.5 in 0.1 seconds and then snaps back to 1; the handle covers a text
  // destroyed in between.
  engine::DOScale(t, 1.5f, 0.1f).SetTarget(t).OnComplete([h = text->handle<engine::Text>()] {
    if (auto* txt = h.get()) txt->transform().setLocalScale(engine::Vector3::one());
  });
}
