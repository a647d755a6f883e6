/*
 * Keeps handlers in subscription order and raises over a snapshot of their ids, looking each one
 * up again before its call, so a handler may add or remove entries meanwhile.
 */
#include "src/services/loader/LoadingCompleteEvent.h"

#include <algorithm>

namespace Tovrik {

LoadingCompleteEvent::Id LoadingCompleteEvent::Add(Handler handler) {
  // Ids count up and are not reused, so removing a stale id does nothing.
  const Id id = next_++;
  handlers_.emplace_back(id, std::move(handler));
  return id;
}

void LoadingCompleteEvent::Remove(Id id) {
  std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void LoadingCompleteEvent::Raise() {
  std::vector<Id> ids;
  for (const auto& entry : handlers_) ids.push_back(entry.first);
  for (Id id : ids) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it == handlers_.end()) continue;
    Handler handler = it->second;  // a copy: the handler may remove itself
    if (handler) handler();
  }
}

}  // namespace Tovrik
