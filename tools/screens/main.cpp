// deepfin-screens: renders the game's screens headless into a folder of PNG pictures with an
// index.html that shows them all: the home hub, every registered home panel, each mode's scene,
// a Brawl round from start to result, the Sniper's panels, and every creature model.
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "tools/screens/ContactSheet.h"
#include "tools/screens/CreatureGallery.h"
#include "tools/screens/CrestTour.h"
#include "tools/screens/ScreenShooter.h"
#include "tools/screens/ScreenTour.h"
#include "tools/screens/ShootingTour.h"

// Returns 0 even when some pictures are missing, since those are listed in the sheet, and 1 when
// the sheet cannot be written.
int main(int argc, char** argv) {
  CLI::App cli{"deepfin-screens: every screen of Deepfin as PNG pictures"};
  screens::ScreenShooter::Options options;
  std::string out = "screens";
  std::string assets = DEEPFIN_ASSETS_DIR;
  std::string only;
  // CLI11 keeps references to these variables and captures their present values as the defaults
  // shown in the help, so they must be set before this and outlive the parse.
  cli.add_option("--out", out, "output folder")->capture_default_str();
  cli.add_option("--assets-dir", assets, "packaged assets folder")->capture_default_str();
  cli.add_option("--width", options.width, "picture width in pixels")->capture_default_str();
  cli.add_option("--height", options.height, "picture height in pixels")->capture_default_str();
  cli.add_option(
      "--only", only,
      "one part: home, panels, modes, brawl, breach, shooting, runner, crest, crowd, swap, sniper "
      "or creatures");
  // Returns from main on a bad option or on --help, before any folder is made.
  CLI11_PARSE(cli, argc, argv);
  engine::log::Setup(spdlog::level::warn);

  options.outDir = out;
  options.assetsDir = assets;
  options.setup = screens::CreatureGallery::Register;
  // The error_code overload does not throw, and a folder that already exists is no error. The
  // sheet write at the end decides the exit code.
  std::error_code ec;
  std::filesystem::create_directories(options.outDir, ec);
  screens::ScreenShooter shooter(options);
  screens::ScreenTour tour(shooter);
  // An empty --only runs each part in turn. The tours share one shooter, so their pictures end up
  // in a single sheet.
  if (only.empty() || only == "home") tour.Home();
  if (only.empty() || only == "panels") tour.Panels();
  if (only.empty() || only == "modes") tour.Modes();
  if (only.empty() || only == "brawl") tour.Brawl();
  screens::ShootingTour shooting(shooter);
  // The commas join the four calls into one statement, so the condition governs them all. With
  // semicolons, the last three would run whatever --only says.
  if (only.empty() || only == "shooting")
    shooting.Submarine(), shooting.SharkDefense(), shooting.CarChase(), shooting.BrawlShoot();
  if (only.empty() || only == "breach") tour.Breach();
  if (only.empty() || only == "runner") tour.Runner();
  if (only.empty() || only == "crowd") tour.Crowd();
  if (only.empty() || only == "swap") tour.Swap();
  screens::CrestTour crest(shooter);
  if (only.empty() || only == "crest") crest.Crestshift(), crest.QXBoss();
  if (only.empty() || only == "sniper") tour.Sniper();
  if (only.empty() || only == "creatures") tour.Creatures();
  shooter.NewRun(0);  // ends the last run before the sheet is written
  const auto sheet = options.outDir / "index.html";
  if (!screens::ContactSheet::Write(sheet, shooter.shots(), shooter.missing())) {
    spdlog::error("deepfin-screens: cannot write {}", sheet.string());
    return 1;
  }
  // With --only, both counts cover just the chosen part.
  std::printf("deepfin-screens: %zu pictures, %zu without one; see %s\n", shooter.shots().size(),
              shooter.missing().size(), sheet.string().c_str());
  return 0;
}
