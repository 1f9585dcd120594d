// What the boot needs from outside the game: the frame loop, calendar time, the data folder and
// the SDK stand-ins the managers talk to. The app passes the real ones; tests pass doubles.
// Nothing here is owned: everything must outlive the managers (that is, the process).
#pragma once

#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/OpenUrl.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/TimeSource.h"
#include "sdk/ads/AdMediationService.h"
#include "sdk/analytics/AnalyticsService.h"
#include "sdk/remote_config/RemoteConfigService.h"
#include "sdk/services/CloudServices.h"
#include "sdk/services/CrashReporter.h"

namespace game {

class RemoteRecordCache;

struct BootServices {
  sdk::IAnalyticsService* analytics = nullptr;
  sdk::ICloudServices* cloud = nullptr;
  sdk::ICrashReporter* crashReporter = nullptr;  // optional
  sdk::IRemoteConfigService* remoteConfig = nullptr;
  engine::INetworkReachability* reachability = nullptr;
  sdk::IAdMediationService* ads = nullptr;  // optional: without it no advert is shown
};

struct BootEnvironment {
  engine::Scheduler* scheduler = nullptr;
  const engine::TimeSource* time = nullptr;
  std::filesystem::path dataFolder;
  BootServices services;
  engine::AudioDevice* audio = nullptr;  // optional: without it sounds play silently
  // How web addresses and the game's own pages are handed to the browser; empty: the system's.
  engine::ProgramLauncher urlLauncher;
  // Optional: the remote records read by earlier games of this process (the simulator's).
  RemoteRecordCache* remoteRecords = nullptr;
};

}  // namespace game
