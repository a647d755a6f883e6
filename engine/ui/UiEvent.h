#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners (a button's onClick, a toggle's onValueChanged, ...). Listeners run in the
// order they were added; one added or removed while the event runs takes effect on the next call.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = int;

  Id AddListener(Listener fn) {
    Id id = next_++;
    listeners_.push_back({id, std::move(fn)});
    return id;
  }
  void RemoveListener(Id id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    auto snapshot = listeners_;
    for (auto& e : snapshot)
      if (e.fn) e.fn(args...);
  }

 private:
  struct Entry {
    Id id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  Id next_ = 1;
};

}  // namespace engine
