#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace db {

// A notification without arguments. Listeners subscribe with a function and unsubscribe with the id
// they got, for example when their object is destroyed.
class Signal {
 public:
  using Listener = std::function<void()>;
  int Subscribe(Listener listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  void Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  bool HasListeners() const { return !listeners_.empty(); }
  void Invoke() const {
    const auto copy = listeners_;  // a listener may unsubscribe while it runs
    for (const auto& entry : copy) {
      if (entry.second) entry.second();
    }
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int lastId_ = 0;
};

}  // namespace db
