// A desktop notifier that records what it was asked to show.
#pragma once

#include <string>
#include <vector>

#include "sdk/notifications/DesktopNotifier.h"

namespace sdk::testing {

class RecordingDesktopNotifier final : public IDesktopNotifier {
 public:
  struct Shown {
    std::string appName;
    std::string title;
    std::string text;
    std::string icon;
  };
  void Show(const std::string& appName, const std::string& title, const std::string& text,
            const std::string& icon) override {
    shown.push_back({appName, title, text, icon});
  }
  std::vector<Shown> shown;
};

}  // namespace sdk::testing
