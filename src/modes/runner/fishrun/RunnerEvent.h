#pragma once

#include <functional>
#include <map>
#include <vector>

namespace Quakestride {

// An event without arguments of the runner's scene: handlers run in the order they were added;
// raising it with no handlers does nothing. A handler may remove itself while it runs.
class RunnerEvent {
 public:
  using Handler = std::function<void()>;

  int Add(Handler handler) {
    const int id = nextId_++;
    handlers_[id] = std::move(handler);
    return id;
  }
  void Remove(int id) { handlers_.erase(id); }
  bool empty() const { return handlers_.empty(); }
  void Invoke() {
    std::vector<Handler> now;
    now.reserve(handlers_.size());
    for (auto& [id, h] : handlers_) now.push_back(h);
    for (auto& h : now) h();
  }

 private:
  std::map<int, Handler> handlers_;
  int nextId_ = 1;
};

}  // namespace Quakestride
