#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace uitest {

// A headless run with an empty scene "UiTest" loaded.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TestHostOptions o;
    o.setup = [](engine::Process& p) { p.scenes().Register("UiTest", 0, [](engine::Scene&) {}); };
    o.firstScene = "UiTest";
    host_ = std::make_unique<engine::TestHost>(o);
    host_->Start();
  }
  void TearDown() override { host_.reset(); }

  engine::TestHost& host() { return *host_; }

  // Places an element: anchors and pivot at the centre of its parent, at pos with the given size.
  static engine::RectTransform& Place(engine::GameObject& obj, engine::Vector2 pos,
                                      engine::Vector2 size) {
    auto& rt = engine::RectTransform::Of(obj);
    rt.setAnchoredPosition(pos);
    rt.setSizeDelta(size);
    return rt;
  }

 private:
  std::unique_ptr<engine::TestHost> host_;
};

}  // namespace uitest
