/*
 * Keeps the ownership tree of nodes and turns changes of flags, parents and components into
 * OnEnable and OnDisable calls. A node owns its children and components while parent_ is a plain
 * back pointer, so state questions are answered by walking up and changes are spread by walking
 * down. SetActive, SetParent and AttachComponent lead to SyncEnabledState, which calls back only
 * when a component's state differs from the one last notified. Destroy just marks the node and
 * queues it with the scene, leaving it linked.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/LifecycleCalls.h"
#include "engine/scene/Scene.h"

namespace engine {

using scene_detail::CallSafely;

Node::Node(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

Node::~Node() {
  // Components go before the children and the transform they may still look at.
  components_.clear();
  // Members die in reverse order of declaration, so without this line transform_ would go before
  // children_ and a child could read a dead parent layout.
  children_.clear();
}

bool Node::ActiveInHierarchy() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->activeSelf_) return false;
  }
  return true;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshEnabledState();
}

void Node::SyncEnabledState(Component& component) {
  const bool shouldBeEnabled = component.IsActiveAndEnabled();
  if (shouldBeEnabled == component.enableNotified_) return;
  // Recorded before the callback, so a nested refresh started inside OnEnable or OnDisable finds
  // the state in line and does not notify twice.
  component.enableNotified_ = shouldBeEnabled;
  if (shouldBeEnabled) {
    component.RequestFrame();  // its Start and Update
    CallSafely(component, "OnEnable", [&component] { component.OnEnable(); });
  } else {
    CallSafely(component, "OnDisable", [&component] { component.OnDisable(); });
  }
}

void Node::RefreshEnabledState() {
  // Callbacks may add components or children or change active flags; each state change runs its
  // own refresh, so this walk only has to bring what it sees in line.
  for (std::size_t i = 0; i < components_.size(); ++i) SyncEnabledState(*components_[i]);
  // The copied pointers keep the children alive and the loop valid while callbacks change
  // children_. The parent check skips a child that was moved away meanwhile.
  const auto children = children_;
  for (const auto& child : children) {
    if (child->parent_ == this) child->RefreshEnabledState();
  }
}

Node* Node::AddChild(std::string name) {
  // Shared ownership is what makes Weak() and shared_from_this() work. A new node has no
  // components, so nothing needs a refresh.
  auto child = std::make_shared<Node>(*scene_, std::move(name));
  child->parent_ = this;
  children_.push_back(child);
  return child.get();
}

Node* Node::Child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> result;
  result.reserve(children_.size());
  for (const auto& child : children_) result.push_back(child.get());
  return result;
}

std::shared_ptr<Node> Node::DetachFromParent() {
  if (!parent_) return shared_from_this();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& sibling) { return sibling.get() == this; });
  std::shared_ptr<Node> self;
  if (it != siblings.end()) {
    // Taken out before the erase, so the node survives leaving the list for as long as the caller
    // keeps the result.
    self = std::move(*it);
    siblings.erase(it);
  }
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  if (!parent) parent = scene_->Root();
  if (!parent_) {
    Log::Warning("[Scene] The root node cannot be moved");
    return;
  }
  if (parent->scene_ != scene_) {
    Log::Error("[Scene] Cannot move '" + Path() + "' into another scene");
    return;
  }
  // A node under itself would form a cycle, and the walks up parent_ would not end. The test
  // includes the node itself, so SetParent(this) is refused too.
  if (parent->IsInSubtreeOf(this)) {
    Log::Error("[Scene] Cannot move '" + Path() + "' under its own subtree ('" + parent->Path() +
               "')");
    return;
  }
  if (parent == parent_) return;

  // World values depend on the current ancestors, so they are read before the node is detached.
  const Vec2 worldPosition = transform_.WorldPosition();
  const Vec2 worldScale = transform_.WorldScale();
  const float worldRotation = transform_.WorldRotation();

  std::shared_ptr<Node> self = DetachFromParent();
  parent_ = parent;
  parent->children_.push_back(std::move(self));

  if (worldPositionStays) {
    const RectTransform& parentTransform = parent->Transform();
    const Vec2 parentScale = parentTransform.WorldScale();
    transform_.localRotation = worldRotation - parentTransform.WorldRotation();
    // Divides out the new parent's share: world scale 2 under a parent scale of 4 gives 0.5. A
    // zero parent scale cannot be divided out, so the world scale is taken as it is.
    transform_.localScale = {parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                             parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y};
    transform_.SetWorldPosition(worldPosition);
  }
  // The new ancestors may be active where the old ones were not, or the reverse.
  RefreshEnabledState();
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int last = static_cast<int>(siblings.size()) - 1;
  const int target = std::clamp(index, 0, last);
  const int current = SiblingIndex();
  if (target == current) return;
  auto self = std::move(siblings[current]);
  siblings.erase(siblings.begin() + current);
  // The index counts after the removal: moving A to 2 in A B C D leaves B C D, then gives B C A D.
  siblings.insert(siblings.begin() + target, std::move(self));
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

bool Node::IsInSubtreeOf(const Node* ancestor) const {
  if (!ancestor) return false;
  for (const Node* node = this; node; node = node->parent_) {
    if (node == ancestor) return true;
  }
  return false;
}

// The first child with a matching name is followed, with no return to a later namesake if the rest
// of the path fails. Empty parts are skipped, so "a//b" equals "a/b", and a path without names
// gives nullptr.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    const Node* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == name) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return current == this ? nullptr : const_cast<Node*>(current);
}

std::string Node::Path() const {
  std::string path = name_;
  for (const Node* node = parent_; node; node = node->parent_) path = node->name_ + "/" + path;
  return path;
}

std::vector<Component*> Node::Components() const {
  std::vector<Component*> result;
  result.reserve(components_.size());
  for (const auto& component : components_) result.push_back(component.get());
  return result;
}

Component* Node::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->node_ = this;
  // Stored, with node_ set, before Awake runs, so Awake can already use its node and find itself
  // through lookups.
  components_.push_back(std::move(component));
  // Tests destroyed_ alone: between Destroy() and the flush a new component still gets Awake,
  // afterwards it is only stored.
  if (destroyed_) {
    Log::Warning("[Scene] Component added to the destroyed node '" + Path() + "'");
    return raw;
  }
  CallSafely(*raw, "Awake", [raw] { raw->Awake(); });
  SyncEnabledState(*raw);
  return raw;
}

bool Node::IsDestroyed() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (node->destroyRequested_ || node->destroyed_) return true;
  }
  return false;
}

void Node::Destroy() {
  if (destroyRequested_ || destroyed_) return;
  if (!parent_) {
    Log::Warning("[Scene] The root node cannot be destroyed");
    return;
  }
  // Set before queueing; the guard above then keeps a repeated call from queueing the node again.
  destroyRequested_ = true;
  scene_->QueueDestroy(*this);
}

}  // namespace engine
