// A multicast callback list of the ad-mediation service. Handlers may subscribe or unsubscribe
// (themselves or others) while the event is raised; changes apply from the next raise.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace sdk {

template <typename... Args>
class AdEvent {
 public:
  using Handler = std::function<void(const Args&...)>;

  int Subscribe(Handler handler) {
    const int id = nextId_++;
    auto copy = std::make_shared<std::vector<Entry>>(*handlers_);
    copy->push_back({id, std::make_shared<Handler>(std::move(handler))});
    handlers_ = std::move(copy);
    return id;
  }
  void Unsubscribe(int id) {
    auto copy = std::make_shared<std::vector<Entry>>(*handlers_);
    std::erase_if(*copy, [id](const Entry& entry) { return entry.id == id; });
    handlers_ = std::move(copy);
  }
  void Raise(const Args&... args) const {
    auto snapshot = handlers_;
    for (const auto& entry : *snapshot) (*entry.handler)(args...);
  }
  std::size_t Count() const { return handlers_->size(); }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Handler> handler;
  };
  std::shared_ptr<std::vector<Entry>> handlers_ = std::make_shared<std::vector<Entry>>();
  int nextId_ = 1;
};

}  // namespace sdk
