// A stable, app-scoped device identifier: 32 lowercase hex characters derived from the machine id
// by SHA-256, so the raw machine id never leaves the process. Without a machine id, a random id is
// generated once and kept in the data folder (device_id.txt).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kDeviceIdLength = 32;
inline constexpr const char* kDefaultMachineIdPath = "/etc/machine-id";
inline constexpr const char* kDeviceIdFileName = "device_id.txt";

std::string ComputeDeviceId(const std::filesystem::path& machineIdPath,
                            const std::filesystem::path& dataFolder);

// The id derived from a machine id (already trimmed): the first 32 hex characters of
// SHA-256("starspin-device:" + machineId).
std::string DeviceIdFromMachineId(std::string_view machineId);

}  // namespace engine
