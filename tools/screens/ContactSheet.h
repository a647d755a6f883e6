#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/screens/ScreenShooter.h"

namespace screens {

// index.html of the output folder: every picture with its caption, grouped, and what had no
// picture, so that all screens can be looked at in one page.
class ContactSheet {
 public:
  static std::string Html(const std::vector<ScreenShooter::Shot>& shots,
                          const std::vector<ScreenShooter::Shot>& missing);
  static bool Write(const std::filesystem::path& file,
                    const std::vector<ScreenShooter::Shot>& shots,
                    const std::vector<ScreenShooter::Shot>& missing);
};

}  // namespace screens
