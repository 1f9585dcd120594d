// Document "self_excluded" (no built-in default): a JSON array with one entry per blocked device.
// The start date is kept as written; the self-exclusion check reads its forms.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/config/RemoteDocumentReader.h"

namespace game {

class SelfExclusionData {
 public:
  const std::string& DeviceId() const { return _deviceId; }
  // "MM/dd/yyyy", "MM-dd-yyyy" or "MM.dd.yyyy".
  const std::string& StartDate() const { return _startDate; }
  int DurationInDays() const { return _durationInDays; }

  // The whole list; nothing when the document is not an array of entry objects.
  static std::optional<std::vector<SelfExclusionData>> ParseList(const RemoteJson& document,
                                                                 std::string& error);

 private:
  std::string _deviceId;
  std::string _startDate;
  int _durationInDays = 0;
};

}  // namespace game
