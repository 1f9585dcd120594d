// A small scene for input tests: a canvas of 1000 x 1000 and helpers to place boxes on it.
#pragma once

#include <string>
#include <vector>

#include "engine/input/InputRouter.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "support/ManualLoop.h"

namespace input_test {

// Records every pointer event it gets as "<tag>:<event>".
class EventLog : public engine::Component, public engine::IPointerHandler {
 public:
  EventLog(std::vector<std::string>* journal, std::string tag)
      : journal_(journal), tag_(std::move(tag)) {}
  void OnPointerDown(engine::PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(engine::PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(engine::PointerEventData& e) override { Note("click", e); }
  void OnBeginDrag(engine::PointerEventData& e) override { Note("begin", e); }
  void OnDrag(engine::PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(engine::PointerEventData& e) override { Note("end", e); }

  engine::PointerEventData last;

 private:
  // A gesture the router ended itself is noted with a "!" ("a:up!").
  void Note(const char* what, engine::PointerEventData& e) {
    last = e;
    journal_->push_back(tag_ + ":" + what + (e.cancelled ? "!" : ""));
  }
  std::vector<std::string>* journal_;
  std::string tag_;
};

// Presses at `from`, moves by `by` over `steps` frames, holds still for `holdFrames` frames and
// releases: a slow drag when held, a fling when not.
inline void HeldDrag(engine::InputSimulator& pointer, engine::Scheduler& frames, engine::Vec2 from,
                     engine::Vec2 by, int steps, int holdFrames) {
  pointer.Press(from);
  frames.AdvanceFrames(1);
  for (int i = 1; i <= steps; ++i) {
    pointer.Move(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
    frames.AdvanceFrames(1);
  }
  frames.AdvanceFrames(holdFrames);
  pointer.Release(from + by);
}

struct InputScene {
  std::vector<std::string> journal;
  testing_support::ManualLoop loop;
  engine::Scene scene{loop.scheduler, {1000, 1000}};
  engine::InputRouter router{scene};
  engine::InputSimulator pointer{router};

  // A box with its bottom-left corner at (x, y) on the canvas and an Image as raycast target.
  engine::Node* Box(engine::Node* parent, const std::string& name, float x, float y, float w,
                    float h) {
    engine::Node* node = parent->AddChild(name);
    auto& t = node->Transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    const engine::Vec2 parentOrigin =
        parent == scene.Root() ? engine::Vec2{} : parent->Transform().WorldRect().Min();
    t.anchoredPosition = engine::Vec2{x, y} - parentOrigin;
    t.sizeDelta = {w, h};
    node->AddComponent<engine::Image>();
    return node;
  }
  engine::Node* Box(const std::string& name, float x, float y, float w, float h) {
    return Box(scene.Root(), name, x, y, w, h);
  }
  EventLog* Listen(engine::Node* node, const std::string& tag) {
    return node->AddComponent<EventLog>(&journal, tag);
  }
};

}  // namespace input_test
