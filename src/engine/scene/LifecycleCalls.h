// Internal to the scene: runs one lifecycle callback of a component so that an exception in it
// is logged with the node's path instead of ending the frame for every other component.
#pragma once

#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine::scene_detail {

template <class F>
void CallSafely(const Component& component, const char* stage, F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    const Node* node = component.GetNode();
    Log::Error(std::string("[Scene] ") + stage + " failed on '" + (node ? node->Path() : "?") +
               "': " + error.what());
  } catch (...) {
    const Node* node = component.GetNode();
    Log::Error(std::string("[Scene] ") + stage + " failed on '" + (node ? node->Path() : "?") +
               "' with an unknown exception");
  }
}

}  // namespace engine::scene_detail
