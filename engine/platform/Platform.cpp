/*
 * Keeps the paths, version and language given at construction, and settles the device id on first
 * request. DeviceId returns the id in memory if there is one, otherwise takes a well-formed one
 * from the data folder, otherwise generates one and tries to store it. Vibrate and OpenURL only
 * log and append to lists that can be read back.
 */
#include "engine/platform/Platform.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <system_error>

namespace engine {

namespace {
constexpr const char* kDeviceIdFile = "device_id";
constexpr std::size_t kDeviceIdLength = 32;

bool IsValidDeviceId(const std::string& id) {
  return id.size() == kDeviceIdLength &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
}

std::string NewDeviceId() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device rd;
  std::string id;
  id.reserve(kDeviceIdLength);
  while (id.size() < kDeviceIdLength) {
    // Each 32-bit draw yields eight hex digits, lowest four bits first, so an id takes four draws.
    auto bits = rd();
    for (int i = 0; i < 8 && id.size() < kDeviceIdLength; ++i, bits >>= 4) id += kHex[bits & 0xF];
  }
  return id;
}

// A missing or unreadable file gives an empty string, which DeviceId takes as no id yet and
// replaces without a warning.
std::string ReadDeviceId(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string id;
  if (in) std::getline(in, id);
  return id;
}

// Writes through a temporary file and a rename, so that a crash never leaves half an id behind.
bool WriteDeviceId(const std::filesystem::path& file, const std::string& id) {
  auto tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    if (!out) return false;
    out << id << '\n';
    // Forces buffered text out so that a failed write shows in the stream state before the rename
    // can replace the old file. Leaving this block closes the stream.
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  // The error_code overload reports failure through the return value instead of throwing.
  std::filesystem::rename(tmp, file, ec);
  return !ec;
}
}  // namespace

Platform::Platform(std::filesystem::path dataDir, std::filesystem::path assetsDir,
                   std::string appVersion, std::string systemLanguage)
    : dataDir_(std::move(dataDir)),
      assetsDir_(std::move(assetsDir)),
      version_(std::move(appVersion)),
      language_(std::move(systemLanguage)) {}

const std::string& Platform::DeviceId() {
  if (!deviceId_.empty()) return deviceId_;
  const auto file = dataDir_ / kDeviceIdFile;
  std::string id = ReadDeviceId(file);
  if (IsValidDeviceId(id)) {
    deviceId_ = id;
    return deviceId_;
  }
  if (!id.empty()) spdlog::warn("device id file {} is malformed; making a new id", file.string());
  // Set before writing, so a failed write still leaves the same id for every later call on this
  // object.
  deviceId_ = NewDeviceId();
  if (!WriteDeviceId(file, deviceId_))
    spdlog::warn("cannot write the device id to {}; it lasts for this run only", file.string());
  return deviceId_;
}

void Platform::Vibrate(int milliseconds) {
  vibrations_.push_back(milliseconds);
  spdlog::debug("vibrate {} ms", milliseconds);
}

void Platform::OpenURL(const std::string& url) {
  urls_.push_back(url);
  spdlog::info("open URL {}", url);
}

}  // namespace engine
