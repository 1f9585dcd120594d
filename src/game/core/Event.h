// Multicast callback lists taking (sender, arguments). Argument classes derive from EventArgs;
// events without data pass EventArgs::Empty(). Typed handlers ignore arguments of another type.
// Handlers may subscribe or unsubscribe (themselves or others) while the event is raised.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace game {

struct EventArgs {
  virtual ~EventArgs() = default;
  static const EventArgs& Empty() {
    static const EventArgs empty;
    return empty;
  }
};

class Event {
 public:
  using Handler = std::function<void(const void* sender, const EventArgs& args)>;

  int Add(Handler handler) {
    const int id = nextId_++;
    auto copy = std::make_shared<std::vector<Entry>>(*handlers_);
    copy->push_back({id, std::make_shared<Handler>(std::move(handler))});
    handlers_ = std::move(copy);
    return id;
  }
  // A handler that only receives arguments of type A (others are ignored).
  template <typename A>
  int AddTyped(std::function<void(const void* sender, const A& args)> handler) {
    return Add([handler = std::move(handler)](const void* sender, const EventArgs& args) {
      if (auto* typed = dynamic_cast<const A*>(&args)) handler(sender, *typed);
    });
  }
  void Remove(int id) {
    auto copy = std::make_shared<std::vector<Entry>>(*handlers_);
    std::erase_if(*copy, [id](const Entry& e) { return e.id == id; });
    handlers_ = std::move(copy);
  }
  void Clear() { handlers_ = std::make_shared<std::vector<Entry>>(); }
  std::size_t Count() const { return handlers_->size(); }

  void Invoke(const void* sender, const EventArgs& args = EventArgs::Empty()) const {
    auto snapshot = handlers_;  // changes during the call apply to the next one
    for (const auto& entry : *snapshot) (*entry.handler)(sender, args);
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Handler> handler;
  };
  std::shared_ptr<std::vector<Entry>> handlers_ = std::make_shared<std::vector<Entry>>();
  int nextId_ = 1;
};

}  // namespace game
