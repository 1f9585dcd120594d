// A 1080 x 1920 scene for the scripting tests, with helpers that place boxes by their top-left
// corner in screen coordinates (y down), as scripts and dumps speak of them.
#pragma once

#include <string>

#include "engine/input/InputRouter.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "support/ManualLoop.h"

namespace scripting_test {

struct ScriptScene {
  testing_support::ManualLoop loop;
  engine::Scene scene{loop.scheduler};
  engine::InputRouter router{scene};

  // A box under `parent` (the root when nullptr) with an Image, its top-left corner at (x, y) on
  // the screen.
  engine::Node* Box(const std::string& name, float x, float y, float w, float h,
                    engine::Node* parent = nullptr) {
    engine::Node* node = (parent ? parent : scene.Root())->AddChild(name);
    auto& t = node->Transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    const float canvasHeight = scene.Canvas().y;
    engine::Vec2 origin{x, canvasHeight - y - h};
    if (parent) origin = origin - parent->Transform().WorldRect().Min();
    t.anchoredPosition = origin;
    t.sizeDelta = {w, h};
    node->AddComponent<engine::Image>();
    return node;
  }
};

}  // namespace scripting_test
