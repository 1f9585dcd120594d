// A multicast callback list of the ad-mediation service. Handlers may subscribe or unsubscribe
// (themselves or others) while the event is raised; changes apply from the next raise.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/platform/CallbackList.h"

namespace sdk {

template <typename... Args>
class AdEvent {
 public:
  using Handler = std::function<void(const Args&...)>;

  int Subscribe(Handler handler) { return handlers_.Add(std::move(handler)); }
  void Unsubscribe(int id) { handlers_.Remove(id); }
  void Raise(const Args&... args) const { handlers_.Invoke(args...); }
  std::size_t Count() const { return handlers_.Count(); }

 private:
  engine::CallbackList<const Args&...> handlers_;
};

}  // namespace sdk
