/*
 * Keeps permissions, channels and a schedule of notifications in memory and mirrors them to a JSON
 * file. The constructor loads the file and then registers a ticker; on each tick DeliverDue moves
 * what has fallen due from the schedule to the desktop notifier. Methods that change the stored
 * state finish by calling Persist, which rewrites the whole file. Permission answers go through
 * the scheduler, so callers hear back after their request has returned.
 */
#include "sdk/notifications/LocalNotificationService.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/json/FileText.h"
#include "engine/json/JsonMembers.h"
#include "engine/json/JsonParse.h"
#include "engine/platform/Log.h"

namespace sdk {
namespace {

constexpr const char* kTag = "[Notifications] ";
using Json = nlohmann::ordered_json;

// The keys written by both ToJson functions are the ones Load reads back; rename a key in both
// places or stored data is lost on the next start.
Json ToJson(const NotificationChannel& channel) {
  return {{"id", channel.id}, {"name", channel.name}, {"description", channel.description},
          {"importance", channel.importance}};
}

Json ToJson(const LocalNotificationService::Scheduled& entry) {
  const LocalNotification& n = entry.notification;
  return {{"id", entry.id},           {"title", n.title},         {"text", n.text},
          {"channel", n.channelId},   {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon},
          {"fireTimeLocalMicros", n.fireTimeLocalMicros}};
}

}  // namespace

LocalNotificationService::LocalNotificationService(std::filesystem::path dataFolder, const engine::TimeSource& time,
                                                   engine::Scheduler& scheduler, IDesktopNotifier& desktop,
                                                   NotificationSettings settings, std::string appName)
    : dataFolder_(std::move(dataFolder)),
      time_(time),
      scheduler_(scheduler),
      desktop_(desktop),
      settings_(settings),
      appName_(std::move(appName)) {
  // Loading comes before the ticker is added, so the first tick already sees the stored schedule.
  // Load uses dataFolder_ and time_, which are set by then.
  Load();
  ticker_ = scheduler_.AddTicker(engine::tick_order::kUpdate, [this](const engine::FrameInfo&) { DeliverDue(); });
}

LocalNotificationService::~LocalNotificationService() {
  *alive_ = false;
  // The ticker's callback holds a bare this, so it has to be removed before the object goes.
  scheduler_.RemoveTicker(ticker_);
}

std::filesystem::path LocalNotificationService::ScheduleFile() const {
  return dataFolder_ / "notifications" / "schedule.json";
}

bool LocalNotificationService::IsPermissionGranted(const std::string& permission) const {
  // A denial in the settings hides stored grants without erasing them: they stay in the list and
  // the file, and count again in a run whose settings allow permissions.
  if (settings_.permissionDenied) return false;
  return std::find(grantedPermissions_.begin(), grantedPermissions_.end(), permission) != grantedPermissions_.end();
}

void LocalNotificationService::RequestPermission(const std::string& permission, std::function<void()> onGranted,
                                                 std::function<void()> onDenied) {
  const bool granted = !settings_.permissionDenied;
  // A permission already in the list is not added twice, and the file is written only for a new
  // grant.
  if (granted && !IsPermissionGranted(permission)) {
    grantedPermissions_.push_back(permission);
    Persist();
  }
  engine::Log::Info(std::string(kTag) + "Permission " + permission + (granted ? " granted" : " denied"));
  // The posted answer holds a weak pointer, so it does not keep alive_ in existence. Once the
  // service is destroyed the pointer has expired and neither callback runs.
  std::weak_ptr<bool> alive = alive_;
  scheduler_.Post([alive, granted, onGranted = std::move(onGranted), onDenied = std::move(onDenied)] {
    if (alive.expired()) return;
    if (granted && onGranted) onGranted();
    if (!granted && onDenied) onDenied();
  });
}

void LocalNotificationService::RegisterNotificationChannel(const NotificationChannel& channel) {
  if (channel.id.empty()) {
    engine::Log::Warning(std::string(kTag) + "A channel needs an id; not registered");
    return;
  }
  auto existing = std::find_if(channels_.begin(), channels_.end(),
                               [&channel](const NotificationChannel& c) { return c.id == channel.id; });
  // Registering an id again replaces the channel in place, so ids stay unique among registered
  // channels and the order is kept.
  if (existing != channels_.end()) {
    *existing = channel;
  } else {
    channels_.push_back(channel);
  }
  Persist();
}

int LocalNotificationService::SendNotification(const LocalNotification& notification) {
  const bool knownChannel = std::any_of(channels_.begin(), channels_.end(), [&notification](const NotificationChannel& c) {
    return c.id == notification.channelId;
  });
  // The channel has to be registered before the notification is sent. A refusal uses up no id and
  // leaves the file untouched.
  if (!knownChannel) {
    engine::Log::Warning(std::string(kTag) + "No channel '" + notification.channelId + "' is registered; \"" +
                         notification.title + "\" was not scheduled");
    return 0;
  }
  const int id = nextId_++;
  // The fire time is not checked here: one that has already passed is accepted and goes out on the
  // next DeliverDue.
  scheduled_.push_back({id, notification});
  Persist();
  return id;
}

void LocalNotificationService::CancelAllNotifications() {
  if (scheduled_.empty()) return;
  scheduled_.clear();
  Persist();
}

void LocalNotificationService::DeliverDue() {
  // Polled before the early return below, so finished helpers are collected on ticks with nothing
  // due as well.
  desktop_.Poll();
  const std::int64_t now = time_.LocalNowMicros();
  std::vector<Scheduled> due;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    // A time equal to now counts as due. With now at 1000, an entry for 1000 is taken out and one
    // for 1500 stays.
    if (it->notification.fireTimeLocalMicros <= now) {
      due.push_back(std::move(*it));
      it = scheduled_.erase(it);
    } else {
      ++it;
    }
  }
  if (due.empty()) return;
  // The shortened schedule is saved once, before anything is shown. Should the process die in
  // between, a notification may be missed, but it is not shown again after a restart.
  Persist();
  for (const Scheduled& entry : due) {
    const LocalNotification& n = entry.notification;
    desktop_.Show(appName_, n.title, n.text, n.largeIcon);
  }
}

