// A catalogue file over the size limit is refused unread, with the reason; the shipped one reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/CatalogueReader.h"
#include "support/TempDir.h"

namespace {

TEST(CatalogueLimit, AFileOverTheLimitIsRefusedUnreadAndTheShippedOneReads) {
  testing_support::TempDir dir;
  const std::filesystem::path big = dir.Path() / game::kCatalogueFileName;
  {
    // The inner scope closes the stream, so the whole file is on disk before it is read.
    std::ofstream file(big);
    // The braces bring the file to two bytes over the limit. It is still valid JSON, and the
    // message check below ties the refusal to size.
    file << "{" << std::string(game::kMaxCatalogueBytes, ' ') << "}";
  }
  std::string error;
  EXPECT_EQ(game::ReadCatalogueFile(big, error), nullptr);
  EXPECT_NE(error.find("over the limit of " + std::to_string(game::kMaxCatalogueBytes)), std::string::npos) << error;

  // The shipped half needs this variable; there is no default folder here.
  const char* content = std::getenv("STARSPIN_CONTENT_DIR");
  ASSERT_NE(content, nullptr);
  error.clear();
  EXPECT_NE(game::ReadCatalogueFile(std::filesystem::path(content) / game::kCatalogueFileName, error), nullptr)
      << error;
}

}  // namespace
