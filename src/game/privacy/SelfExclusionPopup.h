// The self-exclusion block (a scene component): shown instead of the game to a device on the
// self-exclusion list, with its device id and a button that copies it. It has no way out; its
// backdrop takes every tap, so nothing below it can be reached.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class SelfExclusionPopup final : public engine::Component {
 public:
  SelfExclusionPopup(engine::Text* deviceIdText, engine::Node* blend, engine::Button* copyDeviceIdButton,
                     engine::Text* copyCaption, engine::Text* endDateText);

  // Reads the device id, shows it, and brings the popup and its backdrop up over everything.
  void Show();
  // "Device ID: " and the id from the registry's privacy manager.
  void SetDeviceId();
  void CopyDeviceId();
  // The day the block ends, shown as "You can play again from 17 March 2025 (UTC)."; nothing
  // when it is not known.
  void SetEndDay(std::optional<std::chrono::sys_days> endDay);

  const std::string& DeviceId() const { return deviceId; }
  bool IsShown() const;

  void Awake() override;

 private:
  engine::Text* deviceIdText;
  engine::Node* blend;
  engine::Button* copyDeviceIdButton_;
  engine::Text* copyCaption_;
  engine::Text* endDateText_;
  std::string deviceId;
};

}  // namespace game