void LocalNotificationService::Load() {
  const std::filesystem::path file = ScheduleFile();
  std::error_code ignored;
  // No file, as on a first run, is not an error: the members keep their initial values.
  if (!std::filesystem::exists(file, ignored)) return;
  std::string error;
  const auto text = engine::ReadFileText(file, &error);
  std::optional<Json> root = text ? engine::ParseJson(*text, &error) : std::nullopt;
  if (!root || !root->is_object()) {
    engine::Log::Warning(std::string(kTag) + "Cannot read " + file.string() + " (" +
                         (error.empty() ? "not an object" : error) + "); starting with an empty schedule");
    return;
  }
  // Ids start at 1 because SendNotification returns 0 for a refusal.
  nextId_ = std::max(1, engine::GetInt(*root, "nextId", 1));
  if (const Json* granted = engine::FindMember(*root, "grantedPermissions"); granted && granted->is_array()) {
    for (const Json& permission : *granted)
      if (permission.is_string()) grantedPermissions_.push_back(permission.get<std::string>());
  }
  if (const Json* channels = engine::FindMember(*root, "channels"); channels && channels->is_array()) {
    for (const Json& c : *channels) {
      if (!c.is_object()) continue;
      NotificationChannel channel{engine::GetString(c, "id", ""), engine::GetString(c, "name", ""),
                                  engine::GetString(c, "description", ""), engine::GetInt(c, "importance", 3)};
      // A channel without an id is skipped, the same rule RegisterNotificationChannel applies.
      if (!channel.id.empty()) channels_.push_back(std::move(channel));
    }
  }
  const std::int64_t now = time_.LocalNowMicros();
  int missed = 0;
  if (const Json* scheduled = engine::FindMember(*root, "scheduled"); scheduled && scheduled->is_array()) {
    for (const Json& s : *scheduled) {
      const Json* fireTime = s.is_object() ? engine::FindMember(s, "fireTimeLocalMicros") : nullptr;
      // Without an integer fire time there is no telling when the entry is due, so it alone is
      // dropped and the rest still load.
      if (!fireTime || !fireTime->is_number_integer()) {
        engine::Log::Warning(std::string(kTag) + "Dropped a scheduled notification without a fire time");
        continue;
      }
      Scheduled entry;
      entry.id = engine::GetInt(s, "id", 0);
      entry.notification = {engine::GetString(s, "title", ""),     engine::GetString(s, "text", ""),
                            engine::GetString(s, "channel", ""),   engine::GetString(s, "smallIcon", ""),
                            engine::GetString(s, "largeIcon", ""), fireTime->get<std::int64_t>()};
      if (entry.notification.fireTimeLocalMicros <= now) {
        ++missed;
        continue;
      }
      // Guards against a stored counter that lags behind the entries: with nextId_ at 3 and an
      // entry with id 7, the next id becomes 8.
      nextId_ = std::max(nextId_, entry.id + 1);
      scheduled_.push_back(std::move(entry));
    }
  }
  if (missed > 0) {
    engine::Log::Info(std::string(kTag) + std::to_string(missed) +
                      " notification(s) fell due while the game was not running; dropped");
    // This has to stay after all the sections are read, since Persist writes out every member; any
    // earlier, it would erase what was not yet loaded.
    Persist();
  }
}

void LocalNotificationService::Persist() const {
  Json root = Json::object();
  root["nextId"] = nextId_;
  root["grantedPermissions"] = grantedPermissions_;
  Json channels = Json::array();
  for (const NotificationChannel& channel : channels_) channels.push_back(ToJson(channel));
  root["channels"] = std::move(channels);
  Json scheduled = Json::array();
  for (const Scheduled& entry : scheduled_) scheduled.push_back(ToJson(entry));
  root["scheduled"] = std::move(scheduled);

  const std::filesystem::path file = ScheduleFile();
  // The text goes to a neighbouring temporary file first, so a write that breaks off leaves the
  // previous schedule whole.
  const std::filesystem::path temporary = file.string() + ".tmp";
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  {
    // The inner scope closes the stream, and so flushes it, before the rename below.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << root.dump(2) << '\n';
    if (!out) {
      engine::Log::Warning(std::string(kTag) + "Cannot write " + temporary.string() + "; the schedule was not kept");
      return;
    }
  }
  std::filesystem::rename(temporary, file, error);
  // When the rename fails, the old file stays in place while memory holds the newer state; the
  // next Persist tries again.
  if (error) engine::Log::Warning(std::string(kTag) + "Cannot replace " + file.string() + ": " + error.message());
}

}  // namespace sdk
