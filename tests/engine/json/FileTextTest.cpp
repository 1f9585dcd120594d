/*
 * Checks that ReadFileText returns a file's bytes unchanged, tells an empty file from an
 * unreadable path, and explains a failure through the optional error string.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/json/FileText.h"
#include "support/TempDir.h"

using namespace engine;

TEST(FileTextTest, ReadsBytesExactly) {
  testing_support::TempDir temp;
  // The length is explicit because a const char* constructor would stop at the embedded zero, byte
  // 20. The 28 bytes are the 27 written out plus the literal's own terminator.
  const std::string contents("line one\r\nline two\n\0binary\xff", 28);
  // Each temporary stream is destroyed at the end of its statement, which closes the file before
  // it is read.
  std::ofstream(temp.Path() / "save.json", std::ios::binary) << contents;
  std::ofstream(temp.Path() / "empty.json", std::ios::binary);

  EXPECT_EQ(ReadFileText(temp.Path() / "save.json"), contents);
  EXPECT_EQ(ReadFileText(temp.Path() / "empty.json"), std::string());
}

TEST(FileTextTest, MissingFileOrFolderIsNulloptWithAReason) {
  testing_support::TempDir temp;
  struct Case {
    std::filesystem::path path;
    const char* reason;
  };
  const Case cases[] = {{temp.Path() / "missing.json", "does not exist"},
                        {temp.Path(), "not a regular file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    std::string error;
    EXPECT_EQ(ReadFileText(c.path, &error), std::nullopt);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
  }
}
