/*
 * Tests how ComputeDeviceId arrives at a stable id. With a machine id file, the id is a hash of
 * its trimmed contents and the data folder plays no part. Without one, or with a blank one, a
 * random id is written to the data folder and read back on later calls. Both paths are parameters,
 * so each case is set up with temporary files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/DeviceId.h"
#include "engine/platform/Log.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kMachineId = "0123456789abcdef0123456789abcdef";

// Replaces any earlier contents. The stream closes at the end of the statement, so the file is
// complete on return.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Also true for an empty string, so callers check the length as well.
bool IsLowerHex(const std::string& text) {
  return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class DeviceIdTest : public ::testing::Test {
 protected:
  // Must stay the first member: the two paths below are initialised from it, in declaration order.
  testing_support::TempDir temp;
  // SetUp does not create this file, so a test that never writes it runs without a machine id.
  fs::path machineIdFile = temp.Path() / "machine-id";
  fs::path dataFolder = temp.Path() / "data";
  void SetUp() override { fs::create_directories(dataFolder); }
};

}  // namespace

TEST_F(DeviceIdTest, DerivedFromTheMachineIdByDomainSeparatedSha256) {
  // The trailing newline is not hashed: the expected digest covers the prefix and the 32
  // characters only.
  WriteFile(machineIdFile, std::string(kMachineId) + "\n");

  const std::string id = ComputeDeviceId(machineIdFile, dataFolder);

  // sha256("starspin-device:0123456789abcdef0123456789abcdef"), first 32 hex characters.
  EXPECT_EQ(id, "060d3e225d6715de129c7d8ff3eec0c6");
  EXPECT_EQ(id.find(kMachineId), std::string::npos);
  EXPECT_FALSE(fs::exists(dataFolder / kDeviceIdFileName)) << "no fallback needed";
}

TEST_F(DeviceIdTest, StableAcrossCallsAndDataFoldersAndSurroundingWhitespace) {
  WriteFile(machineIdFile, kMachineId);
  const std::string id = ComputeDeviceId(machineIdFile, dataFolder);

  testing_support::TempDir otherFolder;
  EXPECT_EQ(ComputeDeviceId(machineIdFile, dataFolder), id);
  EXPECT_EQ(ComputeDeviceId(machineIdFile, otherFolder.Path()), id);
  WriteFile(machineIdFile, std::string("  ") + kMachineId + "\r\n\n");
  EXPECT_EQ(ComputeDeviceId(machineIdFile, dataFolder), id);

  WriteFile(machineIdFile, "fedcba9876543210fedcba9876543210");
  EXPECT_NE(ComputeDeviceId(machineIdFile, dataFolder), id);
}

TEST_F(DeviceIdTest, WithoutMachineIdARandomIdIsStoredOnceAndReused) {
  struct Case {
    const char* name;
    bool writeMachineIdFile;
    std::string contents;
  };
  const Case cases[] = {{"missing file", false, ""}, {"blank file", true, " \n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir folder;
    fs::remove(machineIdFile);
    if (c.writeMachineIdFile) WriteFile(machineIdFile, c.contents);

    const std::string id = ComputeDeviceId(machineIdFile, folder.Path());

    EXPECT_EQ(id.size(), kDeviceIdLength);
    EXPECT_TRUE(IsLowerHex(id)) << id;
    EXPECT_EQ(ReadFile(folder.Path() / kDeviceIdFileName), id + "\n");
    EXPECT_EQ(ComputeDeviceId(machineIdFile, folder.Path()), id);

    testing_support::TempDir anotherInstall;
    // A different id in a second folder shows that it is random and not derived from the absent or
    // blank machine id file.
    EXPECT_NE(ComputeDeviceId(machineIdFile, anotherInstall.Path()), id);
  }
}

TEST_F(DeviceIdTest, MalformedStoredIdIsReplacedWithAWarning) {
  WriteFile(dataFolder / kDeviceIdFileName, "not-an-id");
  ScopedLogCapture log;

  const std::string id = ComputeDeviceId(machineIdFile, dataFolder);

  EXPECT_EQ(id.size(), kDeviceIdLength);
  EXPECT_TRUE(IsLowerHex(id));
  EXPECT_EQ(ReadFile(dataFolder / kDeviceIdFileName), id + "\n");
  EXPECT_EQ(log->Count(LogLevel::Warning, "[DeviceId] "), 1);
}

TEST_F(DeviceIdTest, UnwritableDataFolderStillGivesAnIdWithAWarning) {
  // The folder is not created on demand, so storing fails, but the caller still gets an id of full
  // length.
  const fs::path missingFolder = temp.Path() / "no-such-folder";
  ScopedLogCapture log;

  const std::string id = ComputeDeviceId(machineIdFile, missingFolder);

  EXPECT_EQ(id.size(), kDeviceIdLength);
  EXPECT_EQ(log->Count(LogLevel::Warning, "[DeviceId] cannot store"), 1);
}
