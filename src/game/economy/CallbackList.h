// A plain multicast list of callbacks with fixed parameters (no sender, no argument class), for
// small components whose listeners only need a value. Callbacks may be added or removed while the
// list is raised; the change applies from the next raise.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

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

}  // namespace game
