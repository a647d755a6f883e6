/*
 * Drives the game from set-up to exit: it opens a window or a headless run, repeats a step until a
 * quit is noted, and then tells the loaded scenes once that the application ends. A step feeds
 * scripted input first, then window events, then advances the game loop, and draws and presents
 * only when there is a window. Ways of ending such as a closed window, a script failure, a stop
 * request or a time limit meet in one quit flag and one exit code, which the loop in Run reads
 * after the step returns.
 */
#include "engine/host/Host.h"

#include <SDL.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Process.h"
#include "engine/host/SdlKeyMap.h"
#include "engine/host/StopRequest.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// The most real time one step hands to the game loop: after a stall of 2 seconds the game advances
// by 0.1, not 2.
constexpr float kMaxRealFrame = 0.1f;
// How long the notice of a stop stays up when nobody closes it, and how often it looks for input.
constexpr auto kStopNoticeTime = std::chrono::seconds(120);
constexpr Uint32 kStopNoticePollMs = 50;

// In window coordinates, the units SDL reports mouse positions in, which can differ from pixels on
// a high-density display.
Vector2 WindowSize(SDL_Window* w) {
  int x = 0, y = 0;
  sdl::SDL_GetWindowSize(w, &x, &y);
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

Host::Host(HostOptions options) : options_(std::move(options)) {}

// The order matters: scenes hear of the end first, then the renderer goes while SDL video still
// runs, and video is shut down last.
Host::~Host() {
  FinishRun();
  renderer_.reset();
  if (videoStarted_) sdl::SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Tries the display out without keeping it. A non-empty SDL_VIDEODRIVER skips the check of the two
// display variables, since a chosen driver may need neither. SDL counts subsystem starts, so the
// paired quit leaves video running if it was already started.
bool Host::HasDisplay(std::string* reason) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  bool forced = driver && *driver;
  if (!forced && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    if (reason) *reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  if (sdl::SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (reason) *reason = sdl::SDL_GetError();
    return false;
  }
  sdl::SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

bool Host::Open(std::string* error) {
  if (opened_) return true;
  Process& p = Process::Current();
  if (options_.headless) {
    p.Get<Screen>().SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
  } else {
    if (sdl::SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      if (error) *error = std::string("cannot start video: ") + sdl::SDL_GetError();
      return false;
    }
    // Set before the window is made, so that the destructor still shuts video down when window
    // creation fails.
    videoStarted_ = true;
    std::string why;
    renderer_ = SdlRenderer::CreateWindow(options_.width, options_.height, options_.title, &why);
    if (!renderer_) {
      if (error) *error = why;
      return false;
    }
    // The size is read back because the window system may grant another one than was asked for.
    Vector2 size = WindowSize(renderer_->window());
    p.Get<Screen>().FitWindow(static_cast<int>(size.x), static_cast<int>(size.y));
    sdl::SDL_StartTextInput();
    if (options_.audio) p.Get<AudioSystem>().Install(SdlMixerBackend::Open());
  }
  // The actions hold this Host's address, so it must stay in place while the script player exists.
  // Moving out of an optional leaves it engaged, hence the reset.
  if (options_.script) {
    ScriptPlayer::Actions actions;
    actions.screenshot = [this](const std::filesystem::path& f) { return Screenshot(f); };
    actions.quit = [this] { Quit(0); };
    script_ = std::make_unique<ScriptPlayer>(std::move(*options_.script), std::move(actions));
    options_.script.reset();
  }
  opened_ = true;
  return true;
}

Renderer* Host::renderer() {
  return renderer_.get();
}

// Made on first use and kept, so later screenshots of a headless run share one renderer.
SdlRenderer& Host::Offscreen() {
  if (!renderer_) {
    std::string why;
    renderer_ = SdlRenderer::CreateOffscreen(options_.width, options_.height, &why);
    if (!renderer_) spdlog::error("off-screen drawing is not available: {}", why);
  }
  return *renderer_;
}

// An absolute path is used as given. A relative one goes below the screenshot directory, or the
// current directory when none is set: "a/b.png" with "out" becomes "out/a/b.png".
bool Host::Screenshot(const std::filesystem::path& file) {
  std::filesystem::path target = file;
  if (target.is_relative())
    target =
        (options_.screenshotDir.empty() ? std::filesystem::path(".") : options_.screenshotDir) /
        file;
  if (!renderer_ && options_.headless) Offscreen();
  if (!renderer_) return false;
  // Step draws nothing in a headless run, so the picture has to be drawn here before it is saved.
  renderer_->RenderFrame();
  return renderer_->SaveScreenshot(target);
}

bool Host::StopRequested() {
  const auto* stop = Process::Current().Find<StopRequest>();
  if (stop == nullptr || !stop->requested()) return false;
  if (renderer_ && renderer_->windowed() && !stop->message().empty())
    ShowStopNotice(stop->message());
  // Reached only after the notice has closed, since showing it blocks.
  Quit(stop->exitCode());
  return true;
}

void Host::ShowStopNotice(const std::string& message) {
  // Drawn in the game's own window, fitted to its width, and never holding the process: a click,
  // a key, closing the window or a signal to end (which SDL turns into a quit) closes it, and so
  // does the end of its time.
  const auto until = std::chrono::steady_clock::now() + kStopNoticeTime;
  const std::string text = message + "\n\nClick or press a key to close the game.";
  while (std::chrono::steady_clock::now() < until) {
    renderer_->DrawNotice("The game has to stop", text);
    renderer_->Present();
    SDL_Event e;
    while (sdl::SDL_PollEvent(&e)) {
      const bool closing = e.type == SDL_QUIT || e.type == SDL_KEYDOWN ||
                           e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERUP ||
                           (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
      if (closing) return;
    }
    sdl::SDL_Delay(kStopNoticePollMs);
  }
}

// The first call decides the exit code: Quit(1) followed by Quit(0) still exits with 1. The
// current step is not interrupted by this call.
void Host::Quit(int code) {
  if (!quit_) exitCode_ = code;
  quit_ = true;
}

void Host::PollWindowEvents() {
  if (!renderer_ || !renderer_->windowed()) return;
  Process& p = Process::Current();
  Input& input = p.Get<Input>();
  Screen& screen = p.Get<Screen>();
  Vector2 win = WindowSize(renderer_->window());
  auto toScreen = [&](float x, float y) { return screen.WindowToScreen({x, y}, win); };
  SDL_Event e;
  while (sdl::SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Quit(0);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          screen.FitWindow(e.window.data1, e.window.data2);
          // toScreen refers to this variable, so later events in the same batch convert with the
          // new size.
          win = WindowSize(renderer_->window());
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          input.ReleaseAll();
        } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimized_) {
          minimized_ = true;
          for (Scene* s : p.scenes().loadedScenes()) s->BroadcastApplicationPause(true);
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && minimized_) {
          // SDL also reports a restore when a window leaves the maximised state; the flag keeps
          // each resume paired with a pause.
          minimized_ = false;
          for (Scene* s : p.scenes().loadedScenes()) s->BroadcastApplicationPause(false);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers come as touches
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        Vector2 at = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (e.button.button == SDL_BUTTON_LEFT) {
          if (down)
            input.InjectPointerDown(0, at);
          else
            input.InjectPointerUp(0, at);
        } else {
          // Right becomes 1; the middle button and any further ones become 2.
          input.InjectMouseButton(e.button.button == SDL_BUTTON_RIGHT ? 1 : 2, down);
        }
        break;
      }
      case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held, so plain hovering is not passed on.
        if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
          input.InjectPointerMove(
              0, toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Pointer 0 belongs to the mouse, so fingers take 1 to 9: finger id 12 gives 12 % 9 = 3,
        // then 4.
        int id = 1 + static_cast<int>(e.tfinger.fingerId % 9);
        // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide is
        // 400, the same units as the mouse.
        Vector2 at = toScreen(e.tfinger.x * win.x, e.tfinger.y * win.y);
        if (e.type == SDL_FINGERDOWN) input.InjectPointerDown(id, at);
        if (e.type == SDL_FINGERMOTION) input.InjectPointerMove(id, at);
        if (e.type == SDL_FINGERUP) input.InjectPointerUp(id, at);
        break;
      }
      case SDL_MOUSEWHEEL:
        input.InjectScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Auto-repeat is dropped, so a held key gives one key-down. Typed characters arrive
        // separately as text events.
        if (e.key.repeat) break;
        if (auto key = SdlKeyMap::FromSdl(e.key.keysym.sym)) {
          if (e.type == SDL_KEYDOWN)
            input.InjectKeyDown(*key);
          else
            input.InjectKeyUp(*key);
        }
        break;
      case SDL_TEXTINPUT:
        input.InjectText(e.text.text);
        break;
      default:
        break;
    }
  }
}

void Host::Step() {
  Process& p = Process::Current();
  Clock& clock = p.clock();
  if (script_ && !script_->RunInput(clock.unscaledTime())) {
    spdlog::error("input script: {}", script_->error());
    Quit(1);
    return;
  }
  PollWindowEvents();
  if (quit_) return;
  // A headless run advances by this fixed step however long the frame really took.
  float dt = options_.frameStep;
  if (!options_.headless) {
    static_assert(std::chrono::steady_clock::is_steady);
    auto now = std::chrono::steady_clock::now();
    dt = static_cast<float>(std::chrono::duration<double>(now - lastFrame_).count());
    lastFrame_ = now;
    dt = std::clamp(dt, 0.0f, kMaxRealFrame);
  }
  try {
    p.loop().Step(dt);
  } catch (const SQLite::Exception& e) {
    // A write of the game's files failed where no caller handled it: the frame is cut short and
    // the run ends cleanly, saying so, instead of aborting. A write refused after the fault that
    // already ends the run adds no second line for the player.
    if (p.Get<StopRequest>().requested()) {
      spdlog::error("a save after the storage fault was refused: {}", e.what());
    } else {
      const std::string line = std::string("a save of the game failed (") + e.what() +
                               "): check the disk and the data folder, then start the game again";
      spdlog::critical("{}", line);
      std::fprintf(stderr, "deepfin: %s\n", line.c_str());
      // The check right after this block finds the request, so the run ends within the same step.
      p.Get<StopRequest>().Request(kStorageFaultExit, line);
    }
  }
  if (StopRequested()) return;
  if (renderer_ && renderer_->windowed()) renderer_->RenderFrame();
  if (script_ && !script_->RunAfterFrame(clock.unscaledTime())) {
    spdlog::error("input script: {}", script_->error());
    Quit(1);
  }
  if (renderer_ && renderer_->windowed()) renderer_->Present();
  // The small tolerance accepts a sum of frame steps that rounding left just under the limit.
  // Passing the current exit code keeps an earlier failure's code. A limit of zero or less means
  // none.
  if (options_.runSeconds > 0 && clock.unscaledTime() >= options_.runSeconds - 1e-9)
    Quit(exitCode_);
}

int Host::Run() {
  if (!opened_) {
    std::string why;
    if (!Open(&why)) {
      spdlog::error("deepfin: {}", why);
      return 1;
    }
  }
  // Taken after opening, so the first frame does not count the set-up time.
  lastFrame_ = std::chrono::steady_clock::now();
  while (!quit_) {
    auto start = std::chrono::steady_clock::now();
    Step();
    if (!options_.headless && !quit_) {
      // Keep to the game's target frame rate (about 60 frames a second when it sets none).
      auto spent = std::chrono::steady_clock::now() - start;
      auto budget = Application::Current().FrameBudget();
      // The wait is cut to whole milliseconds: with a budget of 16.6 ms and 4.2 ms spent, 12.4
      // becomes a delay of 12.
      if (spent < budget)
        sdl::SDL_Delay(static_cast<Uint32>(
            std::chrono::duration_cast<std::chrono::milliseconds>(budget - spent).count()));
    }
  }
  FinishRun();
  return exitCode_;
}

// Both Run and the destructor call this. The flag is set before the broadcast, so the scenes are
// told once even if a handler leads back here.
void Host::FinishRun() {
  if (finished_ || !opened_ || !Process::Running()) return;
  finished_ = true;
  for (Scene* s : Process::Current().scenes().loadedScenes()) s->BroadcastApplicationQuit();
}

}  // namespace engine
