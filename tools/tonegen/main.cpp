// tonegen: writes the placeholder tone of each named clip as <out-dir>/<name>.wav, for the sounds
// the game has no recording of yet.
//   tonegen OUT_DIR NAME...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/ToneSynth.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tonegen OUT_DIR NAME...\n");
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "tonegen: cannot create %s: %s\n", out.string().c_str(),
                 ec.message().c_str());
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    std::string name = argv[i];
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find("..") != std::string::npos) {
      std::fprintf(stderr, "tonegen: bad clip name '%s'\n", name.c_str());
      return 1;
    }
    auto bytes = engine::ToneSynth::Wav(name);
    std::ofstream file(out / (name + ".wav"), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      std::fprintf(stderr, "tonegen: cannot write %s.wav\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
