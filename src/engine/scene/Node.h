// A node of the scene tree: a name, an active flag, a RectTransform, ordered children (draw order
// is tree order: a parent first, then its children from first to last) and components.
//
// Nodes are owned by their parent through std::shared_ptr; anyone else keeps a std::weak_ptr
// (Weak()) or a raw pointer that must not outlive the node. Destroy() is deferred to the end of
// the frame: the node stays in the tree until then (IsDestroyed() is already true), and at the
// flush its subtree gets OnDisable/OnDestroy, DestroyToken() is cancelled and it leaves the tree.
//
// Templates. A "template" is a plain factory function that builds a subtree under a given parent
// and returns its main component, for example:
//
//   Button* MakeTextButton(Node* parent, const std::string& label) {
//     Node* node = parent->AddChild("Button");
//     node->Transform().sizeDelta = {320, 120};
//     node->AddComponent<Image>()->color = Color::FromHex(0x3366ff);
//     Node* caption = node->AddChild("Label");
//     caption->Transform().Stretch();
//     caption->AddComponent<Text>()->text = label;
//     return node->AddComponent<Button>();
//   }
//
// The caller positions the result and keeps only the component (or the node's weak pointer).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/tasks/Cancellation.h"

namespace engine {

class Scene;

class Node : public std::enable_shared_from_this<Node> {
 public:
  // Nodes are made by Scene (the root) and AddChild.
  Node(Scene& scene, std::string name);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene* GetScene() const { return scene_; }
  std::weak_ptr<Node> Weak() { return weak_from_this(); }

  // Active flag of this node alone, and whether it and all its ancestors are active.
  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;

  // Hierarchy.
  Node* Parent() const { return parent_; }
  Node* AddChild(std::string name);
  std::size_t ChildCount() const { return children_.size(); }
  // nullptr when out of range.
  Node* Child(std::size_t index) const;
  std::vector<Node*> Children() const;
  // Moves this node under `parent` as its last child (nullptr means the scene root). With
  // worldPositionStays the world position, rotation and scale are kept; otherwise the layout
  // values are kept as they are. Refuses (logs) a parent inside this subtree or in another scene.
  void SetParent(Node* parent, bool worldPositionStays = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the valid range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Whether this node is `ancestor` or lies below it.
  bool IsInSubtreeOf(const Node* ancestor) const;
  // A direct child by name, or a path of names ("a/b/c"). nullptr when not found.
  Node* Find(std::string_view path) const;
  // "Root/Panel/Button".
  std::string Path() const;

  RectTransform& Transform() { return transform_; }
  const RectTransform& Transform() const { return transform_; }

  // Components. Awake runs inside AddComponent, then OnEnable when the node is active in
  // hierarchy. Lookups ignore destroyed state; the *InChildren lookups include this node and
  // skip inactive nodes unless `includeInactive`.
  template <class T, class... A>
  T* AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  std::vector<Component*> Components() const;

  // Deferred destruction (see the header comment). Destroying the root is refused.
  void Destroy();
  // True from the Destroy() call on this node or an ancestor.
  bool IsDestroyed() const;
  CancellationToken DestroyToken() const { return destroySource_.Token(); }

 private:
  friend class Scene;
  friend class Component;

  Component* AttachComponent(std::unique_ptr<Component> component);
  // Brings every component of the subtree in line with its active-and-enabled state, calling
  // OnEnable/OnDisable where it changed.
  void RefreshEnabledState();
  // Calls OnEnable/OnDisable on one component when its active-and-enabled state changed.
  static void SyncEnabledState(Component& component);
  // Visits the subtree in draw order.
  template <class F>
  void VisitSubtree(F&& visit, bool includeInactive) const;
  // Destruction at the flush: callbacks, token, then leaving the tree.
  std::shared_ptr<Node> DetachFromParent();

  Scene* scene_;
  std::string name_;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  bool destroyed_ = false;  // callbacks ran
  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  RectTransform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  CancellationSource destroySource_;
};

template <class T, class... A>
T* Node::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  auto component = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* Node::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
  std::vector<T*> result;
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) result.push_back(typed);
  }
  return result;
}

template <class F>
void Node::VisitSubtree(F&& visit, bool includeInactive) const {
  if (!includeInactive && !activeSelf_) return;
  visit(*this);
  for (const auto& child : children_) child->VisitSubtree(visit, includeInactive);
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  T* found = nullptr;
  VisitSubtree(
      [&found](const Node& node) {
        if (!found) found = node.GetComponent<T>();
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> result;
  if (!includeInactive && !ActiveInHierarchy()) return result;
  VisitSubtree(
      [&result](const Node& node) {
        for (T* component : node.GetComponents<T>()) result.push_back(component);
      },
      includeInactive);
  return result;
}

template <class T>
T* Node::GetComponentInParent() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (T* found = node->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
