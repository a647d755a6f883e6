#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Tovrik {

// The start-up overlay's completion event, raised once per run. A subscriber keeps the id that Add
// gives and removes itself with it when it goes away (the home hub does so when it is destroyed).
class LoadingCompleteEvent {
 public:
  using Id = int;
  using Handler = std::function<void()>;

  Id Add(Handler handler);
  void Remove(Id id);
  bool empty() const { return handlers_.empty(); }
  // Calls every handler subscribed when the raise starts, in the order of subscription; a handler
  // removed by an earlier one is skipped.
  void Raise();

 private:
  std::vector<std::pair<Id, Handler>> handlers_;
  Id next_ = 1;
};

}  // namespace Tovrik
