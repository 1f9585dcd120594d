// Reminder notifications (a scene component).
#pragma once

#include "engine/scene/Component.h"
#include "game/core/ManagerInterfaces.h"

namespace game {

class NotificationsManager final : public engine::Component, public INotificationsManager, public IManager {
 public:
  void Init(ISaveManager* saveManager, IStorageManager* storageManager, ICurrencyManager* currencyManager,
            IAdsManager* adsManager);
  // On a first launch asks for the notification permission; then marks itself initialised.
  engine::Task<> Load(engine::CancellationToken ct) override;

  bool IsNotificationsOn() const override;
  void EnableNotification(Callback permissionCallback) override;

  bool IsInit() const { return isInit_; }

 private:
  void RequestPermission();

  ISaveManager* saveManager_ = nullptr;
  IStorageManager* storageManager_ = nullptr;
  ICurrencyManager* currencyManager_ = nullptr;
  IAdsManager* adsManager_ = nullptr;
  bool isInit_ = false;
};

}  // namespace game
