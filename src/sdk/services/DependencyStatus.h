// What the cloud services' dependency check reports.
#pragma once

namespace sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther,
};

// "Available", "UnavailableMissing", …
const char* DependencyStatusName(DependencyStatus status);

}  // namespace sdk
