/*
 * Forwards listener calls to a button after one shared null check, so callers can pass a button
 * that a layout does not have.
 */
#include "game/ui/ButtonExtension.h"

#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Button.h"

namespace game::ButtonExtension {
namespace {

// `operation` only names the caller in the warning; on false the caller does nothing more, and an
// action passed to it is dropped without being run.
bool Present(const engine::Button* button, const char* operation) {
  if (button) return true;
  engine::Log::Warning(std::string("[ButtonExtension] ") + operation + " on a missing button ignored");
  return false;
}

}  // namespace

void SetListener(engine::Button* button, std::function<void()> action) {
  if (Present(button, "SetListener")) button->SetListener(std::move(action));
}

void AddListener(engine::Button* button, std::function<void()> action) {
  if (Present(button, "AddListener")) button->AddListener(std::move(action));
}

void RemoveListeners(engine::Button* button) {
  if (Present(button, "RemoveListeners")) button->RemoveListeners();
}

}  // namespace game::ButtonExtension
