// Multicast callback lists taking (sender, arguments). Argument classes derive from EventArgs;
// events without data pass EventArgs::Empty(). Typed handlers ignore arguments of another type.
// Handlers may subscribe or unsubscribe (themselves or others) while the event is raised.
#pragma once

#include <functional>

#include "engine/platform/CallbackList.h"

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

  int Add(Handler handler) { return handlers_.Add(std::move(handler)); }
  // A handler that only receives arguments of type A (others are ignored).
  template <typename A>
  int AddTyped(std::function<void(const void* sender, const A& args)> handler) {
    return Add([handler = std::move(handler)](const void* sender, const EventArgs& args) {
      if (auto* typed = dynamic_cast<const A*>(&args)) handler(sender, *typed);
    });
  }
  void Remove(int id) { handlers_.Remove(id); }
  void Clear() { handlers_.Clear(); }
  std::size_t Count() const { return handlers_.Count(); }

  void Invoke(const void* sender, const EventArgs& args = EventArgs::Empty()) const {
    handlers_.Invoke(sender, args);
  }

 private:
  engine::CallbackList<const void*, const EventArgs&> handlers_;
};

}  // namespace game
