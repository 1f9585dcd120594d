// Subtrees about to show whose sprites the renderer drawing the scene should rasterise ahead, so
// that the frame that first shows them does not. A screen asks for the subtree it will show a
// moment later (a panel it has laid out but keeps hidden or see-through); the renderer takes the
// requests when it next draws and warms the sprites of the subtree's active nodes (the subtree's
// own node may be inactive) at the sizes they have then, drawn or not. A request is a hint: what
// it warms draws the same pixels as it would have anyway. Requests of nodes gone by then are
// dropped, and so are the oldest past kMaxPending while no renderer takes them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Node;

class WarmRequests {
 public:
  static constexpr std::size_t kMaxPending = 32;

  void Request(Node& node);
  // The requests since the last call, oldest first.
  std::vector<std::weak_ptr<Node>> Take();
  std::size_t PendingCount() const { return pending_.size(); }

 private:
  std::vector<std::weak_ptr<Node>> pending_;
};

}  // namespace engine
