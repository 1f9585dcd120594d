/*
 * Shows one popup at a time over a shared backdrop and puts the screen back when it closes.
 * ShowPopup closes the old popup, sets up tabs and backdrop, builds the new popup, subscribes to
 * its close event and brings in the clouds if asked. A backdrop tap, Esc or a replacement only
 * asks the popup to close itself; its event then leads through OnClosePopup to CloseBlend, which
 * undoes the setup. The raw popup pointer is paired with a weak reference to its node, so a popup
 * destroyed without that event is still noticed.
 */
#include "game/ui/PopupManager.h"

#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/core/AudioPlacementTypes.h"
#include "game/core/ManagerHandler.h"
#include "game/ui/ButtonExtension.h"
#include "game/ui/ComingSoonPopup.h"
#include "game/ui/ModalScreen.h"
#include "game/ui/ComingSoonPopupView.h"
#include "game/ui/NoAdsPopup.h"
#include "game/ui/NoAdsPopupView.h"
#include "game/ui/NoChestsPopupView.h"
#include "game/ui/NoCurrencyPopup.h"
#include "game/ui/NoCurrencyPopupView.h"
#include "game/ui/NoGridSpacePopup.h"
#include "game/ui/NoGridSpacePopupView.h"
#include "game/ui/UiSound.h"

