/*
 * Keeps a bounded queue of weak node requests, which Take hands over whole, leaving it empty.
 */
#include "engine/scene/WarmRequests.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {

void WarmRequests::Request(Node& node) {
  const std::shared_ptr<Node> wanted = node.Weak().lock();
  if (!wanted) return;
  const bool asked = std::any_of(pending_.begin(), pending_.end(),
                                 [&wanted](const std::weak_ptr<Node>& request) { return request.lock() == wanted; });
  // A repeated request keeps its original place, so it does not become newer when the oldest is
  // dropped.
  if (asked) return;
  if (pending_.size() >= kMaxPending) pending_.erase(pending_.begin());
  pending_.push_back(wanted);
}

std::vector<std::weak_ptr<Node>> WarmRequests::Take() {
  return std::exchange(pending_, {});
}

}  // namespace engine
