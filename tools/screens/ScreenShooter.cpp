/*
 * Owns one game run and one off-screen renderer, and turns frames of the run into picture files.
 * NewRun must come before host or Advance, which use the current run directly; Take then draws the
 * frame and records the shot, while Missing records a gap. The two lists grow across runs, so they
 * cover the whole session.
 */
#include "tools/screens/ScreenShooter.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "app/AppScenes.h"
#include "engine/core/Process.h"
#include "engine/render/SdlRenderer.h"

namespace screens {

namespace {
constexpr float kFrameSeconds = 1.0f / 30.0f;  // the game's own frame rate
}  // namespace

// A renderer that cannot be created is logged but not fatal: runs still play, and Take returns
// false.
ScreenShooter::ScreenShooter(Options options) : options_(std::move(options)) {
  std::string why;
  renderer_ = engine::SdlRenderer::CreateOffscreen(options_.width, options_.height, &why);
  if (!renderer_) spdlog::error("screens: {}", why);
}

// Ends the run while the renderer still exists; left to member order, the renderer would go first.
// It is defined here because the header only declares the renderer's type.
ScreenShooter::~ScreenShooter() {
  host_.reset();
  renderer_.reset();
}

// References to the previous host become invalid here. The setup callback is copied into the new
// run, so the same one serves later runs.
engine::TestHost& ScreenShooter::NewRun(float seconds) {
  host_.reset();  // ends the run and removes its data folder
  engine::TestHostOptions o;
  o.assetsDir = options_.assetsDir;
  o.seed = options_.seed;
  o.frameSeconds = kFrameSeconds;
  o.setup = [setup = options_.setup](engine::Process& process) {
    app::InstallGame(process, app::GameOptions{});
    if (setup) setup(process);
  };
  o.firstScene = app::StartScene();
  host_ = std::make_unique<engine::TestHost>(std::move(o));
  host_->Start();
  host_->Advance(seconds);
  // A fresh folder's first session lands on the Sniper's briefing: its cross goes home, where the
  // pictures start.
  constexpr const char* kFirstSniperCross = "PanelObjective/btnCross";
  // Finding the button first makes this step optional. When it is tapped, the run is one second
  // older than the caller asked for.
  if (host_->Find(kFirstSniperCross) && host_->Tap(kFirstSniperCross)) host_->Advance(1.0f);
  return *host_;
}

bool ScreenShooter::Take(const std::string& file, const std::string& caption,
                         const std::string& group) {
  if (!renderer_ || !engine::Process::Running()) return false;
  renderer_->RenderFrame();
  if (!renderer_->SaveScreenshot(options_.outDir / file)) return false;
  // Recorded only after a successful save, so the list names only files that were written.
  shots_.push_back({file, caption, group});
  return true;
}

void ScreenShooter::Missing(const std::string& caption, const std::string& why,
                            const std::string& group) {
  spdlog::info("screens: {}: {}", caption, why);
  missing_.push_back({"", caption + ": " + why, group});
}

}  // namespace screens
