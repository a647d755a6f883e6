#pragma once

#include <spdlog/spdlog.h>

#include <memory>

namespace engine::log {

// Console logging of the engine and the game. Setup installs a coloured console logger named
// "deepfin" as spdlog's default, so that plain spdlog::info(...) calls go through it too. Calling
// it again only changes the level.
void Setup(spdlog::level::level_enum level = spdlog::level::info);

// The console logger; set up with the info level on first use when Setup was not called.
std::shared_ptr<spdlog::logger> Get();

}  // namespace engine::log
