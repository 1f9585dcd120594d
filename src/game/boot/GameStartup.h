// Starting the game in a scene: builds the game's root node with the scene components the boot
// needs (UI controller, data catalogue, popups, pause forwarder, tutorial, notifications), makes
// the SDK stand-ins, and adds the boot component, which starts the boot at once. The app calls
// StartGame instead of building a demo scene and keeps the returned session alive for the whole
// run, past the scene.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/TimeSource.h"

namespace game {

class InitManager;
class UiController;
class GameFlowMonoManager;

struct GameContext {
  engine::Scene* scene = nullptr;
  engine::Scheduler* scheduler = nullptr;
  const engine::TimeSource* time = nullptr;
  std::filesystem::path dataFolder;
  std::filesystem::path contentFolder;
  // The --remote-config URL; without it the STARSPIN_REMOTE_CONFIG_URL environment variable, and
  // without both nothing is fetched (the built-in defaults, or values activated earlier apply).
  std::optional<std::string> remoteConfigUrl;
  // The --ads settings of the simulated ad network; without them STARSPIN_ADS, else its defaults.
  std::optional<std::string> adsSettings;
  // The --notifications settings of the local-notifications stand-in; without them
  // STARSPIN_NOTIFICATIONS, else permission requests are granted.
  std::optional<std::string> notificationSettings;
  // Optional: the sound device (without one, sounds play silently on the frame clock).
  engine::AudioDevice* audioDevice = nullptr;
  // Optional: pause and resume are forwarded to the game when given.
  engine::AppLifecycle* lifecycle = nullptr;
  // Optional: the network check (the system's when not given).
  engine::INetworkReachability* reachability = nullptr;
};

// The SDK stand-ins and the game's scene components for one run.
class GameSession {
 public:
  virtual ~GameSession() = default;
  virtual InitManager& Boot() const = 0;
  virtual UiController& Ui() const = 0;
  virtual GameFlowMonoManager& GameFlow() const = 0;
};

// Nullptr (with an error line) when the context lacks the scene, scheduler or time source.
std::unique_ptr<GameSession> StartGame(const GameContext& context);

}  // namespace game