namespace game {
namespace {

constexpr const char* kTag = "[PopupManager] ";

}  // namespace

PopupTemplates PopupTemplates::Default() {
  PopupTemplates templates;
  templates.noCurrencyPopup = BuildNoCurrencyPopup;
  templates.noGridSpacePopup = BuildNoGridSpacePopup;
  templates.comingSoonPopup = BuildComingSoonPopup;
  templates.noAdsPopup = BuildNoAdsPopup;
  templates.noChestsPopup = BuildNoChestsPopup;
  return templates;
}

PopupManager::PopupManager() : templates_(PopupTemplates::Default()) {}

PopupManager::PopupManager(PopupManagerView view) : view_(view), templates_(PopupTemplates::Default()) {}

PopupManager::~PopupManager() = default;

void PopupManager::Awake() {
  if (!view_.root && GetNode()) view_ = BuildPopupLayerView(*GetNode());
  // Fills in the layer's own placement only while no live one is set, so a placement given earlier
  // through SetTabPlacements is kept.
  if (view_.aboveBlendTabPlacement && _aboveBlendTabPlacement.expired()) {
    _aboveBlendTabPlacement = view_.aboveBlendTabPlacement->Weak();
  }
}

void PopupManager::OnEnable() {
  if (engine::Scene* scene = GetScene()) {
    // The subscription lives in escape_ and is dropped in OnDisable, so a disabled manager doesn't
    // react to Esc.
    escape_ = scene->Keys().OnKeyDown([this](engine::Key key) {
      if (key == engine::Key::Escape) HandleEscape();
    });
  }
}

void PopupManager::OnDisable() { escape_.Reset(); }

engine::Task<> PopupManager::Load(engine::CancellationToken) {
  CloseBlend();
  return engine::CompletedTask();
}

void PopupManager::SetTabPlacements(engine::Node* tabsObject, engine::Node* basicTabPlacement,
                                    engine::Node* aboveBlendTabPlacement) {
  // Before Awake has built a view this fallback can still be null; the weak reference then stays
  // empty and Awake fills it.
  if (!aboveBlendTabPlacement) aboveBlendTabPlacement = view_.aboveBlendTabPlacement;
  _tabsObject = tabsObject ? tabsObject->Weak() : std::weak_ptr<engine::Node>();
  _basicTabPlacement = basicTabPlacement ? basicTabPlacement->Weak() : std::weak_ptr<engine::Node>();
  _aboveBlendTabPlacement = aboveBlendTabPlacement ? aboveBlendTabPlacement->Weak() : std::weak_ptr<engine::Node>();
}

void PopupManager::SetCloudsAction(std::function<void(bool)> showClouds) { showClouds_ = std::move(showClouds); }

void PopupManager::SetTemplates(PopupTemplates templates) { templates_ = std::move(templates); }

// _currentPopup may dangle once its node is gone, so the node is checked before the pointer is
// handed out.
IPopup* PopupManager::CurrentPopup() const {
  if (!_currentPopup) return nullptr;
  const std::shared_ptr<engine::Node> node = currentPopupNode_.lock();
  if (!node || node->IsDestroyed()) return nullptr;
  return _currentPopup;
}

IPopup* PopupManager::ShowPopup(const PopupTemplate& popupTemplate, bool showTabsAboveBlend,
                                bool blendLetClosePopup, bool showClouds) {
  if (!HasLayer("ShowPopup")) return nullptr;
  // The old popup must go before anything is set up for the new one: its close event runs
  // CloseBlend, which would otherwise hide the new backdrop and move the tabs back.
  if (CurrentPopup()) {
    CloseCurrentPopup();
  } else if (_currentPopup) {
    // The popup's node went without closing it: take its backdrop state back first.
    CloseBlend();
    _currentPopup = nullptr;
  }

  // The temporary shared_ptr from lock() lives until the end of the statement, so the raw pointer
  // stays valid throughout the MoveTabs call.
  if (showTabsAboveBlend) MoveTabs(_aboveBlendTabPlacement.lock().get());
  // All popups share this one button, so the previous popup's choice has to be replaced or removed
  // each time.
  if (blendLetClosePopup) {
    ButtonExtension::SetListener(view_.backgroundCloseButton, [this] { CloseCurrentPopup(); });
  } else {
    ButtonExtension::RemoveListeners(view_.backgroundCloseButton);
  }
  view_.blockBlend->SetActive(true);
  PlayBackdropAppear(view_);

  IPopup* popup = popupTemplate ? popupTemplate(*view_.popupParent) : nullptr;
  // IPopup is cast across to Component to reach the node whose lifetime CurrentPopup watches; a
  // popup that isn't a component on a node is refused.
  auto* component = dynamic_cast<engine::Component*>(popup);
  if (!popup || !component || !component->GetNode()) {
    engine::Log::Error(std::string(kTag) + "A popup template made no popup; the backdrop is closed again");
    CloseBlend();
    return nullptr;
  }
  _currentPopup = popup;
  currentPopupNode_ = component->GetNode()->Weak();
  popup->OnClosePopup().Add([this](const void* sender, const EventArgs&) { OnClosePopup(sender); });

  if (showClouds) {
    if (showClouds_) showClouds_(true);
    // Set even when no clouds action exists; CloseBlend checks for the action again before calling
    // it.
    _cloudsOn = true;
  }
  ModalScreen::OnOpened().Invoke();
  return popup;
}

void PopupManager::OnClosePopup(const void* sender) {
  // Only the open popup's close restores the backdrop (a replaced popup has already done so).
  if (!_currentPopup || sender != static_cast<const void*>(_currentPopup)) return;
  PlayUiSound(SoundPlacementType::PopupClose);
  CloseBlend();
  _currentPopup = nullptr;
  currentPopupNode_.reset();
}

// Can be called with nothing open: an expired placement, a missing backdrop and clouds that are
// already out are each skipped.
void PopupManager::CloseBlend() {
  MoveTabs(_basicTabPlacement.lock().get());
  if (view_.blockBlend) view_.blockBlend->SetActive(false);
  if (_cloudsOn) {
    if (showClouds_) showClouds_(false);
    _cloudsOn = false;
  }
}

void PopupManager::CloseCurrentPopup() {
  if (IPopup* popup = CurrentPopup()) popup->ClosePopup();
}

bool PopupManager::HandleEscape() {
  IPopup* popup = CurrentPopup();
  if (!popup || !popup->ClosesOnEscape()) return false;
  popup->ClosePopup();
  return true;
}

void PopupManager::ShowRewardAdPopup() {
  PlayUiSound(SoundPlacementType::PopupAppearing);
  ManagerHandler* registry = ManagerHandler::Instance();
  IAdsManager* ads = registry ? registry->AdsManager() : nullptr;
  // Both checks must pass to offer the rewarded ad. If the limit allows one but none is available,
  // or there is no ads manager at all, the no-ads popup opens instead.
  if (ads && ads->CanShowRewardedByLimit() && ads->CanShowRewardedByAvailability()) {
    // The game:: prefix is needed because the member ShowPopup hides the free function of that
    // name, which returns the concrete popup type that Init is called on.
    if (auto* popup = game::ShowPopup(*this, templates_.noCurrencyPopup, false, true, true)) popup->Init();
    return;
  }
  if (auto* popup = game::ShowPopup(*this, templates_.noAdsPopup, false, true, true)) popup->Init();
}

void PopupManager::ShowNoGridSpacePopup() {
  PlayUiSound(SoundPlacementType::PopupAppearing);
  if (auto* popup = game::ShowPopup(*this, templates_.noGridSpacePopup, false, true, true)) popup->Init();
}

void PopupManager::ShowNoChestsPopup() {}

void PopupManager::ShowComingSoonPopup(bool showOkButton, bool showTabsAboveBlend) {
  PlayUiSound(SoundPlacementType::PopupAppearing);
  // Unlike the other ready-made popups, this one ignores backdrop taps and brings in no clouds.
  if (auto* popup = game::ShowPopup(*this, templates_.comingSoonPopup, showTabsAboveBlend, false, false)) {
    popup->Init(showOkButton);
  }
}

void PopupManager::ShowNoAdsPopup() {
  PlayUiSound(SoundPlacementType::PopupAppearing);
  if (auto* popup = game::ShowPopup(*this, templates_.noAdsPopup, false, true, true)) popup->Init();
}

void PopupManager::MoveTabs(engine::Node* placement) {
  const std::shared_ptr<engine::Node> tabs = _tabsObject.lock();
  if (!tabs || !placement || tabs->Parent() == placement) return;
  tabs->SetParent(placement, true);
}

// Checks exactly the three view pointers that ShowPopup uses without a null test; the tab
// placement may be missing, since MoveTabs accepts null.
bool PopupManager::HasLayer(const char* operation) const {
  if (view_.blockBlend && view_.popupParent && view_.backgroundCloseButton) return true;
  engine::Log::Error(std::string(kTag) + operation + " before the popup layer was built; nothing is shown");
  return false;
}

PopupManager* BuildPopupLayer(engine::Node& parent) {
  engine::Node* node = parent.AddChild("PopupManager");
  return node->AddComponent<PopupManager>(BuildPopupLayerView(*node));
}

}  // namespace game
