// App pause and resume. The window layer reports minimise, restore and focus changes through
// NotifyPause; listeners hear only real changes (pausing twice is one pause). The app starts
// running, so a first "resumed" notification is not passed on. Listeners may add or remove
// listeners, themselves included, while being called.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class AppLifecycle {
 public:
  using PauseListener = std::function<void(bool paused)>;

  // Returns an id for RemovePauseListener (never 0).
  int AddPauseListener(PauseListener listener);
  void RemovePauseListener(int id);
  void NotifyPause(bool paused);
  bool IsPaused() const { return paused_; }

 private:
  struct Entry {
    int id;
    PauseListener listener;
  };
  const Entry* Find(int id) const;

  std::vector<Entry> listeners_;
  int nextId_ = 1;
  bool paused_ = false;
};

}  // namespace engine
