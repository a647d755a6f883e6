// The shared libraries a run of the game's executable loads: a headless run that draws nothing
// loads none of the drawing, sound, picture or network libraries, and a screenshot loads the ones
// it draws with when it is taken.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int code = -1;
  std::string loaded;  // the dynamic linker's lines of the files it loaded
};

GameRun RunGame(const fs::path& root, const std::string& extra) {
  const fs::path log = root / "ld.txt";
  const std::string command = "DEEPFIN_TELEMETRY_HOST= LD_DEBUG=files LD_DEBUG_OUTPUT='" +
                              log.string() + "' " + DEEPFIN_BINARY +
                              " --headless --run-seconds 1.5 --data-dir '" +
                              (root / "data").string() + "' " + extra + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  GameRun out;
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // The linker writes one file per process, named after its id.
  for (const auto& e : fs::directory_iterator(root)) {
    if (e.path().filename().string().rfind("ld.txt", 0) != 0) continue;
    std::ifstream in(e.path());
    out.loaded.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fs::remove(e.path());
  }
  return out;
}

bool Loads(const GameRun& run, const std::string& library) {
  return run.loaded.find("file=" + library) != std::string::npos;
}

TEST(StartUpLoad, AHeadlessRunLoadsItsDrawingLibrariesOnlyForAScreenshot) {
  testsupport::TempDir root;
  const GameRun plain = RunGame(root.path(), "");
  ASSERT_EQ(plain.code, 0);
  ASSERT_TRUE(Loads(plain, "libsqlite3")) << "the linker's log was not read:\n" << plain.loaded;
  for (const char* library :
       {"libSDL2-2.0", "libSDL2_ttf", "libSDL2_mixer", "libSDL2_image", "libdeepfin_https"})
    EXPECT_FALSE(Loads(plain, library)) << library << " is loaded by a run that draws nothing";

  const fs::path script = root / "shot.txt";
  std::ofstream(script) << "at 1 screenshot shot.png\n";
  const GameRun shot =
      RunGame(root.path(), "--input-script '" + script.string() + "' --screenshot-dir '" +
                               (root / "shots").string() + "'");
  ASSERT_EQ(shot.code, 0);
  EXPECT_GT(fs::file_size(root / "shots" / "shot.png"), 1000u);
  for (const char* library : {"libSDL2-2.0", "libSDL2_ttf", "libSDL2_image"})
    EXPECT_TRUE(Loads(shot, library)) << library << " is not loaded for a screenshot";
  EXPECT_FALSE(Loads(shot, "libSDL2_mixer"));
}

}  // namespace
