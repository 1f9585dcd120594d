// The popup system (a scene component on the "PopupManager" node): at most one popup is open at a
// time, a backdrop covers the game below it, and every popup is made fresh from its template and
// destroys itself on close. The manager decides whether the tab bar stays above the backdrop,
// whether a tap on the backdrop closes the popup, and whether the game window's clouds come in
// behind it. Esc closes the open popup as its close button would, when the popup allows it.
//
// Wiring: BuildPopupLayer(parent) makes the node and its layer (PopupManagerView.h); a manager
// added without a view lays its layer out on its own node when it wakes. The game window hands
// over its tab bar with SetTabPlacements and its clouds with SetCloudsAction; until then popups
// show without them.
#pragma once

#include <functional>
#include <memory>

#include "engine/input/Keyboard.h"
#include "engine/scene/Component.h"
#include "game/core/ManagerInterfaces.h"
#include "game/ui/IPopup.h"
#include "game/ui/PopupManagerView.h"

namespace game {

class ComingSoonPopup;
class NoAdsPopup;
class NoChestsPopup;
class NoCurrencyPopup;
class NoGridSpacePopup;

// The templates of the ready-made popups (the view factories unless a test swaps them).
struct PopupTemplates {
  PopupFactory<NoCurrencyPopup> noCurrencyPopup;
  PopupFactory<NoGridSpacePopup> noGridSpacePopup;
  PopupFactory<ComingSoonPopup> comingSoonPopup;
  PopupFactory<NoAdsPopup> noAdsPopup;
  PopupFactory<NoChestsPopup> noChestsPopup;

  static PopupTemplates Default();
};

class PopupManager final : public engine::Component, public IPopupManager, public IManager {
 public:
  PopupManager();
  explicit PopupManager(PopupManagerView view);
  ~PopupManager() override;

  void Init() {}
  // Closes the backdrop, then completes.
  engine::Task<> Load(engine::CancellationToken ct) override;

  // The game window's tab bar, its normal parent (below the backdrop) and the parent that keeps it
  // above the backdrop (nullptr: the layer's own AboveBlendTabPlacement).
  void SetTabPlacements(engine::Node* tabsObject, engine::Node* basicTabPlacement,
                        engine::Node* aboveBlendTabPlacement = nullptr);
  // What brings the game window's cloud layer in (true) and out (false).
  void SetCloudsAction(std::function<void(bool)> showClouds);
  void SetTemplates(PopupTemplates templates);

  IPopup* ShowPopup(const PopupTemplate& popupTemplate, bool showTabsAboveBlend = false,
                    bool blendLetClosePopup = true, bool showClouds = false) override;
  void ShowRewardAdPopup() override;
  void ShowNoGridSpacePopup() override;
  // Not wired to the game: the no-chests popup is shown through ShowPopup by whoever needs it.
  void ShowNoChestsPopup() override;
  void ShowComingSoonPopup(bool showOkButton, bool showTabsAboveBlend) override;
  void ShowNoAdsPopup() override;

  // Makes the open popup close itself (nothing when none is open).
  void CloseCurrentPopup();
  // Tab bar back to its normal parent, backdrop off, clouds out when the manager brought them in.
  void CloseBlend();
  // Esc: closes the open popup when it allows it; returns whether a popup was closed.
  bool HandleEscape();

  IPopup* CurrentPopup() const;
  bool IsPopupOpen() const { return CurrentPopup() != nullptr; }
  bool CloudsOn() const { return _cloudsOn; }
  const PopupManagerView& View() const { return view_; }
  const PopupTemplates& Templates() const { return templates_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClosePopup(const void* sender);
  void MoveTabs(engine::Node* placement);
  bool HasLayer(const char* operation) const;

  PopupManagerView view_;
  PopupTemplates templates_;
  std::weak_ptr<engine::Node> _tabsObject;
  std::weak_ptr<engine::Node> _basicTabPlacement;
  std::weak_ptr<engine::Node> _aboveBlendTabPlacement;
  std::function<void(bool)> showClouds_;
  IPopup* _currentPopup = nullptr;
  std::weak_ptr<engine::Node> currentPopupNode_;
  bool _cloudsOn = false;
  engine::KeySubscription escape_;
};

// Makes the "PopupManager" node under `parent` with its layer and returns the manager.
PopupManager* BuildPopupLayer(engine::Node& parent);

}  // namespace game
