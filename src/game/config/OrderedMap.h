// A read-mostly map that keeps its entries in the order they were added (a document's member
// order): weighted draws walk it in that order, lookups find an entry by key. Adding a key that is
// present replaces that entry's value in place.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace game {

template <typename Key, typename Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& entry : entries) Add(entry.first, entry.second);
  }

  void Add(Key key, Value value) {
    for (auto& entry : entries_) {
      if (entry.first == key) {
        entry.second = std::move(value);
        return;
      }
    }
    entries_.emplace_back(std::move(key), std::move(value));
  }

  // The value of `key`, or nullptr.
  const Value* Find(const Key& key) const {
    for (const auto& entry : entries_)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  const Entry& operator[](std::size_t index) const { return entries_[index]; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace game
