// A multicast list of callbacks with fixed parameters. Callbacks may be added or removed (their
// own entry or others) while the list is raised; the change applies from the next raise. The
// game's events, the ad service's events and small components' value callbacks are built on it.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  int Add(Callback callback) {
    const int id = nextId_++;
    auto copy = std::make_shared<std::vector<Entry>>(*entries_);
    copy->push_back({id, std::make_shared<Callback>(std::move(callback))});
    entries_ = std::move(copy);
    return id;
  }
  void Remove(int id) {
    auto copy = std::make_shared<std::vector<Entry>>(*entries_);
    std::erase_if(*copy, [id](const Entry& entry) { return entry.id == id; });
    entries_ = std::move(copy);
  }
  void Clear() { entries_ = std::make_shared<std::vector<Entry>>(); }
  std::size_t Count() const { return entries_->size(); }

  void Invoke(Args... args) const {
    auto snapshot = entries_;
    for (const auto& entry : *snapshot) (*entry.callback)(args...);
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Callback> callback;
  };
  std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
  int nextId_ = 1;
};

}  // namespace engine
