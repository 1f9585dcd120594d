// A horizontal carousel that snaps the nearest item to its centre, showing `Count()` items
// through a small pool of views. Put it on the viewport node: it clips to the viewport (it adds
// a RectMask) and makes a "Content" child the views live in.
//
//   auto* carousel = viewport->AddComponent<Carousel>();
//   carousel->spacing = 360.0f;
//   carousel->Setup(
//       [](Node* content) { return MakeChestView(content); },             // a new pooled view
//       [this](Node* view, int index) { ShowChest(view, chests_[index]); },  // show item `index`
//       [this](Node* view, int index) { ForgetChest(view); });           // the view lets it go
//   carousel->SetCount(static_cast<int>(chests_.size()));
//   carousel->onIndexChanged.Add([this](int index) { ... });
//   carousel->onSelectedClicked.Add([this](int index) { ... });   // tap on the centred item
//
// Only the items within the viewport and one step beyond have a view; a view scrolled out is
// released and bound to the item coming in, so the pool stays at the number that fit. Every
// frame each shown view sits at x = (index - Position()) * spacing from the centre and the item
// effect hears its displacement (index - Position(), in item steps) to move or scale it.
//
// The player drags the row (past the router's drag threshold; a shorter tap still clicks), flings
// it (it coasts, slowing by decelerationRate each second, until it is slower than snapSpeed), and
// it then springs to the nearest item; a pull past the first or last item follows by a rubber
// band and springs back. A tap on a side item brings it to the centre; the mouse wheel steps one
// item a notch.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/platform/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/ScrollPhysics.h"

namespace engine {

class Node;

class Carousel : public Component,
                 public IPointerDownHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
 public:
  using Factory = std::function<Node*(Node* content)>;
  using Binder = std::function<void(Node* view, int index)>;
  using ItemEffect = std::function<void(Node* view, float displacement)>;

  float spacing = 320.0f;          // canvas pixels between item centres
  float decelerationRate = 0.135f; // fraction of the fling speed kept per second
  float snapSpeed = 3.0f;          // items per second under which the snap takes over
  float snapTime = 0.15f;          // seconds of the spring onto an item

  // Raised with the new centred index (-1 when the carousel became empty).
  CallbackList<int> onIndexChanged;
  // Raised with the centred index when the centred item is tapped.
  CallbackList<int> onSelectedClicked;

  // `make` builds one view under Content; `bind` shows an item in a view; `release` (optional)
  // is told when a view stops showing an item. They run while the carousel lays its views out,
  // so they must not change the carousel (its count or position) themselves.
  void Setup(Factory make, Binder bind, Binder release = {});
  void SetItemEffect(ItemEffect effect) { effect_ = std::move(effect); }

  // A new number of items: every shown view is released and bound again; the centred index
  // stays where it can.
  void SetCount(int count);
  int Count() const { return count_; }
  // Removes one item: the items after it move up one, and the centred item stays centred
  // (when it is the one removed, its successor takes its place, or the new last item).
  void RemoveAt(int index);
  // Binds every shown view again (the items' data changed).
  void Refresh();

  // The centred item (-1 when empty) and the scroll position in items.
  int SelectedIndex() const;
  float Position() const { return position_; }
  bool IsMoving() const;
  void ScrollToIndex(int index, bool animate);

  Node* Content() const { return content_; }
  // The view showing item `index`; nullptr when it has none now.
  Node* ViewOf(int index) const;
  // The item shown by the view that holds `node` (the view or anything in it); -1 when none.
  int IndexOf(const Node* node) const;
  // Views made so far (shown and idle).
  std::size_t PoolSize() const { return shown_.size() + idle_.size(); }

  void Awake() override;
  void Update(const FrameInfo& frame) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

 private:
  struct Shown {
    std::weak_ptr<Node> view;
    int index;
  };

  float Step() const { return spacing > 0.0f ? spacing : 1.0f; }
  float LastIndex() const { return static_cast<float>(count_ > 0 ? count_ - 1 : 0); }
  float WithRubberBand(float raw) const;
  void SnapTo(int index);
  void ReleaseAll();
  // Gives the items in view a view each, places them and reports a new centred index.
  void Layout();

  Factory make_;
  Binder bind_;
  Binder release_;
  ItemEffect effect_;
  Node* content_ = nullptr;
  int count_ = 0;
  float position_ = 0.0f;
  float velocity_ = 0.0f;  // items per second
  bool snapping_ = false;
  int snapTarget_ = 0;
  int reportedIndex_ = -1;
  std::vector<Shown> shown_;
  std::vector<std::weak_ptr<Node>> idle_;
  scroll::DragMotion drag_;
};

}  // namespace engine
