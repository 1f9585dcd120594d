// Fits its node's rectangle to the screen's safe area (a scene component): when it is created and
// again every frame, it compares the current safe area with the last one it applied and, on a
// change, sets the anchors so that the node covers exactly the safe area.
//
// The screen is asked through a ScreenSafeArea function: the screen size and the safe rectangle,
// in pixels. On a desktop the safe area is the whole canvas (the default); a phone layout passes
// its own, with the notch and the rounded corners left out.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {
class RectTransform;
}

namespace game {

struct ScreenSafeArea {
  engine::Vec2 screenSize;
  engine::Rect safeArea;
};

class SafeAreaHandler final : public engine::Component {
 public:
  using Source = std::function<ScreenSafeArea()>;

  SafeAreaHandler() = default;
  explicit SafeAreaHandler(Source source) : source_(std::move(source)) {}

  void Refresh();
  void ApplySafeArea(engine::Rect safeArea);

  engine::Rect LastSafeArea() const { return _lastSafeArea; }

  void Awake() override;
  void Update(const engine::FrameInfo& frame) override;

 private:
  ScreenSafeArea Current() const;

  Source source_;
  engine::RectTransform* _panel = nullptr;
  engine::Rect _lastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Vec2 screenSize_;
};

}  // namespace game
