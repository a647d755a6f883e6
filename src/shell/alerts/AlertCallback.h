#pragma once

#include <functional>
#include <utility>
#include <vector>

// The alert manager's multicast callback: every subscriber is told of every (tag, buttonIndex).
// Subscribers keep the id they got and unsubscribe with it when their screen is destroyed.
class AlertCallback {
 public:
  using Listener = std::function<void(int tag, int buttonIndex)>;

  int Subscribe(Listener listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  void Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  int count() const { return static_cast<int>(listeners_.size()); }
  void Invoke(int tag, int buttonIndex) const {
    const auto copy = listeners_;  // a listener may unsubscribe while it runs
    for (const auto& entry : copy)
      if (entry.second) entry.second(tag, buttonIndex);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int lastId_ = 0;
};
