/*
 * Keeps channels, scheduled and displayed notifications in three lists that mirror one JSON file.
 * The constructor loads the file, and each operation that changes a list edits memory first and
 * then saves all three. Delivery moves a notification from scheduled to displayed, saves, and only
 * then tells the received handler.
 */
#include "src/services/standins/notifications/FileNotificationService.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "src/core/FileText.h"
#include "src/core/JsonRead.h"
#include "src/services/standins/notifications/NotificationLaunch.h"

namespace Tovrik {

namespace {

using nlohmann::json;

json ToJson(const NotificationChannel& c) {
  return {{"id", c.id},
          {"name", c.name},
          {"description", c.description},
          {"importance", c.importance},
          {"canShowBadge", c.canShowBadge},
          {"enableLights", c.enableLights},
          {"enableVibration", c.enableVibration},
          {"canBypassDnd", c.canBypassDnd}};
}

// A missing key takes the default given here. A text or switch of the wrong JSON type throws,
// which Load treats as damage to the whole file.
NotificationChannel ChannelFrom(const json& j) {
  NotificationChannel c;
  c.id = j.value("id", "");
  c.name = j.value("name", "");
  c.description = j.value("description", "");
  c.importance = JsonRead::Int(j, "importance", 3);
  c.canShowBadge = j.value("canShowBadge", false);
  c.enableLights = j.value("enableLights", false);
  c.enableVibration = j.value("enableVibration", false);
  c.canBypassDnd = j.value("canBypassDnd", false);
  return c;
}

json ToJson(const LocalNotification& n) {
  return {{"id", n.id},
          {"channel", n.channel},
          {"title", n.title},
          {"text", n.text},
          {"smallIcon", n.smallIcon},
          {"largeIcon", n.largeIcon},
          {"fireTime", n.fireTime},
          {"intentData", n.intentData}};
}

LocalNotification NotificationFrom(const json& j) {
  LocalNotification n;
  n.id = JsonRead::Int(j, "id", 0);
  n.channel = j.value("channel", "");
  n.title = j.value("title", "");
  n.text = j.value("text", "");
  n.smallIcon = j.value("smallIcon", "");
  n.largeIcon = j.value("largeIcon", "");
  n.fireTime = JsonRead::Int64(j, "fireTime", 0);
  n.intentData = j.value("intentData", "");
  return n;
}

// Removes every entry with the id and does nothing when there is none.
void EraseId(std::vector<LocalNotification>& list, int id) {
  std::erase_if(list, [id](const LocalNotification& n) { return n.id == id; });
}

}  // namespace

FileNotificationService::FileNotificationService(std::filesystem::path file)
    : file_(std::move(file)) {
  Load();
}

void FileNotificationService::Load() {
  std::error_code ec;
  // A missing file is a normal first start, so the lists stay empty and nothing is logged.
  if (!std::filesystem::exists(file_, ec)) return;
  try {
    std::ifstream in(file_);
    const json root = json::parse(in);
    for (const auto& c : root.value("channels", json::array())) channels_.push_back(ChannelFrom(c));
    for (const auto& n : root.value("scheduled", json::array()))
      scheduled_.push_back(NotificationFrom(n));
    for (const auto& n : root.value("displayed", json::array()))
      displayed_.push_back(NotificationFrom(n));
  } catch (const std::exception& e) {
    // The error may come midway, for example at the second scheduled entry after all channels were
    // read, so partly filled lists are emptied.
    channels_.clear();
    scheduled_.clear();
    displayed_.clear();
    auto aside = file_;
    aside += ".damaged";
    // The input stream belongs to the try block and is already closed here, which matters where
    // open files cannot be renamed. The error code overload keeps a failed rename from throwing.
    std::filesystem::rename(file_, aside, ec);
    spdlog::warn("notifications: {} is unreadable ({}); moved aside, starting with no schedule",
                 file_.filename().string(), e.what());
  }
}

// A failed write is only logged: memory keeps the change, and the next successful save writes it
// out.
void FileNotificationService::Save() const {
  json root;
  root["channels"] = json::array();
  for (const auto& c : channels_) root["channels"].push_back(ToJson(c));
  root["scheduled"] = json::array();
  for (const auto& n : scheduled_) root["scheduled"].push_back(ToJson(n));
  root["displayed"] = json::array();
  for (const auto& n : displayed_) root["displayed"].push_back(ToJson(n));
  if (const auto problem = FileText::Replace(file_, root.dump(2) + "\n"))
    spdlog::warn("notifications: cannot save {}: {}", file_.string(), *problem);
}

void FileNotificationService::RegisterChannel(const NotificationChannel& channel) {
  // Registering a known id replaces the old channel and moves it to the end of the list.
  std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
  channels_.push_back(channel);
  Save();
}

void FileNotificationService::Send(const LocalNotification& notification) {
  // An id is scheduled once at most through this method: sending it again replaces the waiting
  // entry. A displayed notification with the same id stays.
  EraseId(scheduled_, notification.id);
  scheduled_.push_back(notification);
  Save();
}

void FileNotificationService::Cancel(int id) {
  EraseId(scheduled_, id);
  EraseId(displayed_, id);
  Save();
}

void FileNotificationService::CancelScheduled(int id) {
  EraseId(scheduled_, id);
  Save();
}

void FileNotificationService::CancelDisplayed(int id) {
  EraseId(displayed_, id);
  Save();
}

void FileNotificationService::CancelAll() {
  scheduled_.clear();
  displayed_.clear();
  Save();
}

void FileNotificationService::CancelAllScheduled() {
  scheduled_.clear();
  Save();
}

void FileNotificationService::CancelAllDisplayed() {
  displayed_.clear();
  Save();
}

std::optional<std::string> FileNotificationService::LaunchIntent() const {
  return NotificationLaunch::OpenedBy();
}

void FileNotificationService::SetReceivedHandler(std::function<void(const std::string&)> handler) {
  received_ = std::move(handler);
}

// The pointer leads into the vector, so use it before the scheduled list next changes.
const LocalNotification* FileNotificationService::FindScheduled(int id) const {
  const auto it = std::find_if(scheduled_.begin(), scheduled_.end(),
                               [id](const LocalNotification& n) { return n.id == id; });
  return it == scheduled_.end() ? nullptr : &*it;
}

bool FileNotificationService::Deliver(int id) {
  const LocalNotification* found = FindScheduled(id);
  if (!found) return false;
  // Copied because the erase below invalidates the found pointer.
  LocalNotification shown = *found;
  EraseId(scheduled_, id);
  EraseId(displayed_, id);
  displayed_.push_back(shown);
  Save();
  // Called after the move is complete and saved, so a handler that looks at the lists sees the
  // notification as displayed.
  if (received_) received_(shown.intentData);
  return true;
}

int FileNotificationService::DeliverDue(std::int64_t nowUnix) {
  // The ids are gathered first because Deliver erases from the list being walked. With a time of
  // 100, entries at 90 and 100 are due and one at 101 stays.
  std::vector<int> due;
  for (const auto& n : scheduled_) {
    if (n.fireTime <= nowUnix) due.push_back(n.id);
  }
  for (int id : due) Deliver(id);
  return static_cast<int>(due.size());
}

}  // namespace Tovrik
