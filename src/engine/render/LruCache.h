// A small map that keeps at most `capacity` entries, and at most `byteBudget` bytes of them when a
// budget is given (each entry's bytes are told on insertion), and drops the least recently used
// one first. The entry just inserted always stays, however large.
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace engine {

template <class Key, class Value>
class LruCache {
 public:
  explicit LruCache(std::size_t capacity, std::size_t byteBudget = 0)
      : capacity_(capacity == 0 ? 1 : capacity), byteBudget_(byteBudget) {}

  // The entry for `key`, marked as just used; nullptr when absent.
  Value* Find(const Key& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, found->second);
    return &found->second->value;
  }

  // Whether `key` is held; its place in the order stays as it was.
  bool Contains(const Key& key) const { return index_.contains(key); }

  Value& Insert(const Key& key, Value value, std::size_t bytes = 0) {
    if (auto found = index_.find(key); found != index_.end()) Erase(found);
    order_.push_front(Entry{key, std::move(value), bytes});
    index_.emplace(key, order_.begin());
    bytes_ += bytes;
    while (order_.size() > capacity_ || (byteBudget_ > 0 && bytes_ > byteBudget_ && order_.size() > 1)) {
      Erase(index_.find(order_.back().key));
    }
    return order_.front().value;
  }

  std::size_t Size() const { return order_.size(); }
  std::size_t Bytes() const { return bytes_; }
  // A new budget (0: none), applied from the next insertion on.
  void SetByteBudget(std::size_t byteBudget) { byteBudget_ = byteBudget; }
  void Clear() {
    index_.clear();
    order_.clear();
    bytes_ = 0;
  }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t bytes = 0;
  };
  using Index = std::map<Key, typename std::list<Entry>::iterator>;

  void Erase(typename Index::iterator found) {
    bytes_ -= found->second->bytes;
    order_.erase(found->second);
    index_.erase(found);
  }

  std::size_t capacity_;
  std::size_t byteBudget_;
  std::size_t bytes_ = 0;
  std::list<Entry> order_;
  Index index_;
};

}  // namespace engine
