#include "engine/platform/AppLifecycle.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

int AppLifecycle::AddPauseListener(PauseListener listener) {
  if (!listener) {
    Log::Warning("[AppLifecycle] ignored an empty pause listener");
    return 0;
  }
  const int id = nextId_++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

void AppLifecycle::RemovePauseListener(int id) {
  std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
}

const AppLifecycle::Entry* AppLifecycle::Find(int id) const {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [id](const Entry& entry) { return entry.id == id; });
  return it == listeners_.end() ? nullptr : &*it;
}

void AppLifecycle::NotifyPause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  // Call the listeners present now; one removed by an earlier listener is skipped, one added
  // during the round waits for the next change.
  std::vector<int> ids;
  ids.reserve(listeners_.size());
  for (const auto& entry : listeners_) ids.push_back(entry.id);
  for (int id : ids) {
    const Entry* entry = Find(id);
    if (!entry) continue;
    PauseListener listener = entry->listener;  // the entry may go while it runs
    listener(paused);
    if (paused_ != paused) return;  // a listener changed the state again; that round took over
  }
}

}  // namespace engine
