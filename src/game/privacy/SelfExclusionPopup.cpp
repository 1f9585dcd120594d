/*
 * Fills and shows the block panel built by the view. Show fetches the device id, raises the node
 * above its siblings, activates it and starts the entrance; the copy button uses the id stored by
 * that fetch. The end date is separate: Show does not set it, so the caller passes it through
 * SetEndDay.
 */
#include "game/privacy/SelfExclusionPopup.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/core/ManagerHandler.h"
#include "game/privacy/ExclusionDate.h"
#include "game/privacy/SelfExclusionPopupView.h"
#include "game/ui/ButtonExtension.h"
#include "game/ui/StringExtension.h"

namespace game {

SelfExclusionPopup::SelfExclusionPopup(engine::Text* deviceIdText, engine::Node* blend,
                                       engine::Button* copyDeviceIdButton, engine::Text* copyCaption,
                                       engine::Text* endDateText)
    : deviceIdText(deviceIdText),
      blend(blend),
      copyDeviceIdButton_(copyDeviceIdButton),
      copyCaption_(copyCaption),
      endDateText_(endDateText) {}

void SelfExclusionPopup::Awake() {
  ButtonExtension::SetListener(copyDeviceIdButton_, [this] { CopyDeviceId(); });
}

void SelfExclusionPopup::Show() {
  SetDeviceId();
  engine::Node* node = GetNode();
  // Drawn last among its siblings, so that it covers the screen it hangs under.
  node->SetAsLastSibling();
  // Activated before the entrance is started, with the id text already filled in.
  node->SetActive(true);
  if (blend) blend->SetActive(true);
  PlaySelfExclusionAppear(*node);
}

void SelfExclusionPopup::SetDeviceId() {
  ManagerHandler* registry = ManagerHandler::Instance();
  IPrivacyPolicyManager* privacy = registry ? registry->PrivacyPolicyManager() : nullptr;
  if (!privacy) engine::Log::Warning("[SelfExclusionPopup] No privacy manager; the device id is not known");
  // Without a registry or manager the id is empty, and the label shows just its "Device ID: "
  // prefix.
  deviceId = privacy ? privacy->DeviceId() : std::string();
  if (deviceIdText) deviceIdText->SetText("Device ID: " + deviceId);
}

void SelfExclusionPopup::CopyDeviceId() {
  // The caption changes only when the copy reports success, and nothing here changes it back.
  if (StringExtension::CopyToClipboard(deviceId) && copyCaption_) copyCaption_->SetText(kSelfExclusionCopiedCaption);
}

void SelfExclusionPopup::SetEndDay(std::optional<std::chrono::sys_days> endDay) {
  if (!endDateText_) return;
  // With no day the whole line is switched off, and its text is emptied as well.
  endDateText_->GetNode()->SetActive(endDay.has_value());
  endDateText_->SetText(endDay ? "You can play again from " + FormatExclusionDay(*endDay) + " (UTC)." : std::string());
}

// Also false when a parent is inactive, even if the popup's own node is active.
bool SelfExclusionPopup::IsShown() const { return GetNode() && GetNode()->ActiveInHierarchy(); }

}  // namespace game
